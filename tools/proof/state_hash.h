#pragma once

#include "toolkit/game.h"

#include <cstdint>

namespace zorvik::proof {

// A hash of what decides how a level goes on from here: the clock, every window's state and
// counters, and of each open window its pieces' positions and visibility and its timers'
// intervals and running flags. Colours, texts and the random source are left out: no key
// changes them, only a death does, and the search follows no branch past a death.
std::uint64_t stateHash(const Game& game);

} // namespace zorvik::proof
