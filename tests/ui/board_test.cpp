// What the windows draw, read back as pixels: boards, pieces, the legend, the title graphic
// and the screen windows' controls.

#include "desk.h"
#include "engine/palette.h"
#include "levels/level1/level1.h"
#include "levels/level3/level3.h"
#include "ui/widgets/board_painter.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/fonts.h"

#include <QAbstractTextDocumentLayout>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPicture>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace zorvik::test {

namespace {
using W = WindowId;

// Colours the screen must show exactly. They are compared for equality, so the tests sample well
// inside a shape, where no edge is blended with what lies behind it.
const QColor kYellow(255, 255, 0);
const QColor kBoard(0, 255, 0);
const QColor kGem(255, 128, 255);
const QColor kDoor(255, 128, 0);
const QColor kBarrier(128, 128, 255);

// The left and top edges belong to the piece, the right and bottom ones do not: a piece at 500
// that is 495 wide holds 500 but not 995. The sums are made in double, so no float rounding moves
// an edge.
bool contains(const Piece& p, double x, double y) {
    return x >= p.left && x < double(p.left) + p.width && y >= p.top &&
           y < double(p.top) + p.height;
}

bool inPalette(const QColor& c) {
    return std::any_of(kPalette.begin(), kPalette.end(), [&](Color p) { return rgb(p) == c; });
}
} // namespace

using Board = Desk;

// Piece 0 is the hero on all the levels in kLevelButtons. The program is started anew for each, so
// no level is opened on top of another.
TEST_F(Board, TheHeroIsDrawnOnItsStartingCellOnEveryLevel) {
    for (const auto& [level, id] : kLevelButtons) {
        SCOPED_TRACE(level);
        start();
        openLevel(level);
        EXPECT_EQ(pixelAtCentre(id, piece(id, 0)), kYellow);
    }
}

TEST_F(Board, TheDoorIsDrawnOnlyOnceRevealed) {
    start();
    openLevel("cmdLevel3");
    // A reference into the running game, so door.visible below tells the state after the tick, not
    // the one at the opening.
    const Piece& door = piece(W::Level3, level3::door);
    EXPECT_EQ(pixelAtCentre(W::Level3, door), kBarrier) << "the barrier under the hidden door";
    typeDigit('2'); // onto imgGem(18); the next Level 3 tick takes it and shows the door
    // The step alone does not take the gem on this level: the tick must run before the door can be
    // seen.
    advanceBy(250);
    ASSERT_TRUE(door.visible);
    EXPECT_EQ(pixelAtCentre(W::Level3, door), kDoor);
}

TEST_F(Board, ATakenGemIsNoLongerDrawn) {
    start();
    openLevel("cmdLevel1");
    const Piece& gem = piece(W::Level1, level1::gem1);
    EXPECT_EQ(pixelAtCentre(W::Level1, gem), kGem);
    // The hero has to leave the gem's cell again, or his own yellow would cover the bare board
    // that is looked for. No time passes in between: on Level 1 the gem is gone with the step
    // itself.
    typeDigit('2'); // onto the gem, then back
    typeDigit('8');
    ASSERT_FALSE(gem.visible);
    EXPECT_EQ(pixelAtCentre(W::Level1, gem), kBoard);
}

TEST_F(Board, ADeathTickShowsTheBarriersInPaletteColoursAndHidesTheHero) {
    start();
    openLevel("cmdLevel1");
    // A step up from the start is deadly on Level 1, and the 100 ms that follow bring the death
    // tick, which recolours the barriers.
    typeDigit('8');
    advanceBy(100);
    const auto& pieces = game().window(W::Level1).live().pieces;
    int checked = 0;
    // The count below takes in the barrier itself, so 1 means it stands alone at its centre. At 0
    // it is hidden, and at 2 or more another piece may be painted over it; both are passed over.
    for (int i = 0; i < level1::kBarriers; ++i) {
        const Piece& b = pieces[std::size_t(level1::firstBarrier + i)];
        const double x = double(b.left) + b.width / 2.0, y = double(b.top) + b.height / 2.0;
        // Only where nothing else covers the barrier does its own colour show.
        if (std::count_if(pieces.begin(), pieces.end(),
                          [&](const Piece& p) { return p.visible && contains(p, x, y); }) != 1)
            continue;
        SCOPED_TRACE(b.name);
        // The fill must be a palette colour first, and then the pixel must match that fill. The
        // first tells what the game chose, the second that the window drew it.
        ASSERT_TRUE(inPalette(rgb(b.fill)));
        EXPECT_EQ(pixel(W::Level1, x, y), rgb(b.fill));
        ++checked;
    }
    // Keeps the loop from passing on barriers it skipped: more than 60 must really have been
    // compared.
    EXPECT_GT(checked, 60);
    const Piece& hero = piece(W::Level1, level1::hero);
    EXPECT_NE(pixelAtCentre(W::Level1, hero), kYellow);
}

// The marker is an index into kPalette: after a death on Level 2, for one, the window's background
// has to be kPalette[6].
TEST_F(Board, TheGameOverBackgroundIsTheDeadLevelsMarker) {
    struct Case {
        const char* level;
        char deadlyStep;
        int marker;
    };
    // The deadly first step differs by level: up on Levels 1 and 3, to the left on Level 2. In all
    // three the game-over window is up within 100 ms of it.
    for (const Case& c :
         {Case{"cmdLevel1", '8', 5}, Case{"cmdLevel2", '4', 6}, Case{"cmdLevel3", '8', 8}}) {
        SCOPED_TRACE(c.level);
        start();
        openLevel(c.level);
        typeDigit(c.deadlyStep);
        advanceBy(100);
        ASSERT_TRUE(onScreen(W::GameOver));
        EXPECT_EQ(pixel(W::GameOver, 150, 150), rgb(kPalette[std::size_t(c.marker)]));
    }
}

TEST_F(Board, TheLegendShowsItsFiveSamplePieces) {
    start();
    click(W::Title, "cmdStart");
    // In the order in which the select window keeps its pieces, since names and colours are
    // compared index by index.
    const std::vector<std::pair<const char*, QColor>> samples{
        {"imgZor", kYellow}, {"imgGooga2", QColor(64, 64, 64)}, {"imgGem7", kGem},
        {"imgDoor", kDoor},  {"Barrier(24)", kBarrier},
    };
    const auto& pieces = game().window(W::Select).live().pieces;
    // Stops the test here if the counts differ, because the loop below indexes the pieces by the
    // samples' count.
    ASSERT_EQ(pieces.size(), samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        SCOPED_TRACE(samples[i].first);
        EXPECT_EQ(pieces[i].name, samples[i].first);
        EXPECT_EQ(pixelAtCentre(W::Select, pieces[i]), samples[i].second);
    }
}

TEST_F(Board, PiecesFarOffTheBoardAreSkippedAndPiecesPartlyOnItAreDrawn) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    for (float far :
         {1e9f, -1e9f, 5e7f, 3e38f, -3e38f, inf, -inf, std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(far);
        // The level is opened on a bare game, without windows, so that pieces can be put out of
        // place before anything is drawn. start() then takes the game over and shows it as it
        // stands.
        Game g = startProgram();
        g.click(W::Title, "cmdStart");
        g.click(W::Select, "cmdEasy");
        g.click(W::Select, "cmdLevel3");
        Piece& walker = g.piece(W::Level3, level3::firstGooga + 5);
        // A copy, not a reference: the walker's old cell has to be known after its top has been
        // changed, as that is where the bare board must show.
        const Piece before = walker;
        walker.top = far;
        // The wall is off in both directions at once, with opposite signs, so that neither a huge
        // value nor its negative may upset the drawing. For NaN both are NaN, and comparisons with
        // it are false.
        g.piece(W::Level3, level3::wall1).left = far;
        g.piece(W::Level3, level3::wall1).top = -far;
        Piece& hero = g.piece(W::Level3, level3::hero);
        // The hero's box starts at -250, so the point at x = 100 lies in the half that is on the
        // board, and y = 1250 is about his middle. He must be drawn there although his left edge
        // is outside.
        hero.left = -250; // half off the left edge, over Barrier(6)
        hero.top = 1000;
        start(std::move(g));
        EXPECT_EQ(pixelAtCentre(W::Level3, before), kBoard) << "the walker has left its cell";
        EXPECT_EQ(pixel(W::Level3, 100, 1250), kYellow) << "the hero's right half shows";
    }
}

// Nothing far off reaches the painter, where a huge coordinate could overflow on its way to
// device pixels.
TEST(BoardPainter, PiecesWhollyOffTheBoardNeverReachThePainter) {
    // The one piece on the board, from 500 to 995 twips both ways. The loop adds 30 more: five
    // distances, three outlines, and one axis off at a time.
    std::vector<Piece> pieces{{"on", 500, 500, 495, 495, Outline::Circle, Color::rgb(255, 255, 0),
                               Color::rgb(255, 0, 0), true}};
    for (float far : {1e9f, -1e9f, 5e7f, -5e7f, 3e38f})
        for (Outline shape : {Outline::Rectangle, Outline::Circle, Outline::RoundedRectangle}) {
            pieces.push_back(
                {"far", far, 500, 495, 495, shape, Color::rgb(0, 0, 0), Color::rgb(0, 0, 0), true});
            pieces.push_back(
                {"far", 500, far, 495, 495, shape, Color::rgb(0, 0, 0), Color::rgb(0, 0, 0), true});
        }
    // Painting goes by a list of indices. Here it is simply 0, 1, 2 and so on, which puts all the
    // far pieces in it, so leaving them out is up to paintPieces.
    std::vector<int> order(pieces.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = int(i);
    // A QPicture records what is drawn and has no edge that would clip it, so a far piece that got
    // through would stretch the bounding box.
    QPicture recording;
    QPainter painter(&recording);
    ui::paintPieces(painter, pieces, order, QRectF(0, 0, 1500, 1500), QPalette(), nullptr);
    // The recording is complete once the painter has ended, so this must come before the bounding
    // box is read.
    painter.end();
    // The board's 1500 twips are 100 pixels, at 15 twips to the pixel. The piece on it runs from
    // about pixel 33 to 66, well inside.
    EXPECT_TRUE(QRect(0, 0, 100, 100).contains(recording.boundingRect())) << "only the piece on it";
    // Something must have been drawn, so a painter that skipped the near piece along with the far
    // ones would fail.
    EXPECT_FALSE(recording.boundingRect().isEmpty());
}

TEST_F(Board, TheTitleWindowShowsItsTitleGraphicUnderATransparentCreditLabel) {
    start();
    const QColor banner(0, 0, 128);
    // The same colour is asked for beside the credit label and inside its box: a label that filled
    // its background would hide the banner at the second point. The third point is off the banner
    // altogether.
    EXPECT_EQ(pixel(W::Title, 250, 1100), banner);
    EXPECT_EQ(pixel(W::Title, 3000, 720), banner) << "inside the credit label's box";
    EXPECT_EQ(pixel(W::Title, 5000, 2000), QColor(255, 192, 128)) << "the window's background";
}

// Every control of the three screen windows where its design puts it, buttons flat in their
// own colour, texts as they stand.
TEST_F(Board, ScreenControlsStandWhereTheDesignPutsThem) {
    start();
    click(W::Title, "cmdStart");
    click(W::Select, "cmdModerate");
    const Game& g = game();
    // A copy of the game as it stands after the difficulty was chosen. It plays on to a death by
    // itself, while the windows on screen go on showing the first game.
    Game dead = g; // a game-over window to look at, beside the title and select windows
    dead.click(W::Select, "cmdLevel1");
    dead.type(W::Level1, u'8');
    dead.advanceTo(dead.now() + 100);
    for (W id : {W::Title, W::Select}) {
        const WindowDesign& d = g.window(id).design();
        for (std::size_t i = 0; i < d.controls.size(); ++i) {
            const ControlDesign& c = d.controls[i];
            SCOPED_TRACE(c.name.data());
            // Controls are looked up by their index in the design, so widget and design entry go
            // together without a search by name.
            QWidget* w = window(id).control(int(i));
            // Position and size are each converted from twips by themselves, as the window must do
            // too: rounding the right edge instead of the width could differ by a pixel.
            EXPECT_EQ(w->geometry(),
                      QRect(ui::twipsToPixels(c.left), ui::twipsToPixels(c.top),
                            ui::twipsToPixels(c.width), ui::twipsToPixels(c.height)));
            // Asks whether the control would show if its window did, so the answer does not hang
            // on the window itself being open.
            EXPECT_TRUE(w->isVisibleTo(&window(id)));
            if (c.kind == ControlKind::Button) {
                // 90 twips in from the left edge and halfway down: past the button's frame, and
                // left of a centred caption, so the sample is the plain fill.
                EXPECT_EQ(pixel(id, c.left + 90, c.top + c.height / 2.0), rgb(c.back));
            }
        }
    }
    // From here the desk runs the dead game. The design is asked for anew through game(), as `g`
    // was bound to the game shown before.
    start(std::move(dead));
    const WindowDesign& over = game().window(W::GameOver).design();
    for (const ControlDesign& c : over.controls) {
        SCOPED_TRACE(c.name.data());
        if (c.kind == ControlKind::Button) {
            EXPECT_EQ(pixel(W::GameOver, c.left + 90, c.top + c.height / 2.0), rgb(c.back));
        }
    }
}

// Captions stand on one line inside their control, and the text boxes show every line whole,
// with the stand-in fonts at their pixel sizes.
TEST_F(Board, EveryTextFitsItsControl) {
    // Checks the controls of one window in the game as it is at the call, so it must be called
    // while that window is up.
    auto check = [&](W id) {
        const WindowDesign& d = game().window(id).design();
        for (std::size_t i = 0; i < d.controls.size(); ++i) {
            const ControlDesign& c = d.controls[i];
            const QWidget& w = *window(id).control(int(i));
            const QFontMetricsF metrics(w.font());
            const QStringList lines = ui::widgetText(c.text).split('\n');
            SCOPED_TRACE(c.name.data());
            if (c.kind == ControlKind::TextBox) {
                const auto* box = qobject_cast<const QPlainTextEdit*>(&w);
                if (!box) continue; // the single-line echo text is far shorter than its box
                // Each line of the text is one block; none may wrap, and all must show.
                const QTextDocument& doc = *box->document();
                ASSERT_EQ(doc.blockCount(), lines.size());
                double bottom = doc.documentMargin();
                for (QTextBlock b = doc.begin(); b != doc.end(); b = b.next()) {
                    EXPECT_EQ(b.layout()->lineCount(), 1) << "line " << b.blockNumber() + 1;
                    if (!b.text().isEmpty())
                        bottom += doc.documentLayout()->blockBoundingRect(b).height();
                }
                EXPECT_LE(bottom, box->viewport()->height());
                continue;
            }
            // A caption has to be a single line, as what follows measures lines[0] alone.
            ASSERT_EQ(lines.size(), 1);
            // A button loses 4 pixels of its width to the frame and half of that, 2 pixels, at the
            // bottom. Labels have no frame and may use their whole box.
            const double frame = c.kind == ControlKind::Button ? 4 : 0;
            EXPECT_LE(metrics.horizontalAdvance(lines[0]), w.width() - frame);
            // The baseline is one ascent below the top, and the tight rectangle is measured from
            // the baseline with y going down. The sum is thus the lowest ink: a caption with a "g"
            // or "y" reaches further down than one without.
            EXPECT_LE(metrics.ascent() + metrics.tightBoundingRect(lines[0]).bottom(),
                      w.height() - frame / 2)
                << "the ink stays inside the box";
        }
    };
    start();
    check(W::Title);
    click(W::Title, "cmdStart");
    click(W::Select, "cmdModerate");
    check(W::Select);
    click(W::Select, "cmdLevel1");
    // The game-over window appears only after a death, so the test plays one: a deadly step up,
    // then the 100 ms to the death tick.
    typeDigit('8');
    advanceBy(100);
    check(W::GameOver);
}

TEST_F(Board, TextBoxesHoldTheirTextsExactlyAndTakeNoInput) {
    start();
    click(W::Title, "cmdStart");
    // The edit box gives its text with plain "\n" line ends, the game keeps "\r\n", so the ends
    // are turned back before the two are compared to the character.
    auto crlf = [](QString s) { return s.replace("\n", "\r\n"); };
    const auto& live = game().window(W::Select).live();
    const WindowDesign& d = game().window(W::Select).design();
    for (const char* name : {"Text1", "Text2"}) {
        SCOPED_TRACE(name);
        auto* box = qobject_cast<QPlainTextEdit*>(&control(W::Select, name));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(crlf(box->toPlainText()).toStdString(),
                  live.controls[std::size_t(d.controlIndex(name))].text);
        EXPECT_FALSE(box->isEnabled());
    }
    // The echo box is a single-line field, so it needs a cast of its own. It starts empty and
    // takes its text from the difficulty button clicked; the same widget is read before and after.
    auto* echo = qobject_cast<QLineEdit*>(&control(W::Select, "txt1"));
    ASSERT_NE(echo, nullptr);
    EXPECT_EQ(echo->text(), "");
    click(W::Select, "cmdInsane");
    EXPECT_EQ(echo->text(), "insane!");
    EXPECT_FALSE(echo->isEnabled());
}

TEST_F(Board, TextBoxesAreFilledWithTheirDesignColour) {
    start();
    click(W::Title, "cmdStart");
    click(W::Select, "cmdInsane"); // txt1 with its text
    const WindowDesign& d = game().window(W::Select).design();
    // One picture serves all three boxes. It is in device pixels, while the widgets' geometry is
    // in logical ones.
    const QImage shot = window(W::Select).grab().toImage();
    for (const char* name : {"Text1", "Text2", "txt1"}) {
        SCOPED_TRACE(name);
        const ControlDesign& box = d.controls[std::size_t(d.controlIndex(name))];
        // The design colour is resolved through the application's palette, the same way for the
        // expected value whatever the desktop's colours are.
        const QColor expected = ui::toQColor(box.back, QApplication::palette());
        ASSERT_NE(expected, rgb(d.background)) << "a see-through box would pass";
        // Corners clear of the text and of the frame.
        const QRect r = control(W::Select, name).geometry().adjusted(4, 4, -5, -5);
        for (QPoint p : {r.topRight(), r.bottomRight(), r.bottomLeft()}) {
            // On a screen with ratio 2, the logical point (10, 20) is read from the picture at
            // (20, 40).
            const double ratio = shot.devicePixelRatio();
            EXPECT_EQ(shot.pixelColor(int(p.x() * ratio), int(p.y() * ratio)), expected)
                << "at " << p.x() << "," << p.y();
        }
    }
}

TEST_F(Board, DesignFontsComeOutInTheirInstalledStandIns) {
    struct Case {
        Font font;
        const char* family;
        int pixels;
    };
    // Design sizes are points and come out as pixels at 96 to the inch, which is size * 96 / 72:
    // 8.25 gives 11, 15.75 gives 21 and 12 gives 16.
    for (const Case& c : {Case{{"MS Sans Serif", 8.25, false, false}, "Liberation Sans", 11},
                          Case{{"Arial Black", 8.25, true, true}, "Lato Black", 11},
                          Case{{"AGaramond", 15.75, true, false}, "EB Garamond", 21},
                          Case{{"Myriad Roman", 12, true, true}, "Open Sans", 16}}) {
        SCOPED_TRACE(c.font.family.data());
        const QFontInfo info(ui::toQFont(c.font));
        EXPECT_EQ(info.family(), c.family);
        EXPECT_EQ(info.pixelSize(), c.pixels);
        EXPECT_EQ(info.italic(), c.font.italic);
    }
}

} // namespace zorvik::test
