#pragma once

#include "engine/patrol.h"

#include <array>

namespace zorvik::tracks {

// The waypoints of every patrol of Level 1, waypoint 1 first.
extern const std::array<Waypoint, 24> level1Googa2;
extern const std::array<Waypoint, 14> level1Googa;

} // namespace zorvik::tracks
