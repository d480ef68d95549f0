#pragma once

#include "toolkit/piece.h"
#include "ui/widgets/piece_images.h"
#include "ui/widgets/twips.h"

#include <QPainter>
#include <QPalette>
#include <QRect>
#include <QRectF>

#include <optional>
#include <vector>

namespace zorvik::ui {

// Paints the visible pieces of `drawOrder` (front to back) onto a painter in logical pixels.
// Positions stay in twips up to the painter's transform, so nothing is rounded to pixels
// first; pieces that lie wholly outside `areaTwips` (the client area, or the part of it being
// repainted) are skipped before any conversion, so no far-off position can overflow.
// Round pieces are copied from `images`, which keeps what they look like at each sub-pixel
// phase, with the same pixels as drawing them; with no images every piece is drawn directly.
void paintPieces(QPainter& painter, const std::vector<Piece>& pieces,
                 const std::vector<int>& drawOrder, const QRectF& areaTwips,
                 const QPalette& palette, PieceImages* images);

// The logical pixels a piece covers inside the client area, outline and antialiasing included;
// nothing for a piece wholly outside it.
std::optional<QRect> pixelsCovered(const Piece& piece, const QRectF& clientTwips);
// The same for the piece standing at (left, top), where it stood before a move.
std::optional<QRect> pixelsCovered(const Piece& piece, float left, float top,
                                   const QRectF& clientTwips);

} // namespace zorvik::ui
