#pragma once

#include "toolkit/piece.h"
#include "ui/twips.h"

#include <QPainter>
#include <QPalette>
#include <QSizeF>

#include <vector>

namespace zorvik::ui {

// Paints the visible pieces of `drawOrder` (front to back) onto a painter in logical pixels.
// Positions stay in twips up to the painter's transform, so nothing is rounded to pixels
// first; pieces that lie wholly outside the client area are skipped before any conversion, so
// no far-off position can overflow.
void paintPieces(QPainter& painter, const std::vector<Piece>& pieces,
                 const std::vector<int>& drawOrder, QSizeF clientTwips, const QPalette& palette);

} // namespace zorvik::ui
