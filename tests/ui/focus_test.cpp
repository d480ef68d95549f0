// The keyboard focus: Tab and Shift+Tab go round a window's buttons in tab order and the game
// hears of every move; the button with the focus frame is the one Enter and Space press; the
// buttons keep their colours whatever state they are in.

#include "desk.h"
#include "ui/widgets/colors.h"

#include <QPushButton>
#include <QTest>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zorvik::test {

namespace {
using W = WindowId;
using Names = std::vector<std::string>;
} // namespace

class Focus : public Desk {
protected:
    // The name of the control the game has the focus on, after checking that Qt has the
    // keyboard focus on the same control.
    std::string focusOf(W id) {
        const int f = game().window(id).live().focus;
        if (f < 0) {
            ADD_FAILURE() << "the game has the focus on the window itself";
            return {};
        }
        EXPECT_EQ(QApplication::focusWidget(), window(id).control(f))
            << "Qt's focus is not the game's";
        return std::string(game().window(id).design().controls[std::size_t(f)].name);
    }
    // Tab (or Shift+Tab) pressed `count` times, each sent to `target` or else to the widget with
    // the keyboard focus; the game's focus in `id` after each.
    Names walk(W id, int count, bool back, QWidget* target) {
        Names seen;
        for (int i = 0; i < count; ++i) {
            QWidget* to = target ? target : QApplication::focusWidget();
            if (!to) {
                ADD_FAILURE() << "no widget has the keyboard focus";
                break;
            }
            for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                QKeyEvent event(type, back ? Qt::Key_Backtab : Qt::Key_Tab,
                                back ? Qt::ShiftModifier : Qt::NoModifier, back ? "" : "\t");
                QApplication::sendEvent(to, &event);
            }
            settle();
            seen.push_back(focusOf(id));
        }
        return seen;
    }
    void dieOnLevel1() {
        openLevel("cmdLevel1");
        typeDigit('8'); // onto Barrier(64)
        advanceBy(100);
    }
    // A press only, as a key that is held down: what it does, it must do now.
    void pressOnly(int keyCode, const QString& text) {
        QKeyEvent press(QEvent::KeyPress, keyCode, Qt::NoModifier, text);
        QApplication::sendEvent(QApplication::focusWidget(), &press);
        settle();
    }
};

// Every Tab lands on a button, never on the bare window, and the game's focus follows Qt's.
TEST_F(Focus, TabAndShiftTabGoRoundTheShownButtonsInTabOrderAndTheGameFollows) {
    struct Case {
        const char* what;
        W window;
        std::function<void()> route;
        const char* first; // the focus on first show; null for the window itself
        Names tab;         // the focus after each Tab from there
        Names shiftTab;    // and after each Shift+Tab from there
        std::optional<W> typedIn = std::nullopt; // where the keys are typed, if not at the focus
    };
    const std::vector<Case> cases{
        {"title", W::Title, [] {}, "cmdStart", {"cmdExit", "cmdStart"}, {"cmdExit", "cmdStart"}},
        {"fresh select: level buttons hidden, text boxes disabled",
         W::Select,
         [&] { click(W::Title, "cmdStart"); },
         "cmdBack",
         {"cmdEasy", "cmdModerate", "cmdHard", "cmdInsane", "cmdBack"},
         {"cmdInsane", "cmdHard", "cmdModerate", "cmdEasy", "cmdBack"}},
        {"select after a difficulty",
         W::Select,
         [&] {
             click(W::Title, "cmdStart");
             click(W::Select, "cmdEasy");
             click(W::Select, "cmdBack"); // the focus left on Back to Title by a click
             click(W::Title, "cmdStart"); // and the window shown again as it was left
         },
         "cmdBack",
         {"cmdLevel2", "cmdLevel3", "cmdEasy", "cmdModerate", "cmdHard", "cmdInsane", "cmdLevel1",
          "cmdBack"},
         {"cmdLevel1", "cmdInsane", "cmdHard", "cmdModerate", "cmdEasy", "cmdLevel3", "cmdLevel2",
          "cmdBack"}},
        {"select, from the difficulty just clicked",
         W::Select,
         [&] {
             click(W::Title, "cmdStart");
             click(W::Select, "cmdEasy");
         },
         "cmdEasy",
         {"cmdModerate", "cmdHard", "cmdInsane", "cmdLevel1", "cmdBack", "cmdLevel2", "cmdLevel3",
          "cmdEasy"},
         {"cmdLevel3", "cmdLevel2", "cmdBack", "cmdLevel1", "cmdInsane", "cmdHard", "cmdModerate",
          "cmdEasy"}},
        {"game over",
         W::GameOver,
         [&] { dieOnLevel1(); },
         "cmdExit",
         {"cmdRetry", "cmdExit2", "cmdExit"},
         {"cmdExit2", "cmdRetry", "cmdExit"}},
        // Keys typed in the dead level belong in the game-over window, Shift+Tab as well.
        {"game over, keys typed in the dead level",
         W::GameOver,
         [&] { dieOnLevel1(); },
         "cmdExit",
         {"cmdRetry", "cmdExit2", "cmdExit"},
         {"cmdExit2", "cmdRetry", "cmdExit"},
         W::Level1},
        // With the game's focus on the window itself (as on a window shown with no button that
        // could take it), Tab starts the ring at its first button and Shift+Tab at its last.
        {"title with the focus on the window itself",
         W::Title,
         [&] {
             Game g = startProgram();
             g.live(W::Title).focus = -1;
             start(std::move(g));
         },
         nullptr,
         {"cmdStart", "cmdExit", "cmdStart"},
         {"cmdExit", "cmdStart", "cmdExit"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (bool back : {false, true}) {
            start();
            c.route();
            if (c.first)
                ASSERT_EQ(focusOf(c.window), c.first);
            else
                ASSERT_EQ(game().window(c.window).live().focus, -1);
            const Names& expected = back ? c.shiftTab : c.tab;
            QWidget* target = c.typedIn ? &window(*c.typedIn) : nullptr;
            EXPECT_EQ(walk(c.window, int(expected.size()), back, target), expected)
                << (back ? "Shift+Tab" : "Tab");
        }
    }
}

TEST_F(Focus, EnterPressesTheButtonThatTabLeftTheFocusOn) {
    // Tab, Tab on the title window comes back round to Start.
    start();
    key(Qt::Key_Tab, "\t");
    key(Qt::Key_Tab, "\t");
    key(Qt::Key_Return, "\r");
    EXPECT_TRUE(onScreen(W::Select));
    EXPECT_FALSE(game().ended());

    // On the select window: Tab to Easy, then Space.
    key(Qt::Key_Tab, "\t");
    ASSERT_EQ(focusOf(W::Select), "cmdEasy");
    key(Qt::Key_Space, " ");
    const int echo = game().window(W::Select).design().controlIndex("txt1");
    EXPECT_EQ(game().window(W::Select).live().controls[std::size_t(echo)].text, "Easy!");
}

TEST_F(Focus, AClickMovesTheFocusToTheButtonAndTheBackgroundTakesNone) {
    start();
    click(W::Title, "cmdStart");
    ui::GameWindow& select = window(W::Select);
    // A press on Hard that is dragged off before release: no click, but the focus moves.
    QWidget& hard = control(W::Select, "cmdHard");
    QTest::mousePress(&hard, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(&hard, Qt::LeftButton, {}, QPoint(-50, -50));
    settle();
    EXPECT_EQ(focusOf(W::Select), "cmdHard");
    EXPECT_EQ(game().window(W::Settings).state(), WindowState::Closed) << "no difficulty chosen";

    QTest::mouseClick(&select, Qt::LeftButton, {}, QPoint(300, 220)); // bare background
    settle();
    EXPECT_EQ(focusOf(W::Select), "cmdHard");
    key(Qt::Key_Return, "\r");
    EXPECT_EQ(game().window(W::Settings).live().caption, "hard");
}

TEST_F(Focus, DeathTicksLeaveTheFocusWhereTabPutIt) {
    start();
    dieOnLevel1();
    const Names expected{"cmdRetry", "cmdExit2", "cmdExit", "cmdRetry"};
    for (const std::string& name : expected) {
        key(Qt::Key_Tab, "\t");
        advanceBy(100); // a death tick shows the game-over window again
        EXPECT_EQ(focusOf(W::GameOver), name);
    }
    key(Qt::Key_Return, "\r");
    EXPECT_EQ(game().window(W::GameOver).state(), WindowState::Hidden)
        << "RETRY LEVEL closes and re-creates it hidden";
    EXPECT_TRUE(game().window(W::Level1).live().enabled);
}

TEST_F(Focus, EnterAndSpaceActOnThePressNotOnTheRelease) {
    for (const auto& [keyCode, text] : {std::pair{int(Qt::Key_Space), QString(" ")},
                                        std::pair{int(Qt::Key_Return), QString("\r")}}) {
        SCOPED_TRACE(text.toStdString());
        start();
        pressOnly(keyCode, text);
        EXPECT_TRUE(onScreen(W::Select)) << "Start was pressed";

        // A release with no press before it does nothing.
        QKeyEvent release(QEvent::KeyRelease, keyCode, Qt::NoModifier, text);
        QApplication::sendEvent(QApplication::focusWidget(), &release);
        settle();
        EXPECT_TRUE(onScreen(W::Select)) << "Back to Title was not pressed";
    }
}

TEST_F(Focus, ButtonsKeepTheirOwnColourFocusedHoveredAndPressed) {
    const std::vector<std::pair<W, std::function<void()>>> windows{
        {W::Title, [] {}},
        {W::Select,
         [&] {
             click(W::Title, "cmdStart");
             click(W::Select, "cmdModerate"); // the level buttons too
         }},
        {W::GameOver, [&] { dieOnLevel1(); }},
    };
    for (const auto& [id, route] : windows) {
        start();
        route();
        const WindowDesign& d = game().window(id).design();
        for (std::size_t i = 0; i < d.controls.size(); ++i) {
            if (d.controls[i].kind != ControlKind::Button) continue;
            SCOPED_TRACE(d.controls[i].name.data());
            auto& button = static_cast<QPushButton&>(*window(id).control(int(i)));
            const QColor back = ui::toQColor(d.controls[i].back, button.palette());
            const int w = button.width();
            const int h = button.height();
            // Above and below the caption, inside the focus frame.
            const std::vector<QPoint> fill{{7, 7},     {w / 2, 7},     {w - 8, 7},
                                           {7, h - 8}, {w / 2, h - 8}, {w - 8, h - 8}};
            // Logical pixels to the grabbed image's device pixels, at any scale.
            const auto colourAt = [](const QImage& image, int x, int y) {
                const double ratio = image.devicePixelRatio();
                return image.pixelColor(int(x * ratio), int(y * ratio));
            };
            const auto check = [&](const char* state) {
                const QImage image = button.grab().toImage();
                for (QPoint p : fill)
                    EXPECT_EQ(colourAt(image, p.x(), p.y()), back)
                        << state << " at " << p.x() << "," << p.y();
                return image;
            };
            window(id).activateWindow();
            button.clearFocus();
            settle();
            const QImage plain = check("plain");
            button.setFocus(Qt::TabFocusReason);
            settle();
            const QImage focused = check("focused");
            int frame = 0; // pixels of the focus frame's top edge
            for (int x = 5; x < w - 5; ++x)
                frame += colourAt(focused, x, 4) != back && colourAt(plain, x, 4) == back;
            EXPECT_GE(frame, (w - 10) / 4) << "the focus is shown by a frame";
            button.setAttribute(Qt::WA_UnderMouse, true);
            button.update();
            settle();
            check("hovered");
            button.setDown(true);
            settle();
            check("pressed");
            button.setDown(false);
            button.setAttribute(Qt::WA_UnderMouse, false);
        }
    }
}

} // namespace zorvik::test
