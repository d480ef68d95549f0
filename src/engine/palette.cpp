#include "engine/palette.h"

#include <cmath>

namespace zorvik {

int roundHalfToEven(double x) {
    const double below = std::floor(x);
    const double fraction = x - below;
    const int n = int(below);
    // Free of branches: on random draws no branch predictor can guess the way, and a death tick
    // rounds 120 of them.
    return n + int((fraction > 0.5) | ((fraction == 0.5) & (n % 2 != 0)));
}

// A float times 15 needs at most 28 significant bits, so the product in double is exact.
int paletteEntryFor(float r) {
    return roundHalfToEven(15.0 * double(r));
}

} // namespace zorvik
