#include "levels/level3/walker.h"

#include "engine/board_changes.h"
#include "levels/level3/level3.h"
#include "toolkit/game.h"

namespace zorvik::level3 {

namespace {
// The hold step repeats until it lands on this cell.
constexpr float kHoldLeft = 7000;
constexpr float kHoldTop = 4500;
constexpr std::int16_t kHoldStep = 8;
} // namespace

void walkerTick(Game& game) {
    std::int16_t& step = game.variable(WindowId::Level3, walkerCounter);
    step = std::int16_t(step + 1);
    const Piece& walker = game.piece(WindowId::Level3, kLoopWalker);
    const auto move = [&](float dLeft, float dTop) {
        moveMover(game, WindowId::Level3, kWalker, dLeft != 0 ? walker.left + dLeft : walker.left,
                  dTop != 0 ? walker.top + dTop : walker.top);
    };
    if (step >= 1 && step <= 4)
        move(0, -500);
    else if (step >= 5 && step <= 7)
        move(+500, 0);
    else if (step == kHoldStep) {
        move(0, +500);
        step = kHoldStep - 1;
        if (walker.top == kHoldTop && walker.left == kHoldLeft) step = kHoldStep;
    } else if (step == 9 || step == 10)
        move(-500, 0);
    else if (step >= 11 && step <= 13)
        move(0, -500);
    else if (step == 14) {
        move(-500, 0);
        step = 0;
    }
}

} // namespace zorvik::level3
