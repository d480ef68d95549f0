// The windows under high-DPI scaling, at the scale factor that the test's environment sets
// (QT_SCALE_FACTOR): each keeps its design size in logical pixels, boards are painted at
// device resolution, captions fit their buttons, and screen readers find every name.

#include "desk.h"

#include <QAccessible>

#include <cmath>
#include <functional>
#include <ostream>

// Colours in failure messages as #rrggbb.
void PrintTo(const QColor& c, std::ostream* os) {
    *os << c.name().toStdString();
}

namespace zorvik::test {

namespace {
using W = WindowId;

using ui::kTwipsPerPixel;
// How much board is looked at beside each edge, in device pixels.
constexpr int kOutsidePixels = 4;

double scaleFactor() {
    return qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
               ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
               : 1.0;
}

bool overlaps(const Piece& p, const QRectF& band) {
    return QRectF(double(p.left), double(p.top), p.width, p.height).intersects(band);
}

bool sameBox(const Piece& a, const Piece& b) {
    return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
}

// One edge of a piece, met along a line of device pixels from outside to inside.
struct Edge {
    double position;   // the edge in device pixels, along the line
    int first, last;   // the pixels looked at along the line
    QColor outside;    // the board
    QColor inside;     // the piece's outline
    double insideSpan; // how far the outline colour reaches in, in device pixels
};

// A pixel whose centre lies half a pixel or more from the edge must show its side's colour
// exactly; only the one pixel that the edge cuts may mix the two, and only towards the side its
// centre is on. A board painted at a lower resolution and scaled up puts the edge up to a
// whole device pixel off and fails here.
template <class PixelAt> void expectSharp(const Edge& e, PixelAt pixelAt) {
    for (int k = e.first; k <= e.last; ++k) {
        const double d = k + 0.5 - e.position;
        const QColor c = pixelAt(k);
        SCOPED_TRACE(testing::Message() << "pixel " << k << ", edge at " << e.position);
        if (d <= -0.5) {
            EXPECT_EQ(c, e.outside);
        } else if (d < 0) {
            EXPECT_NE(c, e.inside) << "outside the edge, yet all outline";
        } else if (d < 0.5) {
            EXPECT_NE(c, e.outside) << "inside the edge, yet all board";
        } else if (d <= e.insideSpan - 0.5) {
            EXPECT_EQ(c, e.inside);
        }
    }
}
} // namespace

class Scaled : public Desk {
protected:
    void dieOnLevel1() {
        openLevel("cmdLevel1");
        typeDigit('8'); // from (500, 500) onto Barrier(64)
        advanceBy(100);
    }

    // Checks the left and the top edge of every barrier that meets open board on that side,
    // and returns how many edges it checked.
    int checkBarrierEdges(W id) {
        const QImage image = window(id).grab().toImage();
        const double s = image.devicePixelRatio() / kTwipsPerPixel;
        const LiveState& live = game().window(id).live();
        const QColor board = rgb(live.background);
        // The board beside the edge, and the outline inside it. The band kept clear of other
        // pieces reaches one device pixel further out than the pixels looked at.
        const double outsideTwips = (kOutsidePixels + 1) / s, outlineTwips = kTwipsPerPixel;
        int checked = 0;
        for (const Piece& p : live.pieces) {
            if (!p.visible || p.name.rfind("Barrier(", 0) != 0) continue;
            const double left = p.left, top = p.top;
            const double midX = left + p.width / 2.0, midY = top + p.height / 2.0;
            auto clear = [&](const QRectF& band) {
                if (band.left() < 0 || band.top() < 0) return false;
                for (const Piece& q : live.pieces)
                    if (q.visible && !sameBox(p, q) && overlaps(q, band)) return false;
                return true;
            };
            auto edge = [&](double at) {
                return Edge{at * s,
                            int(std::floor(at * s)) - kOutsidePixels,
                            int(std::ceil((at + outlineTwips) * s)),
                            board,
                            rgb(p.border),
                            outlineTwips * s};
            };
            SCOPED_TRACE(p.name);
            if (clear(QRectF(left - outsideTwips, midY, outsideTwips + outlineTwips, 0.01))) {
                const int row = int(midY * s);
                expectSharp(edge(left), [&](int k) { return image.pixelColor(k, row); });
                ++checked;
            }
            if (clear(QRectF(midX, top - outsideTwips, 0.01, outsideTwips + outlineTwips))) {
                const int column = int(midX * s);
                expectSharp(edge(top), [&](int k) { return image.pixelColor(column, k); });
                ++checked;
            }
        }
        return checked;
    }
};

TEST_F(Scaled, EveryWindowKeepsItsDesignSizeAndIsDrawnAtDeviceResolution) {
    struct Case {
        W id;
        std::function<void()> route;
    };
    const std::vector<Case> cases{
        {W::Title, [] {}},
        {W::Select, [&] { click(W::Title, "cmdStart"); }},
        {W::Level1, [&] { openLevel("cmdLevel1"); }},
        {W::Level2, [&] { openLevel("cmdLevel2"); }},
        {W::Level3, [&] { openLevel("cmdLevel3"); }},
        {W::GameOver, [&] { dieOnLevel1(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(windowName(c.id).data());
        start();
        c.route();
        ui::GameWindow& w = window(c.id);
        const WindowDesign& d = game().window(c.id).design();
        const QSize logical(int(std::lround(d.clientWidth / kTwipsPerPixel)),
                            int(std::lround(d.clientHeight / kTwipsPerPixel)));
        EXPECT_EQ(w.size(), logical);
        EXPECT_DOUBLE_EQ(w.devicePixelRatioF(), scaleFactor());
        const QImage image = w.grab().toImage();
        EXPECT_NEAR(image.width(), logical.width() * scaleFactor(), 1.0);
        EXPECT_NEAR(image.height(), logical.height() * scaleFactor(), 1.0);
    }
}

TEST_F(Scaled, BarrierEdgesAreSharpWhereTheirTwipsPutThem) {
    for (const auto& [level, id] : kLevelButtons) {
        SCOPED_TRACE(level);
        start();
        openLevel(level);
        // Every level has dozens of barriers beside open board; finding none would mean the
        // check had looked at nothing.
        EXPECT_GE(checkBarrierEdges(id), 20);
    }
}

// The caption's ink stays clear of the button's frame: a caption too wide or too tall for its
// button is cut at the frame and its ink reaches it.
TEST_F(Scaled, EveryCaptionFitsItsButton) {
    auto check = [&](W id) {
        const WindowDesign& d = game().window(id).design();
        for (std::size_t i = 0; i < d.controls.size(); ++i) {
            const ControlDesign& c = d.controls[i];
            QWidget& button = *window(id).control(int(i));
            if (c.kind != ControlKind::Button || !button.isVisible()) continue;
            SCOPED_TRACE(c.name.data());
            const QImage image = button.grab().toImage();
            const double dpr = image.devicePixelRatio();
            // The device pixels at least `margin` logical pixels in from every side.
            auto within = [&](double margin) {
                const QPoint topLeft(int(std::ceil(margin * dpr)), int(std::ceil(margin * dpr)));
                const QPoint end(int(std::floor((button.width() - margin) * dpr)),
                                 int(std::floor((button.height() - margin) * dpr)));
                return QRect(topLeft, end - QPoint(1, 1));
            };
            // The frame is at most two logical pixels wide; the caption keeps one more clear.
            const QRect scanned = within(2), inside = within(3);
            const QColor back = rgb(c.back);
            QRect ink;
            for (int y = scanned.top(); y <= scanned.bottom(); ++y)
                for (int x = scanned.left(); x <= scanned.right(); ++x)
                    if (image.pixelColor(x, y) != back) ink |= QRect(x, y, 1, 1);
            ASSERT_FALSE(ink.isEmpty()) << "no caption drawn";
            EXPECT_TRUE(inside.contains(ink))
                << "ink " << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height()
                << " in a button of " << image.width() << "x" << image.height();
        }
    };
    start();
    check(W::Title);
    click(W::Title, "cmdStart");
    click(W::Select, "cmdModerate");
    check(W::Select);
    dieOnLevel1();
    check(W::GameOver);
}

// What a screen reader is told: each window by its caption (then its screen), each button by its
// caption.
TEST_F(Scaled, ScreenReadersFindEveryWindowAndButtonByItsCaption) {
    auto check = [&](W id) {
        SCOPED_TRACE(windowName(id).data());
        QAccessibleInterface* named = QAccessible::queryAccessibleInterface(&window(id));
        ASSERT_NE(named, nullptr);
        EXPECT_TRUE(named->text(QAccessible::Name)
                        .startsWith(QString::fromUtf8(game().window(id).live().caption.c_str())))
            << named->text(QAccessible::Name).toStdString();
        const WindowDesign& d = game().window(id).design();
        for (std::size_t i = 0; i < d.controls.size(); ++i) {
            if (d.controls[i].kind != ControlKind::Button) continue;
            QAccessibleInterface* button =
                QAccessible::queryAccessibleInterface(window(id).control(int(i)));
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->role(), QAccessible::Button);
            EXPECT_EQ(
                button->text(QAccessible::Name),
                QString::fromUtf8(d.controls[i].text.data(), qsizetype(d.controls[i].text.size())));
        }
    };
    start();
    check(W::Title);
    click(W::Title, "cmdStart");
    click(W::Select, "cmdEasy");
    check(W::Select);
    click(W::Select, "cmdLevel1");
    check(W::Level1);
    typeDigit('8');
    advanceBy(100);
    check(W::GameOver);
}

} // namespace zorvik::test
