#pragma once

#include <array>

namespace zorvik {
class ForecastBoard;
class Game;
} // namespace zorvik

namespace zorvik::level3 {

struct Cell {
    float left, top;
};

// Row s - 1 holds the cells of imgGooga(0) to imgGooga(4) after squad step s.
extern const std::array<std::array<Cell, 5>, 10> kSquadTable;

// Advances the squad counter and places the five squad Googas on that step's cells.
void squadStep(Game& game);
// The same step, played ahead by the forecast.
void squadStepAhead(ForecastBoard& board);

} // namespace zorvik::level3
