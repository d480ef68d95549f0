#pragma once

#include "engine/level_rules.h"
#include "toolkit/window.h"
#include "toolkit/window_steps.h"

#include <array>

namespace zorvik::level2 {

enum PieceId : int {
    imgZor,
    imgDoor,
    imgGooga,
    imgGooga2,
    imgGooga3,
    imgGooga4,
    imgGem,
    imgGem2,
    imgGem3,
    imgGem4,
    imgGem5,
    imgGem6,
    imgGem7,
    Barrier0
};
inline constexpr int kBarriers = 99;

enum Timer : int { Googa4tmr, GppgaTmr2, GoogaTmr, dietmr };
enum Variable : int { Googa4tmrStep, GoogaTmrStep, GppgaTmr2Step };

const WindowDesign& design();
const LevelRules& rules();

// The patrol timers: each tick is the move step of its track, then the tick checks (Googa
// contact, door reveal, door exit).
void onGooga4tmr(Game& game);
void onGoogaTmr(Game& game);
void onGppgaTmr2(Game& game);

// The door exit of GppgaTmr2; a game-over window on screen stays there.
inline constexpr std::array<WindowStep, 2> kExitByGppgaTmr2{
    {{WindowOp::Close, WindowId::Level2}, {WindowOp::Open, WindowId::Level3}}};

} // namespace zorvik::level2
