#pragma once

#include <cmath>

namespace zorvik::ui {

// The game measures in twips; Qt in logical pixels, 15 twips each at 96 dots per inch. Qt's
// high-DPI scaling takes it from there to device pixels.
inline constexpr double kTwipsPerPixel = 15.0;

inline int twipsToPixels(int twips) {
    return int(std::lround(twips / kTwipsPerPixel));
}

} // namespace zorvik::ui
