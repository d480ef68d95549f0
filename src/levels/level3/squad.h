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

// Row s - 1 holds the cells of imgGooga(0) to imgGooga(4) after squad move s.
extern const std::array<std::array<Cell, 5>, 10> kSquadTable;

// Advances the squad counter and places the five squad Googas on that move's cells.
void squadMove(Game& game);
// The same move, played ahead by the forecast.
void squadMoveAhead(ForecastBoard& board);

} // namespace zorvik::level3
