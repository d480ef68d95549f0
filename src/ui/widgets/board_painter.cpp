#include "ui/widgets/board_painter.h"

#include "ui/widgets/colors.h"

#include <QPainterPath>

#include <algorithm>

namespace zorvik::ui {

namespace {
constexpr double kOutlineTwips = kTwipsPerPixel; // one logical pixel
constexpr double kCornerShare = 0.2;             // corner radius of rounded rectangles

// Written so that NaN and infinite positions fail the test as well.
bool overlaps(const Piece& p, const QRectF& area) {
    const double left = p.left, top = p.top;
    return left < area.right() && left + p.width > area.left() && top < area.bottom() &&
           top + p.height > area.top();
}

QPainterPath shapePath(Outline outline, const QRectF& box) {
    QPainterPath path;
    switch (outline) {
    case Outline::Rectangle:
        path.addRect(box);
        break;
    case Outline::Circle: {
        const double d = std::min(box.width(), box.height());
        path.addEllipse(QRectF(box.center().x() - d / 2, box.center().y() - d / 2, d, d));
        break;
    }
    case Outline::RoundedRectangle: {
        const double r = std::min(box.width(), box.height()) * kCornerShare;
        path.addRoundedRect(box, r, r);
        break;
    }
    }
    return path;
}

// Rectangles, most of every board, take the raster engine's rectangle fill: the same pixels
// as a path fill, at a fraction of the cost.
void fillShape(QPainter& painter, Outline outline, const QRectF& box, const QColor& color) {
    if (outline == Outline::Rectangle)
        painter.fillRect(box, color);
    else
        painter.fillPath(shapePath(outline, box), color);
}

// The outline lies inside the piece's box: the shape in the outline colour, then the same
// shape one outline width smaller in the fill colour.
void paintPiece(QPainter& painter, const Piece& p, const QPalette& palette) {
    const QRectF box(double(p.left), double(p.top), p.width, p.height);
    painter.setRenderHint(QPainter::Antialiasing, p.outline != Outline::Rectangle);
    fillShape(painter, p.outline, box, toQColor(p.border, palette));
    const QRectF inner = box.adjusted(kOutlineTwips, kOutlineTwips, -kOutlineTwips, -kOutlineTwips);
    if (inner.width() > 0 && inner.height() > 0)
        fillShape(painter, p.outline, inner, toQColor(p.fill, palette));
}
} // namespace

void paintPieces(QPainter& painter, const std::vector<Piece>& pieces,
                 const std::vector<int>& drawOrder, const QRectF& areaTwips,
                 const QPalette& palette) {
    painter.save();
    painter.scale(1.0 / kTwipsPerPixel, 1.0 / kTwipsPerPixel);
    for (auto it = drawOrder.rbegin(); it != drawOrder.rend(); ++it) {
        const Piece& p = pieces[std::size_t(*it)];
        if (p.visible && overlaps(p, areaTwips)) paintPiece(painter, p, palette);
    }
    painter.restore();
}

std::optional<QRect> pixelsCovered(const Piece& p, const QRectF& clientTwips) {
    if (!overlaps(p, clientTwips)) return std::nullopt;
    const QRectF twips = QRectF(double(p.left), double(p.top), p.width, p.height) & clientTwips;
    const QRectF pixels(twips.x() / kTwipsPerPixel, twips.y() / kTwipsPerPixel,
                        twips.width() / kTwipsPerPixel, twips.height() / kTwipsPerPixel);
    return pixels.toAlignedRect().adjusted(-1, -1, 1, 1);
}

} // namespace zorvik::ui
