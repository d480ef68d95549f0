#include "toolkit/random.h"

namespace zorvik {

float Random::next() {
    // xorshift32: full period over the non-zero states, cheap and reproducible everywhere.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The top 24 bits give every float in [0, 1) with spacing 2^-24, exactly representable.
    return float(state_ >> 8) * 0x1p-24f;
}

} // namespace zorvik
