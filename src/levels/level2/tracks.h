#pragma once

#include "engine/patrol.h"

#include <array>

namespace zorvik::tracks {

// The waypoints of every patrol of Level 2, waypoint 1 first.
extern const std::array<Waypoint, 14> level2Googa4;
extern const std::array<Waypoint, 14> level2Googa;
extern const std::array<Waypoint, 14> level2Googa2;
extern const std::array<Waypoint, 14> level2Googa3;

} // namespace zorvik::tracks
