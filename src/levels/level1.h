#pragma once

#include "engine/level_rules.h"
#include "toolkit/window.h"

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

} // namespace zorvik::level1
