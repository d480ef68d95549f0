#pragma once

namespace zorvik {
class ForecastBoard;
class Game;
} // namespace zorvik

namespace zorvik::level3 {

// The loop walker (googatmr2): imgGooga(5) walks a loop cell by cell, holding on its way down
// until it reaches its hold cell.
void walkerTick(Game& game);
// The same move, played ahead by the forecast.
void walkerMoveAhead(ForecastBoard& board);

} // namespace zorvik::level3
