#pragma once

#include "toolkit/window.h"

#include <array>
#include <cstdint>
#include <vector>

namespace zorvik {

// The stages of one barrier index of a death tick; each level runs them in its own order.
enum class DeathStage { HideHero, Recolour, DisableWindow, OpenGameOver, SetMarker };

// What the key handler and the death sequence of one level work on.
struct LevelRules {
    WindowId window;
    int hero = 0;
    int firstBarrier = 0;
    int scanCount = 0;        // barriers scanned after a step and recoloured by a death tick
    std::vector<int> keyGems; // gems the key handler takes, in order; none on Level 3
    int deathTimer = 0;
    std::array<DeathStage, 5> deathOrder{};
    int marker = 0;        // palette entry shown by the game-over window
    int door = 0;          // read by the proof tools' plan of what a player hears
    std::vector<int> gems; // every gem of the board: a gem taken tells how many are left
};

} // namespace zorvik
