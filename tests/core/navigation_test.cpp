/*
 * Clicks the program's buttons and checks which windows end up Closed, Hidden or Shown, what
 * ending the program leaves behind, and what the select window remembers. Test cases start from a
 * fresh Play, so nothing carries over between them. In the table-driven navigation tests a setup
 * brings the windows into position, one click follows, and the states of all windows are compared,
 * so a window that changes by mistake fails the case too. The difficulty tests follow the chosen
 * word from the select window into the Settings caption, and from there into Level 1's timer
 * intervals.
 */
#include "levels/level1/level1.h"
#include "play.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace zorvik::test {

namespace {
using W = WindowId;
using S = WindowState;
using States = std::vector<WindowState>; // in WindowId order

// Level buttons do nothing until a difficulty is chosen, so a case that clicks one needs both
// clicks first. They leave Title Hidden, Select Shown and Settings Hidden.
void startAndChoose(Play& p) {
    p.click(W::Title, "cmdStart");
    p.click(W::Select, "cmdEasy");
}
} // namespace

TEST(Navigation, EachButtonRunsItsStepsFromTheWindowsItFinds) {
    struct Case {
        const char* what;
        std::function<void(Play&)> setUp;
        WindowId window;
        const char* button;
        States after;
    };
    // The rows read Level 1, Level 2, Title, Select, GameOver, Settings, Level 3; Level 3 comes
    // last, not beside the other levels.
    const Case cases[] = {
        {"Start at program start",
         [](Play&) {},
         W::Title,
         "cmdStart",
         {S::Closed, S::Closed, S::Hidden, S::Shown, S::Closed, S::Closed, S::Closed}},
        {"Start closes Levels 1 and 2 but not Level 3",
         [](Play& p) {
             // Opening the levels directly gets round the select window, which is how all three
             // can be open at once. Settings is expected Hidden afterwards although no difficulty
             // was chosen.
             for (WindowId level : {W::Level1, W::Level2, W::Level3}) p.game.open(level);
         },
         W::Title,
         "cmdStart",
         {S::Closed, S::Closed, S::Hidden, S::Shown, S::Closed, S::Hidden, S::Shown}},
        {"Back to Title",
         [](Play& p) { p.click(W::Title, "cmdStart"); },
         W::Select,
         "cmdBack",
         {S::Closed, S::Closed, S::Shown, S::Hidden, S::Closed, S::Closed, S::Closed}},
        {"Level 1",
         startAndChoose,
         W::Select,
         "cmdLevel1",
         {S::Shown, S::Closed, S::Hidden, S::Closed, S::Closed, S::Hidden, S::Closed}},
        {"Level 2",
         startAndChoose,
         W::Select,
         "cmdLevel2",
         {S::Closed, S::Shown, S::Hidden, S::Closed, S::Closed, S::Hidden, S::Closed}},
        {"Level 3",
         startAndChoose,
         W::Select,
         "cmdLevel3",
         {S::Closed, S::Closed, S::Hidden, S::Closed, S::Closed, S::Hidden, S::Shown}},
        {"EXIT TO TITLE closes every level window",
         [](Play& p) {
             // The death comes first because it brings up the game-over window whose button is
             // clicked. Levels 2 and 3 are opened after it, so the 100 ms that the death takes do
             // not run their timers.
             p.openLevel(W::Level1);
             p.dieFromStart(W::Level1);
             p.game.open(W::Level2);
             p.game.open(W::Level3);
         },
         W::GameOver,
         "cmdExit",
         {S::Closed, S::Closed, S::Shown, S::Closed, S::Closed, S::Hidden, S::Closed}},
        {"EXIT TO TITLE with no level window open",
         [](Play& p) { p.leaveGameOverAlone(); },
         W::GameOver,
         "cmdExit",
         {S::Closed, S::Closed, S::Shown, S::Closed, S::Closed, S::Hidden, S::Closed}},
    };
    for (const Case& c : cases) {
        Play play;
        c.setUp(play);
        play.click(c.window, c.button);
        EXPECT_EQ(play.states(), c.after) << c.what;
        EXPECT_FALSE(play.game.ended()) << c.what;
    }
}

TEST(Navigation, ExitAndExitGameEndTheProgramAtOnceWhateverIsOpen) {
    struct Case {
        const char* what;
        std::function<void(Play&)> setUp;
        WindowId window;
        const char* button;
    };
    const Case cases[] = {
        {"Exit at program start", [](Play&) {}, W::Title, "cmdExit"},
        {"Exit with a level running behind the title",
         [](Play& p) {
             // Entering the level hid the title window, so it is opened again to have its Exit
             // button on screen while Level 3 runs.
             p.openLevel(W::Level3);
             p.game.open(W::Title);
         },
         W::Title, "cmdExit"},
        {"EXIT GAME while the level is dying",
         [](Play& p) {
             p.openLevel(W::Level2);
             p.dieFromStart(W::Level2);
             p.game.open(W::Level3);
         },
         W::GameOver, "cmdExit2"},
    };
    for (const Case& c : cases) {
        Play play;
        c.setUp(play);
        play.click(c.window, c.button);
        EXPECT_TRUE(play.game.ended()) << c.what;
        EXPECT_EQ(play.states(), States(kWindowCount, S::Closed)) << c.what;
        // Closed windows alone would not show that their timers are gone. With nothing due, no
        // tick is left over from a level that was running or dying.
        EXPECT_EQ(play.game.nextDue(), std::nullopt) << c.what;
    }
}

TEST(Navigation, NoEventReachesTheGameAfterItEnded) {
    Play play;
    play.openLevel(W::Level1);
    play.dieFromStart(W::Level1);
    play.click(W::GameOver, "cmdExit2");
    ASSERT_TRUE(play.game.ended());
    // Empties the record of changes made so far, so that the zero expected at the end counts only
    // what the events below cause.
    play.game.takeChanges();

    // From here each kind of input is tried once the program has ended: clicks, typed keys, close
    // requests, focus, passing time, a stall and a direct open.
    play.click(W::GameOver, "cmdRetry");
    play.click(W::Title, "cmdStart");
    play.type(W::Level1, "2");
    play.game.type(W::Title, 13);
    play.game.closeRequest(W::Title);
    play.game.closeRequest(W::GameOver);
    play.game.setFocus(W::GameOver, "cmdRetry");
    play.advance(10000);
    play.game.resumeAfterStall(play.game.now() + 10000);
    play.game.open(W::Title);
    EXPECT_EQ(play.states(), States(kWindowCount, S::Closed));
    EXPECT_EQ(play.game.takeChanges(), 0u);
}

// Back only hides the select window, so its echo and visible level buttons survive. A level button
// closes it, and the next Start builds it anew. Settings stays loaded throughout, which is why its
// caption outlives both.
TEST(SelectWindow, BackToTitleKeepsItAsLeftAndALevelButtonMakesItFreshAgain) {
    Play play;
    play.click(W::Title, "cmdStart");
    play.click(W::Select, "cmdModerate");
    play.click(W::Select, "cmdBack");
    play.click(W::Title, "cmdStart");
    ASSERT_EQ(play.state(W::Select), WindowState::Shown);
    for (const char* shown : {"cmdLevel1", "cmdLevel2", "cmdLevel3", "Label1"})
        EXPECT_TRUE(play.controlVisible(W::Select, shown)) << shown;
    EXPECT_EQ(play.control(W::Select, "txt1"), "Moderate!");

    play.click(W::Select, "cmdLevel1");
    play.dieFromStart(W::Level1);
    play.click(W::GameOver, "cmdExit");
    play.click(W::Title, "cmdStart");
    ASSERT_EQ(play.state(W::Select), WindowState::Shown);
    for (const char* hidden : {"cmdLevel1", "cmdLevel2", "cmdLevel3", "Label1"})
        EXPECT_FALSE(play.controlVisible(W::Select, hidden)) << hidden;
    EXPECT_EQ(play.control(W::Select, "txt1"), "");
    EXPECT_EQ(play.game.caption(W::Settings), "moderate") << "the word chosen before stays";

    // The word "moderate" is still stored, yet these hidden buttons must not act on it: the clicks
    // reach the game and have to change nothing.
    for (const char* level : {"cmdLevel1", "cmdLevel2", "cmdLevel3"}) play.click(W::Select, level);
    EXPECT_EQ(play.state(W::Select), WindowState::Shown) << "a difficulty must be chosen again";
    for (WindowId level : {W::Level1, W::Level2, W::Level3})
        EXPECT_EQ(play.state(level), WindowState::Closed);
}

TEST(DifficultyChoice, EachButtonWritesItsWordShowsTheLevelColumnAndEchoes) {
    struct Case {
        const char* button;
        const char* word;
        const char* echo;
    };
    // Word and echo are compared exactly, capitals included: "insane!" starts with a small letter,
    // unlike the other three echoes.
    const Case cases[] = {{"cmdEasy", "easy", "Easy!"},
                          {"cmdModerate", "moderate", "Moderate!"},
                          {"cmdHard", "hard", "Hard!"},
                          {"cmdInsane", "insane", "insane!"}};
    for (const Case& c : cases) {
        Play play;
        play.click(W::Title, "cmdStart");
        // Confirms that Settings is not loaded yet, so the Hidden state found below must come from
        // the difficulty click itself.
        ASSERT_EQ(play.state(W::Settings), WindowState::Closed);
        play.click(W::Select, c.button);
        EXPECT_EQ(play.state(W::Settings), WindowState::Hidden) << c.button;
        EXPECT_EQ(play.game.caption(W::Settings), c.word) << c.button;
        EXPECT_EQ(play.control(W::Select, "txt1"), c.echo) << c.button;
        for (const char* shown : {"cmdLevel1", "cmdLevel2", "cmdLevel3", "Label1"})
            EXPECT_TRUE(play.controlVisible(W::Select, shown)) << c.button << " " << shown;
    }
}

TEST(DifficultyChoice, ALaterChoiceOverwritesTheWordBeforeTheLevelReadsIt) {
    using namespace level1;
    Play play;
    play.click(W::Title, "cmdStart");
    play.click(W::Select, "cmdHard");
    play.click(W::Select, "cmdEasy");
    EXPECT_EQ(play.control(W::Select, "txt1"), "Easy!");
    play.click(W::Select, "cmdLevel1");
    EXPECT_EQ(play.game.caption(W::Settings), "easy");
    // The intervals show which word the level really used when it loaded: "easy" gives both Googa
    // timers 250 ms. Checking the caption alone would not prove that the level had read it.
    EXPECT_EQ(play.game.timerInterval(W::Level1, googa2Timer), 250);
    EXPECT_EQ(play.game.timerInterval(W::Level1, googa1Timer), 250);
}

} // namespace zorvik::test
