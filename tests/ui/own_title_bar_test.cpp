// The title bar a window draws itself where Qt would decorate it (a native Wayland client left
// to decorate its windows): the buttons it shows on each window, the client area it leaves
// untouched below it, and what its close button does.

#include "desk.h"
#include "ui/desktop/own_title_bar.h"

#include <QMouseEvent>

#include <functional>
#include <vector>

namespace zorvik::test {

namespace {
using W = WindowId;
constexpr int kBar = ui::OwnTitleBar::kHeight;

Game onSelect() {
    Game g = startProgram();
    g.click(W::Title, "cmdStart");
    g.click(W::Select, "cmdEasy");
    return g;
}
Game withOpen(W level) {
    Game g = onSelect();
    g.open(level);
    return g;
}
// `level` with "8" typed from its start: it dies at the next tick of its death timer.
Game dying(W level) {
    Game g = withOpen(level);
    g.type(level, u'8');
    return g;
}
} // namespace

class OwnTitleBar : public Desk {
protected:
    ui::GameWindow& withBar(W id) {
        ui::GameWindow& w = window(id);
        w.drawOwnTitleBar();
        settle();
        return w;
    }
    static ui::OwnTitleBar& bar(const ui::GameWindow& w) {
        ui::OwnTitleBar* b = w.ownTitleBar();
        if (!b) throw std::runtime_error("no title bar");
        return *b;
    }
    // A press of the left button (a MouseButtonDblClick is the second press of a double
    // click), or with `type` MouseButtonRelease its release.
    void mouse(ui::GameWindow& w, QEvent::Type type, QPoint at) {
        ui::OwnTitleBar& target = bar(w);
        const QPointF global = target.mapToGlobal(QPointF(at));
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, QPointF(at), global, Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(&target, &event);
        settle();
    }
    // The pointer moved over the bar with `held` down.
    void moveTo(ui::GameWindow& w, QPoint at, Qt::MouseButtons held) {
        ui::OwnTitleBar& target = bar(w);
        QMouseEvent event(QEvent::MouseMove, QPointF(at), target.mapToGlobal(QPointF(at)),
                          Qt::NoButton, held, Qt::NoModifier);
        QApplication::sendEvent(&target, &event);
        settle();
    }
    // Counts in `moves` the bar's requests to the window manager to move `w`, from now on.
    static void countMoves(ui::GameWindow& w, int& moves) {
        bar(w).setMoveRequest([&moves, &w](QWindow& handle) {
            EXPECT_EQ(&handle, w.windowHandle());
            ++moves;
        });
    }
    void clickBar(ui::GameWindow& w, QPoint at) {
        mouse(w, QEvent::MouseButtonPress, at);
        mouse(w, QEvent::MouseButtonRelease, at);
    }
    // Where a title bar's close button goes.
    static QPoint closeButtonPlace(const ui::GameWindow& w) {
        return QPoint(w.width() - kBar / 2, kBar / 2);
    }
    // Pixels of the bar that are not its background, within `area` and above its bottom line.
    static int marks(ui::GameWindow& w, QRect area) {
        const QImage image = bar(w).grab().toImage();
        const double scale = image.devicePixelRatio();
        const QColor background = image.pixelColor(1, 1);
        int count = 0;
        // Clear of the bottom line, which may spread over two device pixels.
        for (int y = int(area.top() * scale);
             y < int(std::min(area.bottom() + 1, kBar - 2) * scale); ++y)
            for (int x = int(area.left() * scale); x < int((area.right() + 1) * scale); ++x)
                count += image.pixelColor(x, y) != background;
        return count;
    }
};

TEST_F(OwnTitleBar, ShowsACloseButtonOnlyOnWindowsWithACloseBoxAndNeverMinimiseOrMaximise) {
    struct Case {
        const char* what;
        std::function<Game()> game;
        W window;
        bool close;
    };
    const Case cases[] = {
        {"title", [] { return startProgram(); }, W::Title, false},
        {"select", onSelect, W::Select, false},
        {"Level 1", [] { return withOpen(W::Level1); }, W::Level1, false},
        {"Level 2", [] { return withOpen(W::Level2); }, W::Level2, false},
        {"Level 3", [] { return withOpen(W::Level3); }, W::Level3, true},
        {"game over", [] { return dying(W::Level1); }, W::GameOver, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start(c.game());
        advanceBy(100);
        ui::GameWindow& w = withBar(c.window);
        EXPECT_EQ(bar(w).hasCloseButton(), c.close);
        EXPECT_EQ(bar(w).width(), w.width());
        // Where a title bar's buttons go: the close button at the right end, and room for two
        // more beside it.
        const QRect closeButton(w.width() - kBar, 0, kBar, kBar);
        const QRect besideIt(w.width() - 3 * kBar, 0, 2 * kBar, kBar);
        EXPECT_EQ(marks(w, closeButton) > 0, c.close) << marks(w, closeButton) << " marks";
        EXPECT_EQ(marks(w, besideIt), 0);
        EXPECT_GT(marks(w, QRect(kBar, 0, w.width() - 2 * kBar, kBar)), 0) << "no caption";
    }
}

TEST_F(OwnTitleBar, LeavesTheClientAreaAsItWasBelowIt) {
    for (W id : {W::Title, W::GameOver}) {
        SCOPED_TRACE(int(id));
        start(dying(W::Level1));
        advanceBy(100);
        if (id == W::Title) start();
        ui::GameWindow& w = window(id);
        const QImage client = w.grab().toImage();
        const QSize size = w.size();

        withBar(id);

        EXPECT_EQ(w.size(), size + QSize(0, kBar));
        const QImage below = w.grab().toImage();
        const double scale = below.devicePixelRatio();
        EXPECT_EQ(below.copy(0, int(kBar * scale), client.width(), client.height()), client);
    }
}

// Only the cells a step touched are painted again: where they lie below the bar.
TEST_F(OwnTitleBar, AStepRepaintsTheCellsItTouchedWhereTheyAreDrawn) {
    start();
    openLevel("cmdLevel1");
    withBar(W::Level1);
    PaintCounter level;
    window(W::Level1).installEventFilter(&level);
    typeDigit('6'); // from (500, 500) onto Barrier(53) at (1000, 500)
    settle();
    const QRect leftAndEntered = level.painted.boundingRect();
    EXPECT_TRUE(leftAndEntered.contains(QRect(34, 34 + kBar, 32, 32))) << "the cell left";
    EXPECT_TRUE(leftAndEntered.contains(QRect(67, 34 + kBar, 32, 32))) << "the cell entered";
    EXPECT_LE(leftAndEntered.height(), 40);
}

// Where a window has no close box, the bar's right end is bar like the rest: a click there on
// the title window must not end the game.
TEST_F(OwnTitleBar, ItsCloseButtonIsACloseRequestThatADisabledWindowRefuses) {
    struct Case {
        const char* what;
        std::function<Game()> game;
        W window;
        bool closes;
    };
    const Case cases[] = {
        {"game over", [] { return dying(W::Level1); }, W::GameOver, true},
        {"Level 3 in play", [] { return withOpen(W::Level3); }, W::Level3, true},
        {"dead Level 3", [] { return dying(W::Level3); }, W::Level3, false},
        {"title, no close box", [] { return startProgram(); }, W::Title, false},
        {"select, no close box", onSelect, W::Select, false},
        {"Level 1, no close box", [] { return withOpen(W::Level1); }, W::Level1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start(c.game());
        advanceBy(100);
        ui::GameWindow& w = withBar(c.window);
        ASSERT_TRUE(onScreen(c.window));
        // A click on the bar away from the button closes nothing.
        clickBar(w, QPoint(w.width() / 2, kBar / 2));
        EXPECT_TRUE(game().window(c.window).isShown());
        clickBar(w, closeButtonPlace(w));
        EXPECT_EQ(!game().window(c.window).isShown(), c.closes);
        EXPECT_EQ(!onScreen(c.window), c.closes);
        EXPECT_FALSE(game().ended());
    }
}

// The second press of a double click is a press like the first: a player who let go of the
// close button off it, and presses it again at once, closes the window.
TEST_F(OwnTitleBar, TheSecondPressOfADoubleClickPressesTheCloseButtonAgain) {
    start(dying(W::Level1));
    advanceBy(100);
    ui::GameWindow& w = withBar(W::GameOver);
    const QPoint button = closeButtonPlace(w);
    mouse(w, QEvent::MouseButtonPress, button);
    mouse(w, QEvent::MouseButtonRelease, QPoint(w.width() / 2, kBar / 2)); // let go off it
    ASSERT_TRUE(onScreen(W::GameOver));
    mouse(w, QEvent::MouseButtonDblClick, button);
    mouse(w, QEvent::MouseButtonRelease, button);
    EXPECT_FALSE(game().window(W::GameOver).isShown());
    EXPECT_FALSE(onScreen(W::GameOver));
}

// A click that is only a click leaves the window manager out of it: asked for a move at the
// press of a click whose release it has already seen, it moves the window on with no button
// held and keeps the keyboard. The move is asked for once the left button has gone the drag
// distance from where it went down, on a dead window too; a drag the window manager took,
// whose release the bar never hears, leaves nothing behind for the next press.
TEST_F(OwnTitleBar, AsksForAMoveOnlyOnceTheLeftButtonHasGoneTheDragDistance) {
    const int d = QApplication::startDragDistance();
    ASSERT_GT(d, 1);
    enum class From { Middle, CloseButton };
    struct Step {
        QEvent::Type type;
        QPoint by;                              // from where the case starts
        Qt::MouseButtons held = Qt::LeftButton; // for a move
    };
    constexpr auto press = QEvent::MouseButtonPress, second = QEvent::MouseButtonDblClick,
                   release = QEvent::MouseButtonRelease, move = QEvent::MouseMove;
    struct Case {
        const char* what;
        From from;
        std::vector<Step> steps;
        int moves;
    };
    const Case cases[] = {
        {"a click", From::Middle, {{press, {}}, {release, {}}}, 0},
        {"held and let go short of the drag distance",
         From::Middle,
         {{press, {}}, {move, {d - 1, 0}}, {move, {0, 1 - d}}, {release, {0, 1 - d}}},
         0},
        {"dragged the drag distance, across and down",
         From::Middle,
         {{press, {}}, {move, {d / 2, d - d / 2}}},
         1},
        {"dragged on and on: one request",
         From::Middle,
         {{press, {}},
          {move, {d, 0}},
          {move, {2 * d, 0}},
          {move, {3 * d, d}},
          {release, {3 * d, d}}},
         1},
        {"a click, then a move with the left button down",
         From::Middle,
         {{press, {}}, {release, {}}, {move, {-3 * d, 0}}},
         0},
        // Its release gone elsewhere, the left button is up when the right drags over the bar.
        {"pressed, then dragged with the right button alone",
         From::Middle,
         {{press, {}}, {move, {-3 * d, 0}, Qt::RightButton}, {move, {-4 * d, 0}}},
         0},
        {"pressed on the close button and dragged off it",
         From::CloseButton,
         {{press, {}}, {move, {-3 * d, 0}}, {release, {-3 * d, 0}}},
         0},
        {"the second press of a double click, dragged",
         From::Middle,
         {{press, {}}, {release, {}}, {second, {}}, {move, {-d, 0}}},
         1},
        {"a drag the window manager took, then a click",
         From::Middle,
         {{press, {}}, {move, {d, 0}}, {press, {}}, {release, {}}},
         1},
        {"a drag the window manager took, then another drag",
         From::Middle,
         {{press, {}}, {move, {d, 0}}, {press, {}}, {move, {0, d}}},
         2},
    };
    for (W id : {W::GameOver, W::Level3}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(id == W::Level3 ? "dead Level 3" : "game over");
            SCOPED_TRACE(c.what);
            start(dying(W::Level3));
            advanceBy(100);
            ui::GameWindow& w = withBar(id);
            ASSERT_EQ(w.isEnabled(), id == W::GameOver);
            int moves = 0;
            countMoves(w, moves);
            const QPoint from =
                c.from == From::Middle ? QPoint(w.width() / 2, kBar / 2) : closeButtonPlace(w);
            for (const Step& step : c.steps) {
                if (step.type == move)
                    moveTo(w, from + step.by, step.held);
                else
                    mouse(w, step.type, from + step.by);
            }
            EXPECT_EQ(moves, c.moves);
            EXPECT_TRUE(onScreen(id));
        }
    }
}

// Once the window manager has the pointer the release may never come: the next click on the
// close button is a click on it.
TEST_F(OwnTitleBar, AfterADragTheWindowManagerTookTheCloseButtonStillCloses) {
    start(dying(W::Level1));
    advanceBy(100);
    ui::GameWindow& w = withBar(W::GameOver);
    int moves = 0;
    countMoves(w, moves);
    const QPoint middle(w.width() / 2, kBar / 2);
    mouse(w, QEvent::MouseButtonPress, middle);
    moveTo(w, middle + QPoint(QApplication::startDragDistance(), 0), Qt::LeftButton);
    ASSERT_EQ(moves, 1);
    clickBar(w, closeButtonPlace(w));
    EXPECT_FALSE(game().window(W::GameOver).isShown());
    EXPECT_FALSE(onScreen(W::GameOver));
}

} // namespace zorvik::test
