#pragma once

#include "engine/pieces.h"
#include "levels/level1/level1.h"

#include <array>

namespace zorvik::level1 {

// Where each barrier stands, Barrier(0) first.
extern const std::array<Box, kBarriers> kBarrierBoxes;

} // namespace zorvik::level1
