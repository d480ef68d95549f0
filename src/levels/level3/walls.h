#pragma once

namespace zorvik {
class ForecastBoard;
class Game;
} // namespace zorvik

namespace zorvik::level3 {

// The sliding walls' cycle (walltmr): both walls slide out one cell, pause, and slide back.
void wallTick(Game& game);
// The same move, played ahead by the forecast.
void wallMoveAhead(ForecastBoard& board);

} // namespace zorvik::level3
