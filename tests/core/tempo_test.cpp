#include "level_facts.h"
#include "levels/level3/level3.h"
#include "play.h"

#include <gtest/gtest.h>

#include <optional>

namespace zorvik::test {

namespace {
// The difficulty word as the level window finds it when it opens; nullopt: never written, so
// reading it first creates the settings holder with its empty design caption.
struct WordRow {
    std::optional<std::string_view> word;
    std::optional<std::size_t> difficulty; // easiest first; nullopt: the design interval stays
};
const WordRow kWords[] = {
    {"easy", 0},  {"moderate", 1}, {"hard", 2},    {"insane", 3},      {"", {}},
    {"Hard", {}}, {"easy ", {}},   {"Insane", {}}, {std::nullopt, {}},
};
} // namespace

// Every cell of the tempo table, read back from the timers and seen in the time of each
// mover's first tick.
TEST(Tempo, EveryWordOnEveryLevel) {
    for (const WordRow& row : kWords) {
        for (const LevelFacts* level : allLevels()) {
            const LevelFacts& l = *level;
            const std::string label = std::string(windowName(l.window)) + " with \"" +
                                      std::string(row.word.value_or("(never written)")) + "\"";
            Play play;
            if (row.word) play.game.setCaption(WindowId::Settings, *row.word);
            play.game.open(l.window);

            std::vector<std::pair<TimerFacts, int>> expected;
            for (const TimerFacts& t : l.movers())
                expected.push_back(
                    {t, t.tempo && row.difficulty ? t.tempo->at(*row.difficulty) : t.interval});
            for (const auto& [t, ms] : expected) {
                EXPECT_EQ(play.game.timerInterval(l.window, t.timer), ms)
                    << label << ", " << t.name;
                EXPECT_TRUE(play.game.timerEnabled(l.window, t.timer)) << label << ", " << t.name;
            }
            EXPECT_EQ(play.game.timerInterval(l.window, l.deathTimer), 100) << label;
            EXPECT_FALSE(play.game.timerEnabled(l.window, l.deathTimer)) << label;

            for (const auto& [t, ms] : expected) {
                Game before = play.game;
                before.advanceTo(ms - 1);
                EXPECT_EQ(before.window(l.window).variable(t.counter), 0)
                    << label << ", " << t.name;
                Game at = play.game;
                at.advanceTo(ms);
                EXPECT_EQ(at.window(l.window).variable(t.counter), 1) << label << ", " << t.name;
            }
        }
    }
}

// The word reaches the levels from the select window's buttons, and each opening reads the word
// that stands at that moment.
TEST(Tempo, EachOpeningReadsTheCurrentWord) {
    Play play;
    play.openLevel(WindowId::Level3, "cmdInsane");
    EXPECT_EQ(play.game.timerInterval(WindowId::Level3, level3::squadTimer), 100);

    play.game.close(WindowId::Level3);
    play.game.setCaption(WindowId::Settings, "moderate");
    play.game.open(WindowId::Level3);
    for (int t : {level3::squadTimer, level3::walkerTimer, level3::wallTimer})
        EXPECT_EQ(play.game.timerInterval(WindowId::Level3, t), 200);

    play.game.close(WindowId::Level3);
    play.game.setCaption(WindowId::Settings, "Moderate");
    play.game.open(WindowId::Level3);
    EXPECT_EQ(play.game.timerInterval(WindowId::Level3, level3::squadTimer), 250);
}

} // namespace zorvik::test
