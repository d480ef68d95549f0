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

namespace zorvik::level1 {

// Piece indices of the Level 1 board; the barriers follow the named pieces.
enum PieceId : int {
    hero,
    door,
    googa1,
    googa2,
    gem1,
    gem2,
    gem3,
    gem4,
    gem5,
    sliver,
    firstBarrier
};
inline constexpr int kBarriers = 107;

// The Googas, named once for the ticks that move them and the rules.
inline constexpr Mover kGooga1{googa1, MoverKind::Googa, 1};
inline constexpr Mover kGooga2{googa2, MoverKind::Googa, 2};

enum Timer : int { googa2Timer, googa1Timer, deathTimer };
enum Variable : int { googa2Counter, googa1Counter };

const WindowDesign& design();
const LevelRules& rules();

// The patrol timers: each tick is the next move of its track, then the tick checks (Googa
// contact, door reveal, door exit).
void googa2Tick(Game& game);
void googa1Tick(Game& game);
// What those ticks play.
const Patrol& googa2Patrol();
const Patrol& googa1Patrol();

// The movers and their moves, for the forecast.
const MoverTimetable& moverTimetable();

// How each timer's door exit finishes the level. Only these exits close the game-over window.
inline constexpr std::array<WindowAction, 3> kExitByGooga2Timer{
    {{WindowOp::Close, WindowId::Level1},
     {WindowOp::Open, WindowId::Level2},
     {WindowOp::Close, WindowId::GameOver}}};
inline constexpr std::array<WindowAction, 3> kExitByGooga1Timer{
    {{WindowOp::Open, WindowId::Level2},
     {WindowOp::Close, WindowId::Level1},
     {WindowOp::Close, WindowId::GameOver}}};

} // namespace zorvik::level1
