#pragma once

#include "engine/level_rules.h"
#include "engine/mover.h"
#include "toolkit/window.h"
#include "toolkit/window_actions.h"

#include <array>

namespace zorvik {
struct MoverTimetable;
struct Patrol;
} // namespace zorvik

namespace zorvik::level2 {

// Piece indices of the Level 2 board; the barriers follow the named pieces.
enum PieceId : int {
    hero,
    door,
    googa1,
    googa2,
    googa3,
    googa4,
    gem1,
    gem2,
    gem3,
    gem4,
    gem5,
    gem6,
    gem7,
    firstBarrier
};
inline constexpr int kBarriers = 99;

// The Googas, named once for the ticks that move them and the rules.
inline constexpr Mover kGooga1{googa1, MoverKind::Googa, 1};
inline constexpr Mover kGooga2{googa2, MoverKind::Googa, 2};
inline constexpr Mover kGooga3{googa3, MoverKind::Googa, 3};
inline constexpr Mover kGooga4{googa4, MoverKind::Googa, 4};

// googa1Timer moves googa2 as well.
enum Timer : int { googa4Timer, googa3Timer, googa1Timer, deathTimer };
enum Variable : int { googa4Counter, googa1Counter, googa3Counter };

const WindowDesign& design();
const LevelRules& rules();

// The patrol timers: each tick is the next move of its track, then the tick checks (Googa
// contact, door reveal, door exit).
void googa4Tick(Game& game);
void googa1Tick(Game& game);
void googa3Tick(Game& game);
// What those ticks play.
const Patrol& googa4Patrol();
const Patrol& googa1Patrol();
const Patrol& googa3Patrol();

// The movers and their moves, for the forecast.
const MoverTimetable& moverTimetable();

// The door exit of googa3Timer; a game-over window on screen stays there.
inline constexpr std::array<WindowAction, 2> kExitByGooga3Timer{
    {{WindowOp::Close, WindowId::Level2}, {WindowOp::Open, WindowId::Level3}}};

} // namespace zorvik::level2
