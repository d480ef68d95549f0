/*
 * Walks imgGooga(5) around a closed loop, one cell a tick, with walkerCounter as the phase. One
 * template plays the move on the game's window and on the forecast's copy, so both follow the same
 * path. From (5500, 3000) it goes up to 1000, right to 7000, down to 4500, left to 6000, up to
 * 3000 and left to its start.
 */
#include "levels/level3/walker.h"

#include "engine/forecast.h"
#include "engine/mover_board.h"
#include "levels/level3/level3.h"
#include "toolkit/cell.h"

namespace zorvik::level3 {

namespace {
// The hold phase repeats until it lands on this cell.
constexpr float kHoldLeft = 7000;
constexpr float kHoldTop = 4500;
constexpr std::int16_t kHoldPhase = 8;

// The move, on a board of engine/mover_board.h: the game's window or the forecast's copy.
template <class Board> void playWalkerMove(Board& board) {
    std::int16_t& phase = board.variable(walkerCounter);
    phase = std::int16_t(phase + 1);
    const auto move = [&](float dLeft, float dTop) {
        const happened::Place at = board.place(kLoopWalker);
        board.move(kWalker,
                   {dLeft != 0 ? at.left + dLeft : at.left, dTop != 0 ? at.top + dTop : at.top});
    };
    if (phase >= 1 && phase <= 4)
        move(0, -kCell);
    else if (phase >= 5 && phase <= 7)
        move(+kCell, 0);
    else if (phase == kHoldPhase) {
        move(0, +kCell);
        // Going back to 7 makes the next tick count up to 8 again: from top 1000, seven ticks
        // reach 4500. The place is compared after the move and must match exactly.
        phase = kHoldPhase - 1;
        if (board.place(kLoopWalker) == happened::Place{kHoldLeft, kHoldTop}) phase = kHoldPhase;
    } else if (phase == 9 || phase == 10)
        move(-kCell, 0);
    else if (phase >= 11 && phase <= 13)
        move(0, -kCell);
    else if (phase == 14) {
        move(-kCell, 0);
        phase = 0;
    }
}
} // namespace

void walkerTick(Game& game) {
    LevelBoard board(game, WindowId::Level3);
    playWalkerMove(board);
}

void walkerMoveAhead(ForecastBoard& board) {
    playWalkerMove(board);
}

} // namespace zorvik::level3
