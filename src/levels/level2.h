/*
 * Gives the Level 2 pieces, timers and variables the index values that their lists in the window
 * design must match.
 */
#pragma once

#include "engine/level_rules.h"
#include "toolkit/window.h"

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
    // Stays last, since Barrier(i) is addressed as Barrier0 + i.
    Barrier0
};
inline constexpr int kBarriers = 99;

enum Timer : int { Googa4tmr, GppgaTmr2, GoogaTmr, dietmr };
enum Variable : int { Googa4tmrStep, GoogaTmrStep, GppgaTmr2Step };

const WindowDesign& design();
const LevelRules& rules();

} // namespace zorvik::level2
