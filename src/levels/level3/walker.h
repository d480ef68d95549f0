#pragma once

namespace zorvik {
class ForecastBoard;
class Game;
} // namespace zorvik

namespace zorvik::level3 {

// The loop walker (googatmr2): imgGooga(5) walks a loop step by step, holding on its way down
// until it reaches its hold cell.
void walkerTick(Game& game);
// The same step, played ahead by the forecast.
void walkerStepAhead(ForecastBoard& board);

} // namespace zorvik::level3
