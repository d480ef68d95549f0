#pragma once

#include "toolkit/happening.h"
#include "toolkit/piece.h"
#include "toolkit/window.h"

#include <span>

namespace zorvik {

class Game;

// The one rule by which the hero touches anything: exactly equal Left and exactly equal Top.
inline bool coincide(happened::Place hero, const Piece& other) {
    return hero.left == other.left && hero.top == other.top;
}
inline bool coincide(const Piece& hero, const Piece& other) {
    return coincide(happened::placeOf(hero), other);
}

// Tests the Googas in the given order and arms the level's death timer for each that stands on
// the hero: the first one found is the cause.
void deathOnContact(Game& game, WindowId level, int hero, std::span<const int> googas,
                    int deathTimer);

} // namespace zorvik
