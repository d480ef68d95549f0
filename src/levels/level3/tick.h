#pragma once

namespace zorvik {
class Game;
}

namespace zorvik::level3 {

// The Level 3 tick (googatmr): squad step, Googa contact, sliding-wall kill, gem pick-up, door
// reveal, door exit, in that order; no step ends the tick early.
void squadTick(Game& game);

} // namespace zorvik::level3
