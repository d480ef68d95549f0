#include "engine/palette.h"

#include <cmath>

namespace zorvik {

int paletteEntryFor(float r) {
    const double x = 15.0 * double(r);
    const double below = std::floor(x);
    const double fraction = x - below;
    int n = int(below);
    if (fraction > 0.5 || (fraction == 0.5 && n % 2 != 0)) ++n;
    return n;
}

} // namespace zorvik
