#pragma once

#include "engine/level_rules.h"
#include "engine/mover.h"
#include "toolkit/window.h"

namespace zorvik {
struct MoverTimetable;
} // namespace zorvik

namespace zorvik::level3 {

// Piece indices of the Level 3 board: imgGooga(i) is firstGooga + i, imgGem(i) is firstGem + i,
// Barrier(i) is firstBarrier + i. The squad is imgGooga(0) to imgGooga(4), the loop walker
// imgGooga(5).
enum PieceId : int {
    hero,
    door,
    wall1,
    wall2,
    firstGooga,
    firstGem = firstGooga + 6,
    firstBarrier = firstGem + 19
};
inline constexpr int kGoogas = 6;
inline constexpr int kLoopWalker = firstGooga + 5; // imgGooga(5); the others are the squad
inline constexpr int kGems = 19;
inline constexpr int kBarriers = 121;
inline constexpr int kScannedBarriers = 120; // Barrier(120) is never scanned nor recoloured

// The movers, named once for the ticks that move them and the rules: the squad's Googas by
// their index, the walker, and the two sliding walls.
constexpr Mover squadGooga(int i) {
    return {firstGooga + i, MoverKind::Googa, i + 1};
}
inline constexpr Mover kWalker{kLoopWalker, MoverKind::Walker, 1};
inline constexpr Mover kWall1{wall1, MoverKind::Wall, 1};
inline constexpr Mover kWall2{wall2, MoverKind::Wall, 2};

// squadTimer also runs every check of the level's tick.
enum Timer : int { wallTimer, walkerTimer, squadTimer, deathTimer };
enum Variable : int { squadCounter, walkerCounter, wallCounter };

const WindowDesign& design();
const LevelRules& rules();
// The movers and their moves, for the forecast.
const MoverTimetable& moverTimetable();

} // namespace zorvik::level3
