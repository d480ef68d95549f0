#include "ui/widgets/board_painter.h"

#include "ui/widgets/colors.h"

#include <QPaintEngine>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace zorvik::ui {

namespace {
constexpr double kOutlineTwips = kTwipsPerPixel; // one logical pixel
constexpr double kCornerShare = 0.2;             // corner radius of rounded rectangles
// Round pieces larger than this on the device are drawn directly: a board's are a cell wide,
// and a cache of huge images would cost more memory than their drawing costs time.
constexpr double kMaxCachedSide = 256;
// Device pixels of transparent margin round a cached layer, so rounding never cuts an edge.
constexpr int kLayerMargin = 1;

// Written so that NaN and infinite positions fail the test as well.
bool overlaps(double left, double top, const Piece& p, const QRectF& area) {
    return left < area.right() && left + p.width > area.left() && top < area.bottom() &&
           top + p.height > area.top();
}
bool overlaps(const Piece& p, const QRectF& area) {
    return overlaps(p.left, p.top, p, area);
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

QRectF innerBox(const QRectF& box) {
    return box.adjusted(kOutlineTwips, kOutlineTwips, -kOutlineTwips, -kOutlineTwips);
}

// The outline lies inside the piece's box: the shape in the outline colour, then the same
// shape one outline width smaller in the fill colour.
void paintPiece(QPainter& painter, const Piece& p, const QPalette& palette) {
    const QRectF box(double(p.left), double(p.top), p.width, p.height);
    painter.setRenderHint(QPainter::Antialiasing, p.outline != Outline::Rectangle);
    fillShape(painter, p.outline, box, toQColor(p.border, palette));
    const QRectF inner = innerBox(box);
    if (inner.width() > 0 && inner.height() > 0)
        fillShape(painter, p.outline, inner, toQColor(p.fill, palette));
}

// One layer of a round piece, drawn the way paintPiece fills it, with the piece's box at the
// key's phase inside the image's first pixel past the margin.
QImage drawLayer(const PieceImageKey& key, const QSize& size, const QRectF& shape, QRgb color) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(QTransform(key.scaleX, 0, 0, key.scaleY, key.phaseX + kLayerMargin,
                                    key.phaseY + kLayerMargin));
    fillShape(painter, key.outline, shape, QColor::fromRgba(color));
    return image;
}

PieceLayers drawLayers(const PieceImageKey& key) {
    const QSize size(int(std::ceil(key.phaseX + key.width * key.scaleX)) + 2 * kLayerMargin,
                     int(std::ceil(key.phaseY + key.height * key.scaleY)) + 2 * kLayerMargin);
    const QRectF box(0, 0, key.width, key.height);
    const QRectF inner = innerBox(box);
    return {drawLayer(key, size, box, key.border), inner.width() > 0 && inner.height() > 0
                                                       ? drawLayer(key, size, inner, key.fill)
                                                       : QImage()};
}

// Copies a round piece's cached layers where paintPiece would fill its shapes, or says it
// cannot: the cache holds pixels for a raster device under a plain scale, not for a rotated
// painter, a recording or a piece too large to keep.
bool paintCachedPiece(QPainter& painter, const Piece& p, const QPalette& palette,
                      PieceImages& images) {
    const QTransform toDevice = painter.deviceTransform(); // the world's transform included
    if (toDevice.type() > QTransform::TxScale || toDevice.m11() <= 0 || toDevice.m22() <= 0 ||
        painter.paintEngine()->type() != QPaintEngine::Raster)
        return false;
    if (p.width * toDevice.m11() > kMaxCachedSide || p.height * toDevice.m22() > kMaxCachedSide)
        return false;
    const QPointF origin = toDevice.map(QPointF(double(p.left), double(p.top)));
    const QPointF pixel(std::floor(origin.x()), std::floor(origin.y()));
    const PieceImageKey key{p.outline,
                            p.width,
                            p.height,
                            toQColor(p.border, palette).rgba(),
                            toQColor(p.fill, palette).rgba(),
                            toDevice.m11(),
                            toDevice.m22(),
                            origin.x() - pixel.x(),
                            origin.y() - pixel.y()};
    const PieceLayers* layers = images.find(key);
    if (!layers) layers = &images.insert(key, drawLayers(key));
    // Copied pixel for pixel: the painter maps straight to device pixels meanwhile.
    const QTransform world = painter.worldTransform();
    painter.setWorldTransform(toDevice.inverted() * world);
    const QPointF at = pixel - QPointF(kLayerMargin, kLayerMargin);
    painter.drawImage(at, layers->border);
    if (!layers->fill.isNull()) painter.drawImage(at, layers->fill);
    painter.setWorldTransform(world);
    return true;
}
} // namespace

void paintPieces(QPainter& painter, const std::vector<Piece>& pieces,
                 const std::vector<int>& drawOrder, const QRectF& areaTwips,
                 const QPalette& palette, PieceImages* images) {
    painter.save();
    painter.scale(1.0 / kTwipsPerPixel, 1.0 / kTwipsPerPixel);
    // The device pixels a window's repaint covers, when the painter has them: a few boxes
    // scattered over the board, with most pieces lying between them and needing no work.
    const QRegion painted = painter.paintEngine()->systemClip();
    const QTransform toDevice = painter.deviceTransform();
    const auto outsidePainted = [&](const Piece& p) {
        const QRectF box(double(p.left), double(p.top), p.width, p.height);
        return !painted.isEmpty() &&
               !painted.intersects(toDevice.mapRect(box).toAlignedRect().adjusted(-1, -1, 1, 1));
    };
    for (auto it = drawOrder.rbegin(); it != drawOrder.rend(); ++it) {
        const Piece& p = pieces[std::size_t(*it)];
        if (!p.visible || !overlaps(p, areaTwips) || outsidePainted(p)) continue;
        const bool cached = images && p.outline != Outline::Rectangle &&
                            paintCachedPiece(painter, p, palette, *images);
        if (!cached) paintPiece(painter, p, palette);
    }
    painter.restore();
}

std::optional<QRect> pixelsCovered(const Piece& p, const QRectF& clientTwips) {
    return pixelsCovered(p, p.left, p.top, clientTwips);
}

std::optional<QRect> pixelsCovered(const Piece& p, float left, float top,
                                   const QRectF& clientTwips) {
    if (!overlaps(left, top, p, clientTwips)) return std::nullopt;
    const QRectF twips = QRectF(double(left), double(top), p.width, p.height) & clientTwips;
    const QRectF pixels(twips.x() / kTwipsPerPixel, twips.y() / kTwipsPerPixel,
                        twips.width() / kTwipsPerPixel, twips.height() / kTwipsPerPixel);
    return pixels.toAlignedRect().adjusted(-1, -1, 1, 1);
}

} // namespace zorvik::ui
