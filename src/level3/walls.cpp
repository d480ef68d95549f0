#include "level3/level3_tick.h"
#include "levels/level3.h"
#include "toolkit/game.h"

#include <array>

namespace zorvik::level3 {

namespace {
struct WallMove {
    float move;      // added to both walls' Left
    int setInterval; // 0: leave walltmr's interval alone
};

// Steps 1 to 8 of the cycle: out one cell, a long pause, and back.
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
} // namespace

void onWalltmr(Game& game) {
    std::int16_t& step = game.variable(WindowId::Level3, WallStep);
    step = std::int16_t(step + 1);
    if (step < 1 || step > std::int16_t(kWallCycle.size())) return; // never reached
    const WallMove& s = kWallCycle[std::size_t(step - 1)];
    if (s.move != 0) {
        game.piece(WindowId::Level3, wall).left += s.move;
        game.piece(WindowId::Level3, wall2).left += s.move;
    }
    if (s.setInterval != 0) game.setTimerInterval(WindowId::Level3, walltmr, s.setInterval);
    if (step == std::int16_t(kWallCycle.size())) step = 0;
}

} // namespace zorvik::level3
