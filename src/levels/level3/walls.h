#pragma once

namespace zorvik {
class Game;
}

namespace zorvik::level3 {

// The sliding walls' cycle (walltmr): both walls slide out one cell, pause, and slide back.
void wallTick(Game& game);
// Its step, on a board of engine/mover_board.h (LevelBoard in the game, ForecastBoard ahead).
template <class Board> void wallStep(Board& board);

} // namespace zorvik::level3
