#include "levels/level3/walker.h"

#include "levels/level3/level3.h"
#include "toolkit/cell.h"
#include "toolkit/game.h"

namespace zorvik::level3 {

namespace {
// The hold phase repeats until it lands on this cell.
constexpr float kHoldLeft = 7000;
constexpr float kHoldTop = 4500;
constexpr std::int16_t kHoldPhase = 8;
} // namespace

void walkerTick(Game& game) {
    std::int16_t& phase = game.variable(WindowId::Level3, walkerCounter);
    phase = std::int16_t(phase + 1);
    const Piece& walker = game.piece(WindowId::Level3, kLoopWalker);
    const auto move = [&](float dLeft, float dTop) {
        game.movePiece(WindowId::Level3, kLoopWalker,
                       dLeft != 0 ? walker.left + dLeft : walker.left,
                       dTop != 0 ? walker.top + dTop : walker.top);
    };
    if (phase >= 1 && phase <= 4)
        move(0, -kCell);
    else if (phase >= 5 && phase <= 7)
        move(+kCell, 0);
    else if (phase == kHoldPhase) {
        move(0, +kCell);
        phase = kHoldPhase - 1;
        if (walker.top == kHoldTop && walker.left == kHoldLeft) phase = kHoldPhase;
    } else if (phase == 9 || phase == 10)
        move(-kCell, 0);
    else if (phase >= 11 && phase <= 13)
        move(0, -kCell);
    else if (phase == 14) {
        move(-kCell, 0);
        phase = 0;
    }
}

} // namespace zorvik::level3
