// Long runs: the Level 3 walker run off for a million ticks, and the hero walked a hundred
// thousand cells off the board. Positions are 32-bit floats, so far out a step of 500 is no
// longer exact; that is accepted. What must hold is that the arithmetic is the game's own
// (the same float sums), every position stays finite and nothing else goes wrong.

#include "levels/level1/level1.h"
#include "levels/level2/level2.h"
#include "levels/level3/level3.h"
#include "play.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zorvik::test {

namespace {
constexpr WindowId kLevel3 = WindowId::Level3;
constexpr int kWalker = level3::firstGooga + 5;

bool everyPieceFinite(const Game& game, WindowId w) {
    for (const Piece& p : game.window(w).live().pieces)
        if (!std::isfinite(p.left) || !std::isfinite(p.top)) return false;
    return true;
}
} // namespace

TEST(LongRun, TheWalkerRunsOffForAMillionTicks) {
    Play play;
    play.openLevel(kLevel3, "cmdInsane"); // every mover at 100 ms
    play.advance(600);
    ASSERT_EQ(play.variable(kLevel3, level3::walkerCounter), 6);
    // Closed and opened again with the counter at 6, the walker holds on Left 6000, where the
    // hold never ends.
    play.game.closeRequest(kLevel3);
    play.openLevel(kLevel3, "cmdInsane");
    ASSERT_EQ(play.state(kLevel3), WindowState::Shown);
    const std::int64_t opened = play.game.now();

    constexpr std::int64_t kTicks = 1'000'000;
    constexpr std::int64_t kJumps = 10;
    float expectedTop = 3000; // step 7 moves right and leaves Top alone; every later tick adds 500
    std::int64_t ticksSeen = 0;
    for (std::int64_t jump = 1; jump <= kJumps; ++jump) {
        play.game.advanceTo(opened + 100 * kTicks / kJumps * jump);
        const std::int64_t ticks = (play.game.now() - opened) / 100;
        for (; ticksSeen < ticks; ++ticksSeen)
            if (ticksSeen > 0) expectedTop += 500;
        const Piece& walker = play.piece(kLevel3, kWalker);
        ASSERT_EQ(play.variable(kLevel3, level3::walkerCounter), 7)
            << "after " << ticks << " ticks";
        ASSERT_EQ(walker.left, 6000.0f);
        ASSERT_EQ(walker.top, expectedTop) << "after " << ticks << " ticks";
        ASSERT_TRUE(everyPieceFinite(play.game, kLevel3));
    }
    EXPECT_GT(play.piece(kLevel3, kWalker).top, 4.9e8f);
    // The hero, on its starting cell all along, was never touched.
    EXPECT_FALSE(play.deathArmed(kLevel3, level3::deathTimer));
    EXPECT_TRUE(play.piece(kLevel3, level3::hero).visible);
    const std::int16_t squad = play.variable(kLevel3, level3::squadCounter);
    EXPECT_TRUE(squad >= 0 && squad <= 9) << squad;
}

TEST(LongRun, TheHeroWalksAHundredThousandCellsOffTheBoard) {
    struct Walk {
        WindowId level;
        char key;
        int hero;
    };
    const Walk walks[] = {
        {WindowId::Level1, '4', level1::hero},
        {WindowId::Level2, '2', level2::hero},
        {kLevel3, '6', level3::hero},
    };
    constexpr int kSteps = 100'000;
    for (const Walk& w : walks) {
        SCOPED_TRACE(std::string(windowName(w.level)) + " key " + w.key);
        Play play;
        play.openLevel(w.level);
        const Piece start = play.piece(w.level, w.hero);
        const bool horizontal = w.key == '4' || w.key == '6';
        const float step = w.key == '4' || w.key == '8' ? -500.0f : 500.0f;
        float expected = horizontal ? start.left : start.top;
        // No time passes between the keys, so the death timer armed on the way never ticks.
        for (int i = 0; i < kSteps; ++i) {
            play.game.type(w.level, char16_t(w.key));
            expected += step;
        }
        const Piece& hero = play.piece(w.level, w.hero);
        EXPECT_EQ(horizontal ? hero.left : hero.top, expected);
        EXPECT_EQ(horizontal ? hero.top : hero.left, horizontal ? start.top : start.left);
        EXPECT_GT(std::abs(expected), 4.9e7f);

        // Then time goes on, death sequence and all, with the hero far away.
        play.advance(10'000);
        EXPECT_TRUE(everyPieceFinite(play.game, w.level));
        if (play.window(w.level).isOpen()) {
            EXPECT_EQ(horizontal ? play.piece(w.level, w.hero).left
                                 : play.piece(w.level, w.hero).top,
                      expected);
        }
    }
}

} // namespace zorvik::test
