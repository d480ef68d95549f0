#pragma once

#include "engine/mover.h"
#include "toolkit/happening.h"
#include "toolkit/window.h"
#include "toolkit/window_actions.h"

#include <span>

namespace zorvik {

class Game;

// The rules' changes that are facts of their own, each done and reported in one place.

// Arms a level's death timer. An armed timer stays armed, with its period running, and keeps
// the cause it was first armed by: the death tick tells that one.
void armDeath(Game& game, WindowId level, int deathTimer, happened::DeathCause cause);

// Moves a mover's piece; a move that changes its place is reported as the mover's too. The
// mover is passed by value, in registers, so that a rule that moves one keeps nothing on its
// stack for it.
void moveMover(Game& game, WindowId level, Mover mover, float left, float top);

// Hides a gem still shown and tells how many of `gems` are left.
void takeGem(Game& game, WindowId level, int gem, std::span<const int> gems);

// Shows a hidden door.
void showDoor(Game& game, WindowId level, int door);

// The hero is out by the door: the level's exit actions follow.
void finishLevel(Game& game, WindowId level, std::span<const WindowAction> actions);

} // namespace zorvik
