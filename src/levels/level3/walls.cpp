#include "levels/level3/walls.h"

#include "engine/forecast.h"
#include "engine/mover_board.h"
#include "engine/phase_cycle.h"
#include "levels/level3/level3.h"

#include <array>

namespace zorvik::level3 {

namespace {
struct WallMove {
    float move;      // added to both walls' Left
    int setInterval; // 0: leave wallTimer's interval alone
};

// Phases 1 to 8 of the cycle: out one cell, a long pause, and back.
constexpr std::array<WallMove, 8> kWallCycle{{
    {-200, 0},
    {-200, 0},
    {-100, 0},
    {0, 2200},
    {0, 250},
    {200, 0},
    {200, 0},
    {100, 0},
}};

// Both walls, in the order they move: a constant table, so that the move builds no list on
// its stack.
constexpr std::array<Mover, 2> kWalls{kWall1, kWall2};

// The move, on a board of engine/mover_board.h: the game's window or the forecast's copy.
template <class Board> void playWallMove(Board& board) {
    advanceCycle(board, wallCounter, std::int16_t(kWallCycle.size()), 0, [&](std::size_t phase) {
        const WallMove& s = kWallCycle[phase];
        if (s.move != 0)
            for (const Mover& wall : kWalls) {
                const happened::Place at = board.place(wall.piece);
                board.move(wall, {at.left + s.move, at.top});
            }
        if (s.setInterval != 0) board.setTimerInterval(wallTimer, s.setInterval);
    });
}
} // namespace

void wallTick(Game& game) {
    LevelBoard board(game, WindowId::Level3);
    playWallMove(board);
}

void wallMoveAhead(ForecastBoard& board) {
    playWallMove(board);
}

} // namespace zorvik::level3
