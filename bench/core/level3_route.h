#pragma once

#include "toolkit/game.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace zorvik::bench {

struct TimedKey {
    std::int64_t ms;
    char16_t key;
};

// A scripted game of Level 3: the keys, at their virtual times, that take every gem and leave
// through the door without dying on the way, and the time by which the window has closed.
struct Level3Run {
    std::vector<TimedKey> keys;
    std::int64_t endMs = 0;
};

// Finds such a run from a game whose Level 3 window has just opened, by trying every step on
// copies of the game; nothing if none is found.
std::optional<Level3Run> planLevel3Run(const Game& opened);

// Plays a planned run on `game`.
void playLevel3Run(Game& game, const Level3Run& run);

} // namespace zorvik::bench
