#pragma once

#include "engine/level_rules.h"
#include "toolkit/window.h"

namespace zorvik::level3 {

// Piece indices of the Level 3 board: imgGooga(i) is Googa0 + i, imgGem(i) is Gem0 + i,
// Barrier(i) is Barrier0 + i.
enum PieceId : int {
    imgZor,
    imgDoor,
    wall,
    wall2,
    Googa0,
    Gem0 = Googa0 + 6,
    Barrier0 = Gem0 + 19
};
inline constexpr int kGoogas = 6;
inline constexpr int kGems = 19;
inline constexpr int kBarriers = 121;
inline constexpr int kScannedBarriers = 120; // Barrier(120) is never scanned nor recoloured

enum Timer : int { walltmr, googatmr2, googatmr, dietmr };
enum Variable : int { SquadStep, WalkerStep, WallStep };

const WindowDesign& design();
const LevelRules& rules();

} // namespace zorvik::level3
