/*
 * Checks what a click on cmdRetry in the game-over window does to the level that died and to the
 * windows around it. A test opens a level, lets the hero die, may let time pass, clicks, and then
 * compares the live window with its design. The first test does this for the levels in retried(),
 * with a new Play for each, and the second has Level 3 running beside a dead Level 2.
 */
#include "level_facts.h"
#include "levels/level3/level3.h"
#include "play.h"
#include "screens/game_over.h"

#include <gtest/gtest.h>

#include <vector>

namespace zorvik::test {

namespace {
using W = WindowId;

// A mover of each level whose interval the retry's fresh opening sets again.
struct Retried {
    // Held by reference, so the facts must outlive the static list that retried() builds.
    const LevelFacts& level;
    std::string_view mover;
};
const std::vector<Retried>& retried() {
    static const std::vector<Retried> all{
        {level1Facts(), "GoogaTmr"}, {level2Facts(), "GoogaTmr"}, {level3Facts(), "googatmr"}};
    return all;
}

const std::vector<WindowId> kLevelWindows{W::Level1, W::Level2, W::Level3};
} // namespace

TEST(RetryRouting, TheMarkerPicksTheOneLevelThatDiedAndReopensItFromItsDesign) {
    for (const Retried& r : retried()) {
        const LevelFacts& l = r.level;
        const int mover = l.timer(r.mover).timer;
        const std::string name(windowName(l.window));
        Play play;
        play.openLevel(l.window);
        play.dieFromStart(l.window);
        play.advance(700); // dying: barriers flash, the movers walk on
        // Copied before the click, since the reopened window is compared with these values
        // afterwards.
        const std::vector<std::int16_t> counters = play.window(l.window).variables();

        play.click(W::GameOver, "cmdRetry");

        const Window& level = play.window(l.window);
        ASSERT_EQ(level.state(), WindowState::Shown) << name;
        EXPECT_TRUE(level.live().enabled) << name;
        EXPECT_EQ(level.live().pieces, level.design().pieces) << name;
        EXPECT_FALSE(play.game.timerEnabled(l.window, l.deathTimer)) << name;
        EXPECT_TRUE(play.game.timerEnabled(l.window, mover)) << name;
        EXPECT_EQ(play.game.timerInterval(l.window, mover), 250) << name << ", easy";
        EXPECT_EQ(level.variables(), counters) << name << ": counters go on where they stood";
        for (WindowId other : kLevelWindows) {
            if (other == l.window) continue;
            EXPECT_EQ(play.state(other), WindowState::Closed) << name << " only";
        }

        EXPECT_EQ(play.state(W::GameOver), l.gameOverAfterRetry) << name;
        // Whether the game-over window hides depends on the level; where it does, its death marker
        // colour must have given way to the design background.
        if (l.gameOverAfterRetry == WindowState::Hidden) {
            EXPECT_EQ(play.game.background(W::GameOver), screens::gameOver().background) << name;
        }

        // The old death timer went with the old live state: nothing dies again.
        play.advance(150);
        // The 150 ms outlast the death timer's 100 ms interval but stay below the mover's 250 ms,
        // so a death timer still running would have fired by now.
        EXPECT_TRUE(play.piece(l.window, l.hero).visible) << name;
        EXPECT_TRUE(play.window(l.window).live().enabled) << name;
    }
}

TEST(RetryRouting, RetryingLevel2BesideARunningLevel3LeavesLevel3Alone) {
    Play play;
    play.openLevel(W::Level2);
    play.dieFromStart(W::Level2);
    // What the Level 2 exit does while the game-over window stays on screen.
    play.game.close(W::Level2);
    play.game.open(W::Level3);
    play.type(W::Level3, "6");
    // A copy taken after the step to the right: a re-created Level 3 would put the hero back on
    // its design cell and differ from it.
    const Piece movedHero = play.piece(W::Level3, level3::hero);

    play.click(W::GameOver, "cmdRetry");

    EXPECT_EQ(play.state(W::Level2), WindowState::Shown);
    EXPECT_EQ(play.state(W::Level3), WindowState::Shown);
    EXPECT_EQ(play.piece(W::Level3, level3::hero), movedHero) << "not re-created";
    EXPECT_EQ(play.state(W::GameOver), WindowState::Hidden);
    const std::vector<std::int16_t> level2Before = play.window(W::Level2).variables();
    const std::vector<std::int16_t> level3Before = play.window(W::Level3).variables();
    // One interval at easy, enough for the movers of both levels to tick once.
    play.advance(250);
    EXPECT_NE(play.window(W::Level2).variables(), level2Before) << "Level 2 runs";
    EXPECT_NE(play.window(W::Level3).variables(), level3Before) << "Level 3 runs";
}

} // namespace zorvik::test
