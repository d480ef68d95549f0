#pragma once

#include "toolkit/window.h"

namespace zorvik {

class Game;

// A level window's load handler: the difficulty word, compared exactly with "easy",
// "moderate", "hard" and "insane", sets the intervals of that level's movers. A word that
// matches none leaves the design intervals.
void applyTempo(Game& game, WindowId level);

} // namespace zorvik
