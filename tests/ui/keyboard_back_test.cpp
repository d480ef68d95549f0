// Where the keyboard goes when the desktop hands it to a dead level (a click on its board), on
// a desktop that activates windows as asked and on one with a Wayland compositor's ways; whose
// child the game-over window is; and that no real window comes back for a game window that the
// player closed meanwhile.

#include "desk.h"

#include <QApplication>
#include <QWindow>

#include <utility>
#include <vector>

namespace zorvik::test {

namespace {
using W = WindowId;
using Kind = ui::Desktop::Kind;
constexpr Kind kDesktops[] = {Kind::NoWindowManager, Kind::WaylandServerDecorations};
const char* nameOf(Kind kind) {
    return kind == Kind::NoWindowManager ? "no window manager" : "Wayland";
}
} // namespace

class KeyboardBack : public Desk {
protected:
    void dieOnLevel1() {
        openLevel("cmdLevel1");
        typeDigit('8'); // onto the barrier above the start
        advanceBy(100);
        ASSERT_FALSE(window(W::Level1).isEnabled());
        ASSERT_TRUE(onScreen(W::GameOver));
    }
    // Every real window on screen shows a game window that the game shows.
    void expectOnlyShownWindowsOnScreen() const {
        for (W id : kAllWindows) {
            if (onScreen(id)) {
                EXPECT_TRUE(game().window(id).isShown()) << windowName(id) << " left on screen";
            }
        }
    }
};

TEST_F(KeyboardBack, ADeadLevelMadeActiveHandsTheKeyboardToTheEnabledWindowLastActive) {
    struct Case {
        bool level3Beside;
        W lastActive;
        const char* what;
    };
    for (Kind desktop : kDesktops)
        for (const Case& c : {Case{false, W::GameOver, "the game-over window"},
                              Case{true, W::Level3, "Level 3, played in after the death"}}) {
            SCOPED_TRACE(std::string(nameOf(desktop)) + ": " + c.what);
            desktopKind = desktop;
            start(deadLevel1(c.level3Beside));
            advanceBy(100);
            ASSERT_FALSE(window(W::Level1).isEnabled());
            window(c.lastActive).activateWindow();
            settle();
            ASSERT_EQ(QApplication::activeWindow(), &window(c.lastActive));

            // What a desktop does when the player clicks the dead board.
            window(W::Level1).activateWindow();
            settle();
            EXPECT_EQ(QApplication::activeWindow(), &window(c.lastActive));
            EXPECT_TRUE(onScreen(c.lastActive));
            if (c.lastActive == W::GameOver) {
                key(Qt::Key_Return, "\r");
                EXPECT_TRUE(onScreen(W::Title)) << "Enter reached the game-over window";
            }
        }
}

TEST_F(KeyboardBack, KeysTypedInADeadLevelThatKeptTheKeyboardActOnTheGameOverWindow) {
    struct Case {
        std::vector<std::pair<int, QString>> keys;
        W shown; // and the game-over window gone
        const char* what;
    };
    const Case cases[] = {
        {{{Qt::Key_Return, "\r"}}, W::Title, "Enter: EXIT TO TITLE, which has the focus"},
        {{{Qt::Key_Tab, "\t"}, {Qt::Key_Return, "\r"}}, W::Level1, "Tab, Enter: RETRY LEVEL"},
        {{{Qt::Key_Backtab, ""}, {Qt::Key_Backtab, ""}, {Qt::Key_Return, "\r"}},
         W::Level1,
         "Shift+Tab twice, Enter: back round the ring past EXIT GAME to RETRY LEVEL"},
    };
    for (Kind desktop : kDesktops)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(nameOf(desktop)) + ": " + c.what);
            desktopKind = desktop;
            start();
            dieOnLevel1();
            // Where Qt sends the keys of a window that has the keyboard and no focused control.
            for (const auto& [key, text] : c.keys) {
                QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
                QApplication::sendEvent(&window(W::Level1), &press);
                settle();
            }
            EXPECT_TRUE(onScreen(c.shown));
            EXPECT_TRUE(window(c.shown).isEnabled());
            EXPECT_FALSE(onScreen(W::GameOver));
            expectOnlyShownWindowsOnScreen();
        }
}

TEST_F(KeyboardBack, AnEnabledWindowKeepsTheActivationItIsGiven) {
    for (Kind desktop : kDesktops) {
        SCOPED_TRACE(nameOf(desktop));
        desktopKind = desktop;
        start(deadLevel1(true));
        advanceBy(100);
        window(W::Level3).activateWindow();
        settle();
        EXPECT_EQ(QApplication::activeWindow(), &window(W::Level3));
        advanceBy(300); // death ticks show the game-over window again
        EXPECT_EQ(QApplication::activeWindow(), &window(W::Level3));
    }
}

// The player clicks the dead board and presses Enter before the desktop is done with the
// click: the hand-back that the click set off finds the game-over window closed, and must not
// bring it back.
TEST_F(KeyboardBack, AHandBackThatComesAfterTheWindowClosedShowsNothing) {
    for (Kind desktop : kDesktops) {
        SCOPED_TRACE(nameOf(desktop));
        desktopKind = desktop;
        start();
        dieOnLevel1();
        frontEnd->activated(W::Level1); // the click on the dead board; the hand-back waits
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
        QApplication::sendEvent(&window(W::GameOver), &enter); // EXIT TO TITLE
        ASSERT_FALSE(game().window(W::GameOver).isShown());
        settle(); // now the hand-back runs
        EXPECT_FALSE(onScreen(W::GameOver));
        EXPECT_TRUE(onScreen(W::Title));
        expectOnlyShownWindowsOnScreen();
    }
}

TEST_F(KeyboardBack, OnWaylandTheGameOverWindowIsTheTransientChildOfTheDeadLevel) {
    desktopKind = Kind::WaylandServerDecorations;
    // Level 1 is disabled as it dies; Level 3 only after the game-over window is shown.
    for (const LevelButton& level : {kLevelButtons[0], kLevelButtons[2]}) {
        SCOPED_TRACE(level.button);
        start();
        openLevel(level.button);
        ASSERT_EQ(QApplication::activeWindow(), &window(level.window));
        typeDigit('8'); // onto the barrier above the start
        advanceBy(100);
        ASSERT_TRUE(onScreen(W::GameOver));
        EXPECT_EQ(window(W::GameOver).windowHandle()->transientParent(),
                  window(level.window).windowHandle());
    }
}

} // namespace zorvik::test
