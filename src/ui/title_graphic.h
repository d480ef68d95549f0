#pragma once

#include <QPainter>
#include <QSizeF>

namespace zorvik::ui {

// The title window's picture, in twips: the game's name in block letters on a banner, with the
// hero, a gem and the door above it. Filled polygons with black outlines, as a vector drawing.
inline constexpr QSizeF kTitleGraphicTwips{4137, 1497};

// Paints it with its top-left corner at the painter's origin, the painter in logical pixels.
void paintTitleGraphic(QPainter& painter);

} // namespace zorvik::ui
