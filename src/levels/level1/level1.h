#pragma once

#include "engine/level_rules.h"
#include "toolkit/window.h"
#include "toolkit/window_steps.h"

#include <array>

namespace zorvik::level1 {

// Piece indices of the Level 1 board; the barriers follow the named pieces.
enum PieceId : int {
    imgZor,
    imgDoor,
    imgGooga,
    imgGooga2,
    imgGem,
    imgGem2,
    imgGem3,
    imgGem4,
    imgGem5,
    Shape1,
    Barrier0
};
inline constexpr int kBarriers = 107;

enum Timer : int { Googa2Tmr, GoogaTmr, dietmr };
enum Variable : int { Googa2TmrStep, GoogaTmrStep };

const WindowDesign& design();
const LevelRules& rules();

// The patrol timers: each tick is the move step of its track, then the tick checks (Googa
// contact, door reveal, door exit).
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
