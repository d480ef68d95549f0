#pragma once

// The whole game planned for a player who plays by ear: each level's route, solved after a wait
// of the player's choosing, and every tick of the level with what it makes heard, so that the
// player can find the ticks it hears in its plan and time its keys from them.

#include "engine/level_rules.h"
#include "proof/solver.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zorvik::proof {

// A mover that moved at a tick, where it went as the hero hears it: cells right and down of
// the hero.
struct HeardMover {
    MoverKind kind;
    int ordinal; // which of its kind, in the level's order of movers
    float dx, dy;
};

struct HeardTick {
    std::int64_t time;
    std::vector<HeardMover> movers;
    std::vector<std::string_view> events;    // "gem", "door", "death", "finished"
    std::vector<std::string_view> keyEvents; // "gem", "door": sounded by the keys before it
};

struct EarLevel {
    const LevelGoal* goal;
    std::int64_t opened; // the level window opened: its timers start here
    std::int64_t start;  // no key before this
    Route route;
    std::vector<HeardTick> ticks; // from the opening to the winning tick
};

struct EarPlan {
    std::vector<EarLevel> levels; // the levels won, in order
    std::string failure;          // why the next level was not won; empty if all were
};

// From program start (the select window's clicks at time 0) through Levels 1 to 3 at
// `difficulty`; level i waits `waits[i]` ms after its opening before its route may start.
EarPlan planByEar(std::string_view difficulty, const std::array<std::int64_t, 3>& waits,
                  const SolveOptions& options);

} // namespace zorvik::proof
