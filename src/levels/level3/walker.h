#pragma once

namespace zorvik {
class Game;
}

namespace zorvik::level3 {

// The loop walker (googatmr2): imgGooga(5) walks a loop cell by cell, holding on its way down
// until it reaches its hold cell.
void walkerTick(Game& game);

} // namespace zorvik::level3
