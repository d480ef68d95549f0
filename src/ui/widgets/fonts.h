#pragma once

#include "toolkit/window.h"

#include <QFont>

namespace zorvik::ui {

// The design's font in its installed stand-in, sized in pixels so that text fits its box at
// every scale.
QFont toQFont(const Font& font);

} // namespace zorvik::ui
