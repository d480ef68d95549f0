#pragma once

#include <array>

namespace zorvik::level3 {

struct Cell {
    float left, top;
};

// Row s - 1 holds the cells of imgGooga(0) to imgGooga(4) after squad step s.
extern const std::array<std::array<Cell, 5>, 10> kSquadTable;

// Advances the squad counter and places the five squad Googas on that step's cells, on a board
// of engine/mover_board.h (LevelBoard in the game, ForecastBoard ahead of it).
template <class Board> void squadStep(Board& board);

} // namespace zorvik::level3
