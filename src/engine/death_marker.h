#pragma once

#include "toolkit/window.h"

#include <array>

namespace zorvik {

class Game;

// After a death the game-over window's background shows a palette entry that says which level
// died; RETRY reads it back to know which level to restart.
struct DeathMarker {
    WindowId level;
    int paletteEntry;
};
inline constexpr std::array<DeathMarker, 3> kDeathMarkers{{
    {WindowId::Level1, 5},
    {WindowId::Level2, 6},
    {WindowId::Level3, 8},
}};

constexpr int deathMarkerOf(WindowId level) {
    for (const DeathMarker& m : kDeathMarkers)
        if (m.level == level) return m.paletteEntry;
    return -1;
}

void setDeathMarker(Game& game, int paletteEntry);
// Reads the background anew; on a closed game-over window that re-creates it, hidden, with its
// design colour.
bool showsDeathMarker(Game& game, const DeathMarker& marker);

} // namespace zorvik
