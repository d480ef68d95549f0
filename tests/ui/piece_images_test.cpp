// Round pieces copied from cached images: the same pixels as drawing them, on every board, at
// every scale and sub-pixel phase, with a cache that stays within its budget.

#include "desk.h"
#include "levels/level3/level3.h"
#include "ui/widgets/board_painter.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/piece_images.h"

#include <QPainter>

#include <cmath>
#include <functional>

namespace zorvik::test {

namespace {
using W = WindowId;

constexpr double kRatios[] = {1, 1.5, 2};

struct Board {
    std::vector<Piece> pieces;
    std::vector<int> order;
    QSizeF twips;
    Color background;
};

Board boardOf(const Game& g, W id) {
    const WindowDesign& d = g.window(id).design();
    return {g.window(id).live().pieces, d.drawOrder, QSizeF(d.clientWidth, d.clientHeight),
            g.window(id).live().background};
}

// A level as it opens; `then` may play on first.
Board openedBoard(const char* levelButton, W id, const std::function<void(Game&)>& then = {}) {
    Game g = startProgram();
    g.click(W::Title, "cmdStart");
    g.click(W::Select, "cmdEasy");
    g.click(W::Select, levelButton);
    if (then) then(g);
    return boardOf(g, id);
}

// The board painted into an image at `ratio`, with its pieces drawn directly or through
// `images`.
QImage paint(const Board& b, double ratio, ui::PieceImages* images,
             QImage::Format format = QImage::Format_ARGB32_Premultiplied) {
    const QSizeF logical = b.twips / ui::kTwipsPerPixel;
    QImage image((logical * ratio).toSize(), format);
    image.setDevicePixelRatio(ratio);
    const QPalette palette = QApplication::palette();
    QPainter painter(&image);
    painter.fillRect(QRectF(QPointF(0, 0), logical), ui::toQColor(b.background, palette));
    ui::paintPieces(painter, b.pieces, b.order, QRectF(QPointF(0, 0), b.twips), palette, images);
    return image;
}

// Where two images first differ, for the failure message.
std::string firstDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return "sizes differ";
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return "first at device pixel " + std::to_string(x) + "," + std::to_string(y) +
                       ": " + QColor(a.pixel(x, y)).name().toStdString() + " against " +
                       QColor(b.pixel(x, y)).name().toStdString();
    return "none";
}

void expectSamePixels(const QImage& direct, const QImage& cached) {
    EXPECT_TRUE(direct == cached) << firstDifference(direct, cached);
}

int roundPieces(const Board& b) {
    return int(std::count_if(b.pieces.begin(), b.pieces.end(), [](const Piece& p) {
        return p.visible && p.outline != Outline::Rectangle;
    }));
}

// Every round piece of the board moved by (dx, dy) twips.
Board shifted(Board b, float dx, float dy) {
    for (Piece& p : b.pieces)
        if (p.outline != Outline::Rectangle) {
            p.left += dx;
            p.top += dy;
        }
    return b;
}
} // namespace

// The boards as they open and Level 3 in its death flash, each painted twice through one cache:
// once filling it, once copying from it.
TEST(PieceImages, EveryBoardPaintsTheSamePixelsAsDrawingItsPieces) {
    const std::vector<std::pair<const char*, Board>> boards{
        {"Level 1", openedBoard("cmdLevel1", W::Level1)},
        {"Level 2", openedBoard("cmdLevel2", W::Level2)},
        {"Level 3", openedBoard("cmdLevel3", W::Level3)},
        {"Level 3 dying", openedBoard("cmdLevel3", W::Level3,
                                      [](Game& g) {
                                          g.type(W::Level3, u'8'); // onto a barrier
                                          g.advanceTo(g.now() + 100);
                                      })},
    };
    for (const auto& [name, board] : boards)
        for (double ratio : kRatios)
            for (QImage::Format format :
                 {QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB32}) {
                SCOPED_TRACE(std::string(name) + " at " + std::to_string(ratio) + ", format " +
                             std::to_string(int(format)));
                ASSERT_GT(roundPieces(board), 0);
                const QImage direct = paint(board, ratio, nullptr, format);
                ui::PieceImages images;
                expectSamePixels(direct, paint(board, ratio, &images, format));
                const std::size_t kept = images.entries();
                EXPECT_GT(kept, 0u) << "the round pieces went through the cache";
                expectSamePixels(direct, paint(board, ratio, &images, format));
                EXPECT_EQ(images.entries(), kept) << "the second paint only copied";
            }
}

// Level 3's round pieces moved by every whole number of twips up to a pixel, in both
// directions, all through one cache: a layer cached at one phase and copied at another would
// show here.
TEST(PieceImages, PiecesMovedByAFractionOfAPixelStillMatch) {
    const Board board = openedBoard("cmdLevel3", W::Level3);
    for (double ratio : kRatios) {
        ui::PieceImages images;
        for (int dx = 0; dx < 15; ++dx) {
            const int dy = (dx * 7) % 15;
            SCOPED_TRACE(std::to_string(ratio) + " moved by " + std::to_string(dx) + "," +
                         std::to_string(dy) + " twips");
            const Board moved = shifted(board, float(dx), float(dy));
            expectSamePixels(paint(moved, ratio, nullptr), paint(moved, ratio, &images));
        }
        // And by positions no board has, a fraction of a twip off.
        for (float off : {0.25f, 0.5f, 7.75f}) {
            SCOPED_TRACE(std::to_string(ratio) + " moved by " + std::to_string(off));
            const Board moved = shifted(board, off, -off);
            expectSamePixels(paint(moved, ratio, nullptr), paint(moved, ratio, &images));
        }
    }
}

// A circle at a thousand different phases fills a small cache over and over: it keeps to its
// budget and still paints the right pixels; a huge circle is drawn directly.
TEST(PieceImages, TheCacheKeepsToItsBudgetAndHugePiecesAreDrawnDirectly) {
    Board board{{{"circle", 100, 100, 495, 495, Outline::Circle, Color::rgb(255, 255, 0),
                  Color::rgb(255, 0, 0), true}},
                {0},
                QSizeF(1500, 1500),
                Color::rgb(0, 255, 0)};
    constexpr qsizetype kBudget = 256 * 1024; // a few circles at ratio 2
    ui::PieceImages images(kBudget);
    for (int i = 0; i < 1000; ++i) {
        board.pieces[0].left = 100 + float(i) * 0.37f;
        const QImage direct = paint(board, 2, nullptr);
        const QImage cached = paint(board, 2, &images);
        ASSERT_TRUE(direct == cached)
            << "at left " << board.pieces[0].left << ", " << firstDifference(direct, cached);
        ASSERT_LE(images.bytes(), kBudget);
    }
    EXPECT_GT(images.entries(), 1u);

    ui::PieceImages fresh;
    for (Outline shape : {Outline::Circle, Outline::RoundedRectangle}) {
        board.pieces[0] = {"huge",
                           -40000,
                           -30000,
                           100000,
                           90000,
                           shape,
                           Color::rgb(255, 255, 0),
                           Color::rgb(255, 0, 0),
                           true};
        expectSamePixels(paint(board, 2, nullptr), paint(board, 2, &fresh));
    }
    EXPECT_EQ(fresh.entries(), 0u);
}

// The level window itself paints through its cache: what it shows after the Googas have moved
// a while is what drawing its pieces directly gives, at the scale the suite runs at.
using LevelWindow = Desk;

TEST_F(LevelWindow, ShowsItsPiecesAsDrawingThemDirectly) {
    start();
    openLevel("cmdLevel3", "cmdInsane");
    advanceBy(1000);
    const WindowDesign& d = game().window(W::Level3).design();
    ASSERT_TRUE(d.controls.empty()) << "nothing but the board in the image";
    const QImage shown = window(W::Level3).grab().toImage();
    const Board board = boardOf(game(), W::Level3);
    expectSamePixels(paint(board, shown.devicePixelRatio(), nullptr, shown.format()), shown);
}

// A repaint of a few scattered boxes, at odd places and scales, leaves the image exactly as a
// whole paint makes it: the pieces under the boxes are all painted, whatever is skipped.
TEST_F(LevelWindow, RepaintingScatteredBoxesGivesTheWholeImage) {
    start();
    openLevel("cmdLevel3", "cmdInsane");
    advanceBy(700);
    const Board board = boardOf(game(), W::Level3);
    QRegion boxes;
    for (QRect r : {QRect(65, 31, 71, 37), QRect(133, 99, 33, 3), QRect(300, 200, 1, 1),
                    QRect(366, 165, 35, 70), QRect(0, 0, 5, 432), QRect(498, 400, 35, 32)})
        boxes += r;
    for (double ratio : kRatios) {
        SCOPED_TRACE(ratio);
        const QImage whole = paint(board, ratio, nullptr);
        QImage repainted = whole;
        repainted.fill(Qt::black); // anything left unpainted in the boxes shows
        QPainter painter(&repainted);
        painter.setClipRegion(QRegion(repainted.rect()) - boxes);
        painter.drawImage(QPoint(0, 0), whole);
        painter.end();
        window(W::Level3).render(&repainted, QPoint(), boxes, QWidget::DrawWindowBackground);
        expectSamePixels(whole, repainted);
    }
}

} // namespace zorvik::test
