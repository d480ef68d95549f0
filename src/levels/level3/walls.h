#pragma once

namespace zorvik {
class Game;
}

namespace zorvik::level3 {

// The sliding walls' cycle (walltmr): both walls slide out one cell, pause, and slide back.
void wallTick(Game& game);

} // namespace zorvik::level3
