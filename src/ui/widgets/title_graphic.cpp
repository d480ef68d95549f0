/*
 * Draws a fixed picture with a QPainter from coordinates in twips, which a scale on the painter
 * turns into logical pixels. Letter outlines are kept on a small grid of their own and are scaled
 * and shifted into twips first. The shapes go through fillOutlined, which sets just the brush, so
 * the pen set at the start of paintTitleGraphic outlines them all. Later shapes cover earlier
 * ones, which is why the banner comes before its letters and the door before its knob.
 */
#include "ui/widgets/title_graphic.h"

#include "ui/widgets/twips.h"

#include <QPainterPath>
#include <QPolygonF>

#include <initializer_list>
#include <vector>

namespace zorvik::ui {

namespace {
using Points = std::initializer_list<QPointF>;

// A letter on a 100 by 140 grid: its outer outline and, for O and R, the hole in it.
struct Letter {
    std::vector<QPointF> outer;
    std::vector<QPointF> hole;
};

// The list's order is the reading order on the banner, as paintTitleGraphic takes a letter's slot
// from its index.
const std::vector<Letter>& letters() {
    static const std::vector<Letter> word{
        {{{0, 0},
          {100, 0},
          {100, 25},
          {38, 115},
          {100, 115},
          {100, 140},
          {0, 140},
          {0, 115},
          {62, 25},
          {0, 25}},
         {}},
        {{{22, 0}, {78, 0}, {100, 22}, {100, 118}, {78, 140}, {22, 140}, {0, 118}, {0, 22}},
         {{32, 26}, {68, 26}, {74, 32}, {74, 108}, {68, 114}, {32, 114}, {26, 108}, {26, 32}}},
        {{{0, 0},
          {80, 0},
          {100, 20},
          {100, 62},
          {84, 76},
          {100, 140},
          {73, 140},
          {59, 82},
          {26, 82},
          {26, 140},
          {0, 140}},
         {{26, 25}, {70, 25}, {75, 30}, {75, 52}, {70, 57}, {26, 57}}},
        {{{0, 0}, {27, 0}, {50, 102}, {73, 0}, {100, 0}, {64, 140}, {36, 140}}, {}},
        {{{20, 0},
          {80, 0},
          {80, 25},
          {63, 25},
          {63, 115},
          {80, 115},
          {80, 140},
          {20, 140},
          {20, 115},
          {37, 115},
          {37, 25},
          {20, 25}},
         {}},
        {{{0, 0},
          {26, 0},
          {26, 58},
          {70, 0},
          {100, 0},
          {48, 66},
          {100, 140},
          {69, 140},
          {26, 82},
          {26, 140},
          {0, 140}},
         {}},
    };
    return word;
}

// Where the letters go: 4.65 twips to a grid unit, 25 units apart, centred on the banner.
constexpr double kLetterScale = 4.65;
constexpr double kLetterPitch = 125;
// The first letter's top-left corner. Letters start 125 * 4.65 = 581.25 twips apart, so the sixth
// ends at 383 + 5 * 581.25 + 465 = 3754.25. That puts the word's middle near 2069, against 2070
// for the slanted banner at half height.
constexpr QPointF kWordOrigin{383, 745};

constexpr QColor kBlack{0, 0, 0};
constexpr QColor kBanner{0, 0, 128};
constexpr QColor kLetters{255, 255, 0};
constexpr QColor kHero{255, 255, 0};
constexpr QColor kGem{255, 128, 255};
constexpr QColor kDoor{255, 128, 0};
constexpr QColor kKnob{128, 64, 0};

QPolygonF polygon(Points points) {
    return QPolygonF(QList<QPointF>(points));
}

void fillOutlined(QPainter& painter, const QPainterPath& path, QColor fill) {
    painter.setBrush(fill);
    painter.drawPath(path);
}

void fillOutlined(QPainter& painter, const QPolygonF& shape, QColor fill) {
    QPainterPath path;
    path.addPolygon(shape);
    // addPolygon leaves the shape open; closing it gives the pen the last edge too.
    path.closeSubpath();
    fillOutlined(painter, path, fill);
}

QPainterPath letterPath(const Letter& letter, QPointF origin) {
    auto place = [&](const std::vector<QPointF>& points) {
        QPolygonF placed;
        for (QPointF p : points) placed << origin + p * kLetterScale;
        return placed;
    };
    QPainterPath path;
    // A letter's two outlines run the same way round, so a winding fill would fill the hole as
    // well. The odd-even rule leaves it open and the banner shows through.
    path.setFillRule(Qt::OddEvenFill);
    path.addPolygon(place(letter.outer));
    path.closeSubpath();
    if (!letter.hole.empty()) {
        path.addPolygon(place(letter.hole));
        path.closeSubpath();
    }
    return path;
}

// A regular-looking octagon standing in for the round hero.
QPolygonF octagon(QPointF centre, double radius) {
    // 0.4142 is about tan 22.5°, which makes the eight sides equal: for radius 250, k is 103.55
    // and a side about 207 twips. The radius reaches to the sides, not to the corners.
    const double k = radius * 0.4142;
    return polygon({centre + QPointF(-k, -radius), centre + QPointF(k, -radius),
                    centre + QPointF(radius, -k), centre + QPointF(radius, k),
                    centre + QPointF(k, radius), centre + QPointF(-k, radius),
                    centre + QPointF(-radius, k), centre + QPointF(-radius, -k)});
}
} // namespace

void paintTitleGraphic(QPainter& painter) {
    // restore() at the end undoes the scale, hint, pen and brush, so the caller's painter keeps
    // its state.
    painter.save();
    painter.scale(1.0 / kTwipsPerPixel, 1.0 / kTwipsPerPixel);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The width is in twips too, as the pen is scaled with the painter: 18 / 15 = 1.2 logical
    // pixels.
    QPen outline(kBlack, 18);
    outline.setJoinStyle(Qt::MiterJoin);
    painter.setPen(outline);

    fillOutlined(painter, polygon({{130, 690}, {4110, 690}, {4010, 1470}, {30, 1470}}), kBanner);
    for (std::size_t i = 0; i < letters().size(); ++i)
        fillOutlined(painter,
                     letterPath(letters()[i],
                                kWordOrigin + QPointF(double(i) * kLetterPitch * kLetterScale, 0)),
                     kLetters);

    fillOutlined(painter, octagon({420, 380}, 250), kHero);
    fillOutlined(painter, polygon({{960, 120}, {1200, 380}, {960, 640}, {720, 380}}), kGem);
    fillOutlined(painter, polygon({{3560, 110}, {3960, 110}, {3960, 650}, {3560, 650}}), kDoor);
    fillOutlined(painter, polygon({{3620, 360}, {3700, 360}, {3700, 440}, {3620, 440}}), kKnob);
    painter.restore();
}

} // namespace zorvik::ui
