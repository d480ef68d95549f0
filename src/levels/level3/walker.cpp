#include "levels/level3/walker.h"

#include "engine/forecast.h"
#include "engine/mover_board.h"
#include "levels/level3/level3.h"

namespace zorvik::level3 {

namespace {
// The hold step repeats until it lands on this cell.
constexpr float kHoldLeft = 7000;
constexpr float kHoldTop = 4500;
constexpr std::int16_t kHoldStep = 8;

// The step, on a board of engine/mover_board.h: the game's window or the forecast's copy.
template <class Board> void walkerStep(Board& board) {
    std::int16_t& step = board.variable(walkerCounter);
    step = std::int16_t(step + 1);
    const auto move = [&](float dLeft, float dTop) {
        const happened::Place at = board.place(kLoopWalker);
        board.move(kWalker,
                   {dLeft != 0 ? at.left + dLeft : at.left, dTop != 0 ? at.top + dTop : at.top});
    };
    if (step >= 1 && step <= 4)
        move(0, -500);
    else if (step >= 5 && step <= 7)
        move(+500, 0);
    else if (step == kHoldStep) {
        move(0, +500);
        step = kHoldStep - 1;
        if (board.place(kLoopWalker) == happened::Place{kHoldLeft, kHoldTop}) step = kHoldStep;
    } else if (step == 9 || step == 10)
        move(-500, 0);
    else if (step >= 11 && step <= 13)
        move(0, -500);
    else if (step == 14) {
        move(-500, 0);
        step = 0;
    }
}
} // namespace

void walkerTick(Game& game) {
    LevelBoard board(game, WindowId::Level3);
    walkerStep(board);
}

void walkerStepAhead(ForecastBoard& board) {
    walkerStep(board);
}

} // namespace zorvik::level3
