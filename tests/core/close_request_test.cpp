/*
 * Sends close requests to windows and checks which of them are then closed, hidden or shown. In
 * the table tests a set-up function drives a fresh Play to a situation, and the window states
 * after the request are compared with a written-out list or with a snapshot taken just before it.
 * Two further tests run the virtual clock on to the next death tick, because a dying level keeps
 * ticking and brings a closed game-over window back.
 */
#include "engine/palette.h"
#include "levels/level1/level1.h"
#include "play.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace zorvik::test {

namespace {
using W = WindowId;
using S = WindowState;
using States = std::vector<WindowState>; // in WindowId order

void level3Running(Play& p) {
    p.openLevel(W::Level3);
}
// dieFromStart stops right on the first death tick: the level is still open but disabled, the
// game-over window is shown, and the next tick is a full 100 ms away.
void level3Dying(Play& p) {
    p.openLevel(W::Level3);
    p.dieFromStart(W::Level3);
}
void level1Dying(Play& p) {
    p.openLevel(W::Level1);
    p.dieFromStart(W::Level1);
}
void gameOverAlone(Play& p) {
    p.leaveGameOverAlone();
}
} // namespace

TEST(CloseRequest, ClosesLevel3OrGameOverAndNeverLeavesTheScreenEmpty) {
    struct Case {
        const char* what;
        std::function<void(Play&)> setUp;
        WindowId window;
        States after;
    };
    const Case cases[] = {
        {"Level 3 alone: the title comes back",
         level3Running,
         W::Level3,
         {S::Closed, S::Closed, S::Shown, S::Closed, S::Closed, S::Hidden, S::Closed}},
        {"Level 3 beside the game-over window of another level",
         [](Play& p) {
             // Closing Level 2 by hand leaves its game-over window up, so Level 3 is not the last
             // window on screen. The title, third in the list, must therefore stay Hidden here,
             // where the case above expects it Shown.
             p.openLevel(W::Level2);
             p.dieFromStart(W::Level2);
             p.game.close(W::Level2); // the Level 2 exit's actions
             p.game.open(W::Level3);
         },
         W::Level3,
         {S::Closed, S::Closed, S::Hidden, S::Closed, S::Shown, S::Hidden, S::Closed}},
        {"game over before the dying level",
         level1Dying,
         W::GameOver,
         {S::Shown, S::Closed, S::Hidden, S::Closed, S::Closed, S::Hidden, S::Closed}},
        {"game over alone: the title comes back",
         gameOverAlone,
         W::GameOver,
         {S::Closed, S::Closed, S::Shown, S::Closed, S::Closed, S::Hidden, S::Closed}},
    };
    for (const Case& c : cases) {
        Play play;
        c.setUp(play);
        play.game.closeRequest(c.window);
        EXPECT_EQ(play.states(), c.after) << c.what;
        EXPECT_FALSE(play.game.ended()) << c.what;
    }
}

TEST(CloseRequest, WindowsWithoutACloseBoxOrDisabledRefuseItAndWindowsOffScreenIgnoreIt) {
    struct Case {
        const char* what;
        std::function<void(Play&)> setUp;
        WindowId window;
    };
    const Case cases[] = {
        {"Level 1", [](Play& p) { p.openLevel(W::Level1); }, W::Level1},
        {"dying Level 1", level1Dying, W::Level1},
        {"dead Level 3, disabled under its game-over window", level3Dying, W::Level3},
        {"Level 2", [](Play& p) { p.openLevel(W::Level2); }, W::Level2},
        {"select window", [](Play& p) { p.click(W::Title, "cmdStart"); }, W::Select},
        {"hidden title window", [](Play& p) { p.click(W::Title, "cmdStart"); }, W::Title},
        {"hidden settings holder", [](Play& p) { p.openLevel(W::Level1); }, W::Settings},
        {"closed Level 3", level1Dying, W::Level3},
        {"closed game-over window", [](Play& p) { p.openLevel(W::Level1); }, W::GameOver},
        {"hidden game-over window",
         [](Play& p) {
             level1Dying(p);
             p.click(W::GameOver, "cmdRetry");
         },
         W::GameOver},
    };
    for (const Case& c : cases) {
        Play play;
        c.setUp(play);
        // Taken after the set-up, so the comparison shows only what the request did, whatever mix
        // of shown, hidden and closed windows the case starts from.
        const States before = play.states();
        play.game.closeRequest(c.window);
        EXPECT_EQ(play.states(), before) << c.what;
        EXPECT_FALSE(play.game.ended()) << c.what;
    }
}

TEST(CloseRequest, ADeadLevel3GoesOnWithItsDeathSequence) {
    Play play;
    level3Dying(play);
    play.game.closeRequest(W::GameOver);
    // The game-over window has just gone, yet this request must still be refused, because the dead
    // level stays disabled until its sequence moves on.
    play.game.closeRequest(W::Level3);
    ASSERT_EQ(play.state(W::Level3), WindowState::Shown);
    play.advance(100);
    EXPECT_EQ(play.state(W::GameOver), WindowState::Shown) << "the next death tick";
    EXPECT_EQ(play.game.background(W::GameOver), kPalette[8]);
}

TEST(CloseRequest, OnTheTitleWindowItEndsTheProgramAsExitDoes) {
    Play play;
    play.game.closeRequest(W::Title);
    EXPECT_TRUE(play.game.ended());
    // Each entry must be Closed; a window left merely Hidden would fail.
    EXPECT_EQ(play.states(), States(kWindowCount, S::Closed));
}

TEST(CloseRequest, AClosedGameOverWindowComesBackAtTheNextDeathTickWithTheMarker) {
    Play play;
    level1Dying(play);
    play.game.closeRequest(W::GameOver);
    // The clock stands on a death tick, so 99 ms stops just short of the next one and the 1 ms
    // below reaches it.
    play.advance(99);
    EXPECT_EQ(play.state(W::GameOver), WindowState::Closed);
    play.advance(1);
    EXPECT_EQ(play.state(W::GameOver), WindowState::Shown);
    EXPECT_EQ(play.game.background(W::GameOver), kPalette[5]);
}

} // namespace zorvik::test
