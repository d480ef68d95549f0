#include "levels/level1/level1.h"
#include "levels/level2/level2.h"
#include "levels/level3/level3.h"
#include "play.h"

#include <gtest/gtest.h>

#include <optional>

namespace zorvik::test {

namespace {
// A timer the load handler may set, with the window variable its ticks advance.
struct Mover {
    std::string_view name;
    int timer;
    int counter;
};

struct LevelMovers {
    WindowId level;
    int deathTimer;
    std::vector<Mover> set;  // given the difficulty's interval
    std::vector<Mover> kept; // always keep their design interval
    int design;              // design interval of the timers in `set`
};

const std::vector<LevelMovers>& levels() {
    static const std::vector<LevelMovers> all{
        {WindowId::Level1,
         level1::deathTimer,
         {{"Googa2Tmr", level1::googa2Timer, level1::googa2Counter},
          {"GoogaTmr", level1::googa1Timer, level1::googa1Counter}},
         {},
         100},
        {WindowId::Level2,
         level2::deathTimer,
         {{"GppgaTmr2", level2::googa3Timer, level2::googa3Counter},
          {"GoogaTmr", level2::googa1Timer, level2::googa1Counter}},
         {{"Googa4tmr", level2::googa4Timer, level2::googa4Counter}},
         150},
        {WindowId::Level3,
         level3::deathTimer,
         {{"googatmr", level3::squadTimer, level3::squadCounter},
          {"googatmr2", level3::walkerTimer, level3::walkerCounter},
          {"walltmr", level3::wallTimer, level3::wallCounter}},
         {},
         250},
    };
    return all;
}

// The difficulty word as the level window finds it when it opens; nullopt: never written, so
// reading it first creates the settings holder with its empty design caption.
struct WordRow {
    std::optional<std::string_view> word;
    std::optional<int> level1, level2, level3; // nullopt: the design interval stays
};
const WordRow kWords[] = {
    {"easy", 250, 250, 250},    {"moderate", 200, 200, 200},
    {"hard", 150, 150, 140},    {"insane", 50, 100, 100},
    {"", {}, {}, {}},           {"Hard", {}, {}, {}},
    {"easy ", {}, {}, {}},      {"Insane", {}, {}, {}},
    {std::nullopt, {}, {}, {}},
};

std::optional<int> chosen(const WordRow& row, WindowId level) {
    return level == WindowId::Level1   ? row.level1
           : level == WindowId::Level2 ? row.level2
                                       : row.level3;
}
} // namespace

// Every cell of the tempo table, read back from the timers and seen in the time of each
// mover's first tick.
TEST(Tempo, EveryWordOnEveryLevel) {
    for (const WordRow& row : kWords) {
        for (const LevelMovers& l : levels()) {
            const std::string label = std::string(windowName(l.level)) + " with \"" +
                                      std::string(row.word.value_or("(never written)")) + "\"";
            Play play;
            if (row.word) play.game.setCaption(WindowId::Settings, *row.word);
            play.game.open(l.level);

            std::vector<std::pair<Mover, int>> expected;
            for (const Mover& m : l.set)
                expected.push_back({m, chosen(row, l.level).value_or(l.design)});
            for (const Mover& m : l.kept) expected.push_back({m, 150});
            for (const auto& [m, ms] : expected) {
                EXPECT_EQ(play.game.timerInterval(l.level, m.timer), ms) << label << ", " << m.name;
                EXPECT_TRUE(play.game.timerEnabled(l.level, m.timer)) << label << ", " << m.name;
            }
            EXPECT_EQ(play.game.timerInterval(l.level, l.deathTimer), 100) << label;
            EXPECT_FALSE(play.game.timerEnabled(l.level, l.deathTimer)) << label;

            for (const auto& [m, ms] : expected) {
                Game before = play.game;
                before.advanceTo(ms - 1);
                EXPECT_EQ(before.window(l.level).variable(m.counter), 0) << label << ", " << m.name;
                Game at = play.game;
                at.advanceTo(ms);
                EXPECT_EQ(at.window(l.level).variable(m.counter), 1) << label << ", " << m.name;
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
