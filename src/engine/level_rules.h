#pragma once

#include "toolkit/window.h"

#include <array>
#include <cstdint>
#include <vector>

namespace zorvik {

// The stages of one barrier index of a death tick; each level runs them in its own order.
enum class DeathStage { HideHero, Recolour, DisableWindow, OpenGameOver, SetMarker };

// What moves on a board by itself, as a player who plays by ear hears it.
enum class MoverKind : std::uint8_t { Googa, Walker, Wall };
struct Mover {
    int piece = 0;
    MoverKind kind = MoverKind::Googa;
};

// What the key handler and the death sequence of one level work on.
struct LevelRules {
    WindowId window;
    int hero = 0;
    int firstBarrier = 0;
    int scanCount = 0;        // barriers scanned after a step and recoloured by a death tick
    std::vector<int> keyGems; // gems the key handler takes, in order; none on Level 3
    int deathTimer = 0;
    std::array<DeathStage, 5> deathOrder{};
    int marker = 0; // palette entry shown by the game-over window
    // The sound reads these three to know what the player hears.
    int door = 0;
    std::vector<int> gems; // every gem of the board: a gem taken tells how many are left
    std::vector<Mover> movers;
};

} // namespace zorvik
