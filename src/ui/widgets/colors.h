#pragma once

#include "toolkit/color.h"

#include <QColor>
#include <QPalette>

namespace zorvik::ui {

// The game's colour as Qt draws it; system colours come from the palette's roles.
QColor toQColor(Color color, const QPalette& palette);

} // namespace zorvik::ui
