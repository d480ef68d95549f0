#pragma once

#include "toolkit/game.h"

#include <string_view>

namespace zorvik::bench {

// A new run of the program taken to a level window the way a player gets there: Start, a
// difficulty button, then the level's button.
Game openLevel(WindowId level, std::string_view difficultyButton);

} // namespace zorvik::bench
