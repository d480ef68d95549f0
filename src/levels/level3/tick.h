#pragma once

#include "toolkit/happening.h"

namespace zorvik {
class Game;
}

namespace zorvik::level3 {

// The Level 3 tick (googatmr): squad step, Googa contact, sliding-wall kill, gem pick-up, door
// reveal, door exit, in that order; no step ends the tick early.
void squadTick(Game& game);

// The cell that a sliding wall at `at` counts as standing on: the hero's cell that this tick's
// wall kill tests while its Left is one the kill tests, else the cell its left edge is on.
happened::Place wallCell(int wall, happened::Place at);

} // namespace zorvik::level3
