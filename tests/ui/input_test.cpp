// Keys and focus: the game keeps the focus, Qt mirrors it, and typed characters reach the
// game only through the window that is active and enabled.

#include "desk.h"
#include "levels/level1/level1.h"
#include "toolkit/cell.h"

#include <functional>

namespace zorvik::test {

namespace {
using W = WindowId;

// One key event. The key code and the text are kept apart because the tests need keys that have a
// code but no text, such as an arrow.
struct KeyStroke {
    const char* name;
    int key;
    QString text;
    Qt::KeyboardModifiers mods;
    bool autoRepeat;
};

const KeyStroke kReturn{"Return", Qt::Key_Return, "\r", Qt::NoModifier, false};
const KeyStroke kKeypadEnter{"keypad Enter", Qt::Key_Enter, "\r", Qt::KeypadModifier, false};
const KeyStroke kSpace{"Space", Qt::Key_Space, " ", Qt::NoModifier, false};
} // namespace

class Input : public Desk {
protected:
    void press(const KeyStroke& k) { key(k.key, k.text, k.mods, k.autoRepeat); }
};

TEST_F(Input, EnterAndSpaceActivateTheFocusedButtonOfAFreshWindow) {
    struct Case {
        const char* button;
        W window;
        std::function<void()> route;
        std::function<bool()> activated;
    };
    // The table is built before any game runs. Its lambdas are called only after start(), so each
    // acts on the game of its own round.
    const std::vector<Case> cases{
        {"cmdStart", W::Title, [] {}, [&] { return onScreen(W::Select) && !onScreen(W::Title); }},
        {"cmdBack", W::Select, [&] { click(W::Title, "cmdStart"); },
         [&] { return onScreen(W::Title) && !onScreen(W::Select); }},
        {"cmdExit", W::GameOver,
         [&] {
             // The 8 takes the hero from (500, 500) onto the barrier above, and 100 ms later the
             // game-over window is up with cmdExit focused.
             openLevel("cmdLevel1");
             typeDigit('8');
             advanceBy(100);
         },
         [&] {
             // Being off screen is not enough here: RETRY LEVEL also takes the window away but
             // leaves it Hidden, so Closed tells the exit from a retry.
             return onScreen(W::Title) && !onScreen(W::GameOver) && !onScreen(W::Level1) &&
                    game().window(W::GameOver).state() == WindowState::Closed;
         }},
    };
    for (const Case& c : cases) {
        for (const KeyStroke& k : {kReturn, kKeypadEnter, kSpace}) {
            SCOPED_TRACE(std::string(c.button) + " by " + k.name);
            // A fresh start for each key, since the one before has already left the window under
            // test.
            start();
            c.route();
            // Checked before the press, as otherwise another control could take the key. A failure
            // here ends the whole test, not just this round.
            ASSERT_EQ(QApplication::focusWidget(), &control(c.window, c.button))
                << "the game's focus is Qt's focus";
            press(k);
            EXPECT_TRUE(c.activated());
        }
    }
}

TEST_F(Input, TypedDigitsMoveTheHeroAndKeysWithoutTextDoNot) {
    // The float is the expected shift of the hero's left edge from 500. The text decides, not the
    // keypad: with NumLock on, 6 carries "6" and moves one kCell; with NumLock off it arrives as
    // Key_Right with empty text and moves 0.
    const std::vector<std::pair<KeyStroke, float>> cases{
        {{"main keyboard 6", Qt::Key_6, "6", Qt::NoModifier, false}, kCell},
        {{"keypad 6, NumLock on", Qt::Key_6, "6", Qt::KeypadModifier, false}, kCell},
        {{"auto-repeated 6", Qt::Key_6, "6", Qt::NoModifier, true}, kCell},
        {{"arrow key", Qt::Key_Right, "", Qt::NoModifier, false}, 0},
        {{"keypad 6, NumLock off", Qt::Key_Right, "", Qt::KeypadModifier, false}, 0},
    };
    for (const auto& [stroke, moved] : cases) {
        SCOPED_TRACE(stroke.name);
        start();
        openLevel("cmdLevel1");
        press(stroke);
        const Piece& hero = piece(W::Level1, level1::hero);
        EXPECT_EQ(hero.left, 500 + moved);
        EXPECT_EQ(hero.top, 500);
        EXPECT_EQ(pixelAtCentre(W::Level1, hero), QColor(255, 255, 0)) << "drawn where it stands";
    }
}

TEST_F(Input, ADeadLevelWindowTakesNoKeys) {
    start();
    openLevel("cmdLevel1");
    typeDigit('8');
    advanceBy(100);
    ASSERT_FALSE(window(W::Level1).isEnabled());
    // Held by value, so that it keeps the position from before the keys.
    const Piece before = piece(W::Level1, level1::hero);

    typeDigit('2'); // into the game-over window, which now has the keyboard
    QKeyEvent press(QEvent::KeyPress, Qt::Key_2, Qt::NoModifier, "2");
    // sendEvent skips Qt's focus routing, so the level window itself has to turn the key away.
    QApplication::sendEvent(&window(W::Level1), &press); // and straight at the dead level
    settle();
    EXPECT_EQ(piece(W::Level1, level1::hero).left, before.left);
    EXPECT_EQ(piece(W::Level1, level1::hero).top, before.top);
}

TEST_F(Input, KeysReachOnlyTheActiveLevelWindow) {
    Game g = startProgram();
    // Opened before the front end starts, so Level 1 is enabled and differs from the title only in
    // not being active.
    g.open(W::Level1); // beside the title window, which stays active
    start(std::move(g));
    window(W::Title).activateWindow();
    settle();
    ASSERT_EQ(QApplication::activeWindow(), &window(W::Title));
    QKeyEvent press(QEvent::KeyPress, Qt::Key_2, Qt::NoModifier, "2");
    QApplication::sendEvent(&window(W::Level1), &press);
    settle();
    // 500 is the hero's starting top.
    EXPECT_EQ(piece(W::Level1, level1::hero).top, 500);
}

} // namespace zorvik::test
