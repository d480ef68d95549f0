#pragma once

#include "engine/patrol.h"

#include <array>

namespace zorvik::level2 {

// The waypoints of every patrol of Level 2, waypoint 1 first.
extern const std::array<Waypoint, 14> kGooga4Track;
extern const std::array<Waypoint, 14> kGooga1Track;
extern const std::array<Waypoint, 14> kGooga2Track;
extern const std::array<Waypoint, 14> kGooga3Track;

} // namespace zorvik::level2
