#pragma once

#include <cstdint>

namespace zorvik {

// The game's one random source: uniform on [0, 1) as a 32-bit float. It starts from the same
// state in every run and is never reseeded, so the first death of a run always flashes the
// same colours.
class Random {
public:
    float next();

private:
    std::uint32_t state_ = 0x2545F491u;
};

} // namespace zorvik
