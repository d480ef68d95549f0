#pragma once

namespace zorvik {
class ForecastBoard;
class Game;
} // namespace zorvik

namespace zorvik::level3 {

// The sliding walls' cycle (walltmr): both walls slide out one cell, pause, and slide back.
void wallTick(Game& game);
// The same step, played ahead by the forecast.
void wallStepAhead(ForecastBoard& board);

} // namespace zorvik::level3
