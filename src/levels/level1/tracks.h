#pragma once

#include "engine/patrol.h"

#include <array>

namespace zorvik::level1 {

// The waypoints of every patrol of Level 1, waypoint 1 first.
extern const std::array<Waypoint, 24> kGooga2Track;
extern const std::array<Waypoint, 14> kGooga1Track;

} // namespace zorvik::level1
