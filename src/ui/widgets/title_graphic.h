#pragma once

#include <QPainter>

namespace zorvik::ui {

// The title window's graphic: the game's name in block letters on a banner, with the hero, a gem
// and the door above it. Filled polygons with black outlines, as a vector drawing. Paints it with
// its top-left corner at the painter's origin, the painter in logical pixels.
void paintTitleGraphic(QPainter& painter);

} // namespace zorvik::ui
