#pragma once

namespace zorvik {
class Game;
}

namespace zorvik::level3 {

// The Level 3 tick (googatmr): squad move, Googa contact, sliding-wall kill, gem pick-up, door
// reveal, door exit, in that order; no part ends the tick early.
void squadTick(Game& game);

} // namespace zorvik::level3
