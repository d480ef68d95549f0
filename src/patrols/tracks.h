#pragma once

#include "patrols/patrol.h"

#include <array>

namespace zorvik::tracks {

// The waypoints of every patrol of Levels 1 and 2, waypoint 1 first.
extern const std::array<Waypoint, 24> level1Googa2;
extern const std::array<Waypoint, 14> level1Googa;
extern const std::array<Waypoint, 14> level2Googa4;
extern const std::array<Waypoint, 14> level2Googa;
extern const std::array<Waypoint, 14> level2Googa2;
extern const std::array<Waypoint, 14> level2Googa3;

} // namespace zorvik::tracks
