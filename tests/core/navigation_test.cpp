#include "levels/level1.h"
#include "play.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace zorvik::test {

namespace {
using W = WindowId;
using S = WindowState;
using States = std::vector<WindowState>; // Form1 .. Form7

void startAndChoose(Play& p) {
    p.click(W::Form3, "cmdStart");
    p.click(W::Form4, "cmdEasy");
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
    const Case cases[] = {
        {"Start at program start",
         [](Play&) {},
         W::Form3,
         "cmdStart",
         {S::Closed, S::Closed, S::Hidden, S::Shown, S::Closed, S::Closed, S::Closed}},
        {"Start closes Levels 1 and 2 but not Level 3",
         [](Play& p) {
             for (WindowId level : {W::Form1, W::Form2, W::Form7}) p.game.open(level);
         },
         W::Form3,
         "cmdStart",
         {S::Closed, S::Closed, S::Hidden, S::Shown, S::Closed, S::Hidden, S::Shown}},
        {"Back to Title",
         [](Play& p) { p.click(W::Form3, "cmdStart"); },
         W::Form4,
         "cmdBack",
         {S::Closed, S::Closed, S::Shown, S::Hidden, S::Closed, S::Closed, S::Closed}},
        {"Level 1",
         startAndChoose,
         W::Form4,
         "cmdLevel1",
         {S::Shown, S::Closed, S::Hidden, S::Closed, S::Closed, S::Hidden, S::Closed}},
        {"Level 2",
         startAndChoose,
         W::Form4,
         "cmdLevel2",
         {S::Closed, S::Shown, S::Hidden, S::Closed, S::Closed, S::Hidden, S::Closed}},
        {"Level 3",
         startAndChoose,
         W::Form4,
         "cmdLevel3",
         {S::Closed, S::Closed, S::Hidden, S::Closed, S::Closed, S::Hidden, S::Shown}},
        {"EXIT TO TITLE closes every level window",
         [](Play& p) {
             p.openLevel(W::Form1);
             p.dieFromStart(W::Form1);
             p.game.open(W::Form2);
             p.game.open(W::Form7);
         },
         W::Form5,
         "cmdExit",
         {S::Closed, S::Closed, S::Shown, S::Closed, S::Closed, S::Hidden, S::Closed}},
        {"EXIT TO TITLE with no level window open",
         [](Play& p) {
             p.openLevel(W::Form7);
             p.dieFromStart(W::Form7);
             p.game.closeRequest(W::Form7);
         },
         W::Form5,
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
        {"Exit at program start", [](Play&) {}, W::Form3, "cmdExit"},
        {"Exit with a level running behind the title",
         [](Play& p) {
             p.openLevel(W::Form7);
             p.game.open(W::Form3);
         },
         W::Form3, "cmdExit"},
        {"EXIT GAME while the level is dying",
         [](Play& p) {
             p.openLevel(W::Form2);
             p.dieFromStart(W::Form2);
             p.game.open(W::Form7);
         },
         W::Form5, "cmdExit2"},
    };
    for (const Case& c : cases) {
        Play play;
        c.setUp(play);
        play.click(c.window, c.button);
        EXPECT_TRUE(play.game.ended()) << c.what;
        EXPECT_EQ(play.states(), States(kWindowCount, S::Closed)) << c.what;
        EXPECT_EQ(play.game.nextDue(), std::nullopt) << c.what;
    }
}

TEST(Navigation, NoEventReachesTheGameAfterItEnded) {
    Play play;
    play.openLevel(W::Form1);
    play.dieFromStart(W::Form1);
    play.click(W::Form5, "cmdExit2");
    ASSERT_TRUE(play.game.ended());
    play.game.takeChanges();

    play.click(W::Form5, "cmdRetry");
    play.click(W::Form3, "cmdStart");
    play.type(W::Form1, "2");
    play.game.type(W::Form3, 13);
    play.game.closeRequest(W::Form3);
    play.game.closeRequest(W::Form5);
    play.game.setFocus(W::Form5, "cmdRetry");
    play.advance(10000);
    play.game.resumeAfterStall(play.game.now() + 10000);
    play.game.open(W::Form3);
    EXPECT_EQ(play.states(), States(kWindowCount, S::Closed));
    EXPECT_EQ(play.game.takeChanges(), 0u);
}

TEST(SelectWindow, BackToTitleKeepsItAsLeftAndALevelButtonMakesItFreshAgain) {
    Play play;
    play.click(W::Form3, "cmdStart");
    play.click(W::Form4, "cmdModerate");
    play.click(W::Form4, "cmdBack");
    play.click(W::Form3, "cmdStart");
    ASSERT_EQ(play.state(W::Form4), WindowState::Shown);
    for (const char* shown : {"cmdLevel1", "cmdLevel2", "cmdLevel3", "Label1"})
        EXPECT_TRUE(play.controlVisible(W::Form4, shown)) << shown;
    EXPECT_EQ(play.control(W::Form4, "txt1"), "Moderate!");

    play.click(W::Form4, "cmdLevel1");
    play.dieFromStart(W::Form1);
    play.click(W::Form5, "cmdExit");
    play.click(W::Form3, "cmdStart");
    ASSERT_EQ(play.state(W::Form4), WindowState::Shown);
    for (const char* hidden : {"cmdLevel1", "cmdLevel2", "cmdLevel3", "Label1"})
        EXPECT_FALSE(play.controlVisible(W::Form4, hidden)) << hidden;
    EXPECT_EQ(play.control(W::Form4, "txt1"), "");
    EXPECT_EQ(play.game.caption(W::Form6), "moderate") << "the word chosen before stays";

    for (const char* level : {"cmdLevel1", "cmdLevel2", "cmdLevel3"}) play.click(W::Form4, level);
    EXPECT_EQ(play.state(W::Form4), WindowState::Shown) << "a difficulty must be chosen again";
    for (WindowId level : {W::Form1, W::Form2, W::Form7})
        EXPECT_EQ(play.state(level), WindowState::Closed);
}

TEST(DifficultyChoice, EachButtonWritesItsWordShowsTheLevelColumnAndEchoes) {
    struct Case {
        const char* button;
        const char* word;
        const char* echo;
    };
    const Case cases[] = {{"cmdEasy", "easy", "Easy!"},
                          {"cmdModerate", "moderate", "Moderate!"},
                          {"cmdHard", "hard", "Hard!"},
                          {"cmdInsane", "insane", "insane!"}};
    for (const Case& c : cases) {
        Play play;
        play.click(W::Form3, "cmdStart");
        ASSERT_EQ(play.state(W::Form6), WindowState::Closed);
        play.click(W::Form4, c.button);
        EXPECT_EQ(play.state(W::Form6), WindowState::Hidden) << c.button;
        EXPECT_EQ(play.game.caption(W::Form6), c.word) << c.button;
        EXPECT_EQ(play.control(W::Form4, "txt1"), c.echo) << c.button;
        for (const char* shown : {"cmdLevel1", "cmdLevel2", "cmdLevel3", "Label1"})
            EXPECT_TRUE(play.controlVisible(W::Form4, shown)) << c.button << " " << shown;
    }
}

TEST(DifficultyChoice, ALaterChoiceOverwritesTheWordBeforeTheLevelReadsIt) {
    using namespace level1;
    Play play;
    play.click(W::Form3, "cmdStart");
    play.click(W::Form4, "cmdHard");
    play.click(W::Form4, "cmdEasy");
    EXPECT_EQ(play.control(W::Form4, "txt1"), "Easy!");
    play.click(W::Form4, "cmdLevel1");
    EXPECT_EQ(play.game.caption(W::Form6), "easy");
    EXPECT_EQ(play.game.timerInterval(W::Form1, Googa2Tmr), 250);
    EXPECT_EQ(play.game.timerInterval(W::Form1, GoogaTmr), 250);
}

} // namespace zorvik::test
