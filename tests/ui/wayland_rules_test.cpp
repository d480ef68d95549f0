// The rules a native Wayland client keeps for the game's windows, here on the offscreen
// platform, where activation is granted as asked: where a disabled window's activation and
// the keys it gets all the same go, and whose child the game-over window is.

#include "desk.h"
#include "ui/desktop/wayland_window_rules.h"

#include <QApplication>
#include <QWindow>

#include <optional>
#include <utility>
#include <vector>

namespace zorvik::test {

namespace {
using W = WindowId;
} // namespace

class WaylandRules : public Desk {
protected:
    void SetUp() override { rules.emplace(*qApp); }
    void TearDown() override {
        Desk::TearDown();
        rules.reset();
    }

    std::optional<ui::WaylandWindowRules> rules;
};

TEST_F(WaylandRules, ADeadLevelThatIsActivatedHandsTheKeyboardToTheEnabledWindowLastActive) {
    struct Case {
        bool level3Beside;
        W lastActive;
        const char* what;
    };
    for (const Case& c : {Case{false, W::GameOver, "the game-over window"},
                          Case{true, W::Level3, "Level 3, played in after the death"}}) {
        SCOPED_TRACE(c.what);
        start(deadLevel1(c.level3Beside));
        stepBy(100);
        ASSERT_FALSE(window(W::Level1).isEnabled());
        window(c.lastActive).activateWindow();
        settle();
        ASSERT_EQ(QApplication::activeWindow(), &window(c.lastActive));

        // What a compositor does when the player clicks the dead board.
        window(W::Level1).activateWindow();
        settle();
        EXPECT_EQ(QApplication::activeWindow(), &window(c.lastActive));
    }
}

TEST_F(WaylandRules, KeysTypedInADeadLevelThatKeptTheKeyboardActOnTheGameOverWindow) {
    struct Case {
        std::vector<std::pair<int, QString>> keys;
        W shown; // and the game-over window gone
        const char* what;
    };
    const Case cases[] = {
        {{{Qt::Key_Return, "\r"}}, W::Title, "Enter: EXIT TO TITLE, which has the focus"},
        {{{Qt::Key_Tab, "\t"}, {Qt::Key_Return, "\r"}}, W::Level1, "Tab, Enter: RETRY LEVEL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start();
        openLevel("cmdLevel1");
        typeDigit('8'); // onto the barrier above the start
        stepBy(100);
        ASSERT_FALSE(window(W::Level1).isEnabled());
        ASSERT_TRUE(onScreen(W::GameOver));
        // Where Qt sends the keys of a window that has the keyboard and no focused control.
        for (const auto& [key, text] : c.keys) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
            QApplication::sendEvent(&window(W::Level1), &press);
            settle();
        }
        EXPECT_TRUE(onScreen(c.shown));
        EXPECT_TRUE(window(c.shown).isEnabled());
        EXPECT_FALSE(onScreen(W::GameOver));
    }
}

TEST_F(WaylandRules, AnEnabledWindowKeepsTheActivationItIsGiven) {
    start(deadLevel1(true));
    stepBy(100);
    window(W::Level3).activateWindow();
    settle();
    EXPECT_EQ(QApplication::activeWindow(), &window(W::Level3));
    stepBy(300); // death ticks show the game-over window again
    EXPECT_EQ(QApplication::activeWindow(), &window(W::Level3));
}

TEST_F(WaylandRules, TheGameOverWindowIsTheTransientChildOfTheDeadLevel) {
    // Level 1 is disabled as it dies; Level 3 only after the game-over window is shown.
    for (const LevelButton& level : {kLevelButtons[0], kLevelButtons[2]}) {
        SCOPED_TRACE(level.button);
        start();
        openLevel(level.button);
        ASSERT_EQ(QApplication::activeWindow(), &window(level.window));
        typeDigit('8'); // onto the barrier above the start
        stepBy(100);
        ASSERT_TRUE(onScreen(W::GameOver));
        EXPECT_EQ(window(W::GameOver).windowHandle()->transientParent(),
                  window(level.window).windowHandle());
    }
}

} // namespace zorvik::test
