// The real windows: what each one is on screen, which one is active, and what becomes of
// close requests.

#include "desk.h"
#include "levels/level1/level1.h"
#include "levels/level3/level3.h"
#include "toolkit/cell.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QBackingStore>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRegion>
#include <QWindow>
#include <QtGui/qpa/qplatformbackingstore.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace zorvik::test {

namespace {
using W = WindowId;
}

class Windows : public Desk {
protected:
    void dieOnLevel1() {
        openLevel("cmdLevel1");
        typeDigit('8'); // from (500, 500) onto Barrier(64)
        advanceBy(100);
    }
};

TEST_F(Windows, EachWindowHasItsCaptionSizeDecorationAndBecomesActive) {
    struct Case {
        W id;
        std::function<void()> route;
        QString caption;
        QSize client; // logical pixels: the design's twips over 15
        bool closeBox;
        bool icon;
    };
    const std::vector<Case> cases{
        {W::Title, [] {}, "Zorvik", {500, 174}, false, true},
        {W::Select, [&] { click(W::Title, "cmdStart"); }, "Zorvik", {611, 230}, false, true},
        {W::Level1, [&] { openLevel("cmdLevel1"); }, "Level 1", {435, 367}, false, true},
        {W::Level2, [&] { openLevel("cmdLevel2"); }, "Level 2", {564, 333}, false, true},
        {W::Level3, [&] { openLevel("cmdLevel3"); }, "Level 3", {533, 432}, true, false},
        {W::GameOver, [&] { dieOnLevel1(); }, "Zorvik", {312, 213}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(windowName(c.id).data());
        start();
        c.route();
        ui::GameWindow& w = window(c.id);
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.windowTitle(), c.caption);
        EXPECT_EQ(w.size(), c.client);
        EXPECT_EQ(w.minimumSize(), w.maximumSize()) << "the board does not grow with the window";
        EXPECT_EQ(w.windowFlags().testFlag(Qt::WindowCloseButtonHint), c.closeBox);
        EXPECT_EQ(!w.windowIcon().isNull(), c.icon);
        EXPECT_EQ(QApplication::activeWindow(), &w) << "a window the game opens takes the keyboard";
    }
}

TEST_F(Windows, OnlyTheWindowsTheGameShowsAreOnScreen) {
    start();
    click(W::Title, "cmdStart");
    EXPECT_TRUE(onScreen(W::Select));
    EXPECT_FALSE(onScreen(W::Title));
    click(W::Select, "cmdBack");
    EXPECT_TRUE(onScreen(W::Title));
    EXPECT_FALSE(onScreen(W::Select));
    EXPECT_FALSE(frontEnd->window(W::Settings)) << "the settings holder never comes on screen";
}

TEST_F(Windows, ButtonsCarryTheirCaptionsAsAccessibleNames) {
    start();
    click(W::Title, "cmdStart");
    click(W::Select, "cmdHard");
    for (W id : {W::Title, W::Select}) {
        const WindowDesign& d = game().window(id).design();
        for (std::size_t i = 0; i < d.controls.size(); ++i) {
            if (d.controls[i].kind != ControlKind::Button) continue;
            SCOPED_TRACE(d.controls[i].name.data());
            const QString caption = QString::fromUtf8(d.controls[i].text.data());
            QAccessibleInterface* button =
                QAccessible::queryAccessibleInterface(window(id).control(int(i)));
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->text(QAccessible::Name), caption);
            EXPECT_EQ(static_cast<QAbstractButton*>(window(id).control(int(i)))->text(), caption);
        }
    }
}

TEST_F(Windows, CloseRequestsAreTheGamesToDecide) {
    // A window without a close box still gets close requests (a window manager may draw one,
    // and Alt+F4 always works): the game refuses them, and Qt must not close it behind its back.
    start();
    openLevel("cmdLevel1");
    EXPECT_FALSE(window(W::Level1).close());
    settle();
    EXPECT_TRUE(onScreen(W::Level1));
    EXPECT_EQ(game().window(W::Level1).state(), WindowState::Shown);

    // The game-over window closes, and the dead level's next death tick brings it back.
    typeDigit('8');
    advanceBy(100);
    ASSERT_TRUE(onScreen(W::GameOver));
    EXPECT_FALSE(window(W::GameOver).close());
    settle();
    EXPECT_FALSE(onScreen(W::GameOver));
    EXPECT_EQ(game().window(W::GameOver).state(), WindowState::Closed);
    advanceBy(100);
    EXPECT_TRUE(onScreen(W::GameOver));

    // A dead Level 3, disabled under the game-over window, keeps its close box but refuses:
    // its death sequence goes on.
    start();
    openLevel("cmdLevel3");
    typeDigit('8');
    advanceBy(100);
    ASSERT_FALSE(window(W::Level3).isEnabled());
    EXPECT_FALSE(window(W::Level3).close());
    settle();
    EXPECT_TRUE(onScreen(W::Level3));
    EXPECT_TRUE(onScreen(W::GameOver));
    EXPECT_EQ(game().window(W::Level3).state(), WindowState::Shown);

    // Closing the only window on screen: the game puts the title window up in its place.
    start();
    openLevel("cmdLevel3");
    EXPECT_FALSE(window(W::Level3).close());
    settle();
    EXPECT_FALSE(onScreen(W::Level3));
    EXPECT_TRUE(onScreen(W::Title));
}

TEST_F(Windows, TheGameEndingTakesEveryWindowOffTheScreen) {
    start();
    click(W::Title, "cmdStart");
    click(W::Select, "cmdBack");
    window(W::Title).close(); // the title window's close request ends the game, as Exit does
    settle();
    EXPECT_TRUE(game().ended());
    EXPECT_FALSE(onScreen(W::Title));
    EXPECT_FALSE(onScreen(W::Select));
    EXPECT_EQ(time.pendingWake(), std::nullopt);
}

TEST_F(Windows, AWindowShownAgainAndAgainDoesNotTakeTheKeyboardFromAnotherLevel) {
    // Level 3 running beside a dead Level 1, whose death timer shows the game-over window
    // again every 100 ms.
    start(deadLevel1(true));
    advanceBy(100);
    ASSERT_EQ(QApplication::activeWindow(), &window(W::GameOver))
        << "the game-over window comes up";

    window(W::Level3).activateWindow();
    settle();
    ASSERT_EQ(QApplication::activeWindow(), &window(W::Level3));
    advanceBy(300);
    EXPECT_EQ(QApplication::activeWindow(), &window(W::Level3));
    const float top = piece(W::Level3, level3::hero).top;
    typeDigit('2');
    EXPECT_EQ(piece(W::Level3, level3::hero).top, top + kCell) << "Level 3 is still playable";
}

// The game shows an already visible game-over window again at every death tick: each time it
// is brought to the front, over a level the player clicked, without taking the keyboard.
TEST_F(Windows, AWindowShownAgainComesToTheFrontEveryTime) {
    start(deadLevel1(true));
    advanceBy(100);
    ASSERT_TRUE(onScreen(W::GameOver));
    window(W::Level3).activateWindow();
    settle();

    struct RaiseCounter : QObject {
        int raises = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            raises += e->type() == QEvent::ZOrderChange;
            return false;
        }
    } over;
    window(W::GameOver).installEventFilter(&over);
    advanceBy(300); // three death ticks
    EXPECT_EQ(over.raises, 3);
    EXPECT_EQ(QApplication::activeWindow(), &window(W::Level3));
}

TEST_F(Windows, ARetriedLevelComesBackActiveAndFresh) {
    start();
    openLevel("cmdLevel1");
    typeDigit('8');
    advanceBy(100);
    click(W::GameOver, "cmdRetry");
    EXPECT_FALSE(onScreen(W::GameOver));
    EXPECT_EQ(QApplication::activeWindow(), &window(W::Level1));
    EXPECT_TRUE(window(W::Level1).isEnabled());
    typeDigit('2');
    EXPECT_EQ(piece(W::Level1, level1::hero).top, 1000) << "keys reach the re-opened level";
}

// Only windows whose look changed are repainted: a Level 1 tick leaves the title alone.
TEST_F(Windows, ATimerTickRepaintsOnlyItsOwnWindow) {
    Game g = startProgram();
    g.open(W::Level1); // beside the title window, both on screen
    start(std::move(g));
    PaintCounter title, level;
    window(W::Title).installEventFilter(&title);
    window(W::Level1).installEventFilter(&level);
    advanceBy(500);
    EXPECT_GT(level.paints, 0);
    EXPECT_EQ(title.paints, 0);
}

// A step repaints the two cells the hero left and entered, not the whole board; a death tick,
// which recolours every barrier, repaints them all.
TEST_F(Windows, AStepRepaintsOnlyTheCellsItTouched) {
    start();
    openLevel("cmdLevel1");
    PaintCounter level;
    window(W::Level1).installEventFilter(&level);
    typeDigit('6'); // from (500, 500) onto Barrier(53) at (1000, 500)
    settle();
    const QRect leftAndEntered = level.painted.boundingRect();
    EXPECT_TRUE(leftAndEntered.contains(QRect(34, 34, 32, 32))) << "the cell left";
    EXPECT_TRUE(leftAndEntered.contains(QRect(67, 34, 32, 32))) << "the cell entered";
    EXPECT_LE(leftAndEntered.width(), 72);
    EXPECT_LE(leftAndEntered.height(), 40);

    level.painted = QRegion();
    advanceBy(100); // the death tick
    const QRect board(QPoint(0, 0), window(W::Level1).size());
    EXPECT_TRUE(level.painted.boundingRect().contains(board.adjusted(1, 1, -2, -2)));
    EXPECT_EQ(pixel(W::Level1, 750, 750), QColor(0, 255, 0)) << "the hidden hero is painted over";
}

// What a run of partial repaints left on screen is what one whole repaint draws: every moved,
// shown, hidden or recoloured piece's cells are painted again with the margin that an outline's
// antialiasing reaches into, and nothing is left behind. Read from the window's backing store,
// which keeps what each repaint painted.
TEST_F(Windows, PartialRepaintsLeaveWhatAWholeRepaintDraws) {
    struct Walk {
        const char* level;
        W window;
        const char* keys;     // one a tick of 130 ms
        std::int64_t dieAtMs; // after the walk: a death's flash repaints every barrier; 0: none
    };
    const Walk walks[] = {
        {"cmdLevel1", W::Level1, "2666", 1000},
        {"cmdLevel2", W::Level2, "2", 0},
        // The sliding walls move by fifths of a cell.
        {"cmdLevel3", W::Level3, "2", 0},
    };
    for (const Walk& w : walks) {
        SCOPED_TRACE(w.level);
        start();
        openLevel(w.level);
        ui::GameWindow& shown = window(w.window);
        if (!shown.backingStore() || shown.backingStore()->handle()->toImage().isNull())
            GTEST_SKIP() << "this Qt platform shows no backing store to read";
        for (const char* k = w.keys; *k; ++k) {
            typeDigit(*k);
            advanceBy(130);
        }
        for (int tick = 0; tick < 40; ++tick) advanceBy(70);
        const auto screen = [&] {
            return shown.backingStore()->handle()->toImage().convertToFormat(QImage::Format_RGB32);
        };
        const auto whole = [&] {
            return shown.grab().toImage().convertToFormat(QImage::Format_RGB32);
        };
        EXPECT_EQ(screen(), whole()) << "after the moves";
        if (w.dieAtMs == 0) continue;
        typeDigit('8');
        advanceBy(w.dieAtMs);
        EXPECT_EQ(screen(), whole()) << "after the death flash";
    }
}

// The fonts of windows not yet shown load one a turn of the event loop once the first window
// has painted its first frame and the player has acted on it, each design font once, so that no
// later window waits for several at once, and a title window left alone holds only its own.
TEST_F(Windows, EveryDesignFontLoadsOneATurnOnceThePlayerActsOnTheFirstWindow) {
    std::set<std::string> fonts;
    for (W id : kAllWindows)
        for (const ControlDesign& c : startProgram().window(id).design().controls)
            fonts.insert(std::string(c.font.family) + "/" + std::to_string(c.font.points) +
                         (c.font.bold ? "b" : "") + (c.font.italic ? "i" : ""));
    // What reaches the window first as the player reaches for a button: a bare background
    // point, and a key that the game ignores.
    const QPointF bare(250, 150);
    const std::vector<std::pair<const char*, std::function<void(QWindow&)>>> acts{
        {"pointer move",
         [&](QWindow& w) {
             QMouseEvent move(QEvent::MouseMove, bare, w.mapToGlobal(bare), Qt::NoButton,
                              Qt::NoButton, Qt::NoModifier);
             QApplication::sendEvent(&w, &move);
         }},
        {"button press",
         [&](QWindow& w) {
             QMouseEvent press(QEvent::MouseButtonPress, bare, w.mapToGlobal(bare), Qt::LeftButton,
                               Qt::LeftButton, Qt::NoModifier);
             QMouseEvent release(QEvent::MouseButtonRelease, bare, w.mapToGlobal(bare),
                                 Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
             QApplication::sendEvent(&w, &press);
             QApplication::sendEvent(&w, &release);
         }},
        {"key press",
         [](QWindow& w) {
             QKeyEvent press(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier);
             QApplication::sendEvent(&w, &press);
         }},
    };
    for (const auto& [name, act] : acts) {
        SCOPED_TRACE(name);
        frontEnd.reset();
        frontEnd = std::make_unique<ui::FrontEnd>(startProgram(), time);
        const ui::FontPreload& preload = *frontEnd->fontPreload();
        const std::size_t queued = preload.pending();
        // Each design font once, and the application's where no design font is the same.
        EXPECT_GE(queued, fonts.size());
        EXPECT_LE(queued, fonts.size() + 1);
        QApplication::processEvents();
        EXPECT_EQ(preload.pending(), queued) << "nothing loads before the first frame";
        window(W::Title).repaint(); // the first frame
        settle();
        EXPECT_EQ(preload.pending(), queued) << "nothing loads while the window is left alone";
        act(*window(W::Title).windowHandle());
        for (std::size_t turn = 0; turn < 2 * queued && preload.pending() > 0; ++turn) {
            const std::size_t before = preload.pending();
            QApplication::processEvents();
            EXPECT_LE(before - preload.pending(), 1u) << "at most one font a turn";
        }
        EXPECT_EQ(preload.pending(), 0u);
    }
}

} // namespace zorvik::test
