#pragma once

#include "engine/pieces.h"
#include "levels/level2/level2.h"

#include <array>

namespace zorvik::level2 {

// Where each barrier stands, Barrier(0) first.
extern const std::array<Box, kBarriers> kBarrierBoxes;

} // namespace zorvik::level2
