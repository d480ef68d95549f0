#pragma once

namespace zorvik {
class Game;
}

namespace zorvik::level3 {

// The loop walker (googatmr2): imgGooga(5) walks a loop step by step, holding on its way down
// until it reaches its hold cell.
void walkerTick(Game& game);
// Its step, on a board of engine/mover_board.h (LevelBoard in the game, ForecastBoard ahead).
template <class Board> void walkerStep(Board& board);

} // namespace zorvik::level3
