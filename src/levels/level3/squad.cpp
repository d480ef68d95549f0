#include "levels/level3/squad.h"

#include "engine/forecast.h"
#include "engine/mover_board.h"
#include "engine/phase_cycle.h"
#include "levels/level3/level3.h"

namespace zorvik::level3 {

// clang-format off
const std::array<std::array<Cell, 5>, 10> kSquadTable{{
    {{{1500, 500}, {2000, 1500}, {1500, 2500}, {2000, 3500}, {1500, 4500}}},
    {{{2000, 500}, {1500, 1500}, {2000, 2500}, {1500, 3500}, {2000, 4500}}},
    {{{2500, 500}, {1000, 1500}, {2500, 2500}, {1000, 3500}, {2500, 4500}}},
    {{{2500, 1000}, {1000, 2000}, {2500, 3000}, {1000, 4000}, {2500, 5000}}},
    {{{2500, 1500}, {1000, 2500}, {2500, 3500}, {1000, 4500}, {2500, 5500}}},
    {{{2000, 1500}, {1500, 2500}, {2000, 3500}, {1500, 4500}, {2000, 5500}}},
    {{{1500, 1500}, {2000, 2500}, {1500, 3500}, {2000, 4500}, {1500, 5500}}},
    {{{1000, 1500}, {2500, 2500}, {1000, 3500}, {2500, 4500}, {1000, 5500}}},
    {{{1000, 1000}, {2500, 2000}, {1000, 3000}, {2500, 4000}, {1000, 5000}}},
    {{{1000, 500}, {2500, 1500}, {1000, 2500}, {2500, 3500}, {1000, 4500}}},
}};
// clang-format on

namespace {
// The order the five move in within one combined move, and so the order of their reports. A
// constant table, so that the move builds no list on its stack.
constexpr std::array<int, 5> kMoveOrder{0, 2, 4, 1, 3};

// The move, on a board of engine/mover_board.h: the game's window or the forecast's copy.
template <class Board> void playSquadMove(Board& board) {
    advanceCycle(board, squadCounter, std::int16_t(kSquadTable.size()), 0, [&](std::size_t phase) {
        for (int googa : kMoveOrder) {
            const Cell cell = kSquadTable[phase][std::size_t(googa)];
            // One combined move: nothing runs in between.
            board.move(squadGooga(googa), {cell.left, cell.top});
        }
    });
}
} // namespace

void squadMove(Game& game) {
    LevelBoard board(game, WindowId::Level3);
    playSquadMove(board);
}

void squadMoveAhead(ForecastBoard& board) {
    playSquadMove(board);
}

} // namespace zorvik::level3
