#pragma once

#include <array>

namespace zorvik {
class Game;
}

namespace zorvik::level3 {

struct Cell {
    float left, top;
};

// Row s - 1 holds the cells of imgGooga(0) to imgGooga(4) after squad move s.
extern const std::array<std::array<Cell, 5>, 10> kSquadTable;

// Advances the squad counter and places the five squad Googas on that move's cells.
void squadMove(Game& game);

} // namespace zorvik::level3
