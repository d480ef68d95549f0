#include "levels/level3/walls.h"

#include "engine/board_changes.h"
#include "engine/step_cycle.h"
#include "levels/level3/level3.h"
#include "toolkit/game.h"

#include <array>

namespace zorvik::level3 {

namespace {
struct WallMove {
    float move;      // added to both walls' Left
    int setInterval; // 0: leave wallTimer's interval alone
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

void wallTick(Game& game) {
    stepCycle(game, WindowId::Level3, wallCounter, std::int16_t(kWallCycle.size()), 0,
              [&](std::size_t step) {
                  const WallMove& s = kWallCycle[step];
                  if (s.move != 0)
                      for (const Mover& wall : {kWall1, kWall2}) {
                          const Piece& p = game.piece(WindowId::Level3, wall.piece);
                          moveMover(game, WindowId::Level3, wall, p.left + s.move, p.top);
                      }
                  if (s.setInterval != 0)
                      game.setTimerInterval(WindowId::Level3, wallTimer, s.setInterval);
              });
}

} // namespace zorvik::level3
