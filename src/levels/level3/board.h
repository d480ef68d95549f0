#pragma once

#include "engine/pieces.h"
#include "levels/level3/level3.h"

#include <array>

namespace zorvik::level3 {

// Where each barrier, Googa and gem stands, index 0 first.
extern const std::array<Box, kBarriers> kBarrierBoxes;
extern const std::array<Box, kGoogas> kGoogaBoxes;
extern const std::array<Box, kGems> kGemBoxes;

} // namespace zorvik::level3
