#include "levels/level2/tracks.h"

namespace zorvik::level2 {

// clang-format off
// imgGooga4 of Level 2, from (7500, 1500).
const std::array<Waypoint, 14> kGooga4Track{{
    {7000, 1500}, {6500, 1500}, {6500, 2000}, {6500, 2500}, {6500, 3000}, {6500, 3500},
    {6500, 4000}, {7000, 4000}, {7500, 4000}, {7500, 3500}, {7500, 3000}, {7500, 2500},
    {7500, 2000}, {7500, 1500},
}};

// imgGooga of Level 2, from (500, 4000).
const std::array<Waypoint, 14> kGooga1Track{{
    {500, 3500}, {500, 3000}, {500, 2500}, {500, 2000}, {500, 1500}, {1000, 1500}, {1500, 1500},
    {1500, 2000}, {1500, 2500}, {1500, 3000}, {1500, 3500}, {1500, 4000}, {1000, 4000},
    {500, 4000},
}};

// imgGooga2 of Level 2: its first waypoint is its starting cell (1500, 1500).
const std::array<Waypoint, 14> kGooga2Track{{
    {1500, 1500}, {1500, 2000}, {1500, 2500}, {1500, 3000}, {1500, 3500}, {1500, 4000},
    {2000, 4000}, {2500, 4000}, {2500, 3500}, {2500, 3000}, {2500, 2500}, {2500, 2000},
    {2500, 1500}, {2000, 1500},
}};

// imgGooga3 of Level 2: two cells in from (6500, 3000), then a ring of twelve; waypoint 14 is
// waypoint 2 again, after which the counter goes back to 2.
const std::array<Waypoint, 14> kGooga3Track{{
    {6000, 3000}, {5500, 3000}, {5000, 3000}, {4500, 3000}, {4500, 2500}, {4500, 2000},
    {4500, 1500}, {4500, 1000}, {5000, 1000}, {5500, 1000}, {5500, 1500}, {5500, 2000},
    {5500, 2500}, {5500, 3000},
}};
// clang-format on

} // namespace zorvik::level2
