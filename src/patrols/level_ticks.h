#pragma once

#include "toolkit/window_steps.h"

#include <array>

namespace zorvik {
class Game;
}

// The patrol timers of Levels 1 and 2: each tick is the move step of its track, then the tick
// checks (Googa contact, door reveal, door exit).
namespace zorvik::level1 {
void onGooga2Tmr(Game& game);
void onGoogaTmr(Game& game);

// How each timer's door exit finishes the level. Only these exits close the game-over window.
inline constexpr std::array<WindowStep, 3> kExitByGooga2Tmr{
    {{WindowOp::Close, WindowId::Level1},
     {WindowOp::Open, WindowId::Level2},
     {WindowOp::Close, WindowId::GameOver}}};
inline constexpr std::array<WindowStep, 3> kExitByGoogaTmr{{{WindowOp::Open, WindowId::Level2},
                                                            {WindowOp::Close, WindowId::Level1},
                                                            {WindowOp::Close, WindowId::GameOver}}};
} // namespace zorvik::level1

namespace zorvik::level2 {
void onGooga4tmr(Game& game);
void onGoogaTmr(Game& game);
void onGppgaTmr2(Game& game);

// The door exit of GppgaTmr2; a game-over window on screen stays there.
inline constexpr std::array<WindowStep, 2> kExitByGppgaTmr2{
    {{WindowOp::Close, WindowId::Level2}, {WindowOp::Open, WindowId::Level3}}};
} // namespace zorvik::level2
