#pragma once

#include "toolkit/window.h"

#include <QFont>

namespace zorvik::ui {

// Maps the design's font names onto installed stand-ins. Call once, after the application
// object exists and before any window is made.
void installFontSubstitutes();

// The design's font, sized in pixels so that text fits its box at every scale.
QFont toQFont(const Font& font);

} // namespace zorvik::ui
