#pragma once

#include "engine/level_rules.h"

namespace zorvik {

class Game;

// The key handler of a level window: a step for "4", "6", "8" or "2", the barrier scan after
// a step, and on Levels 1 and 2 the gem pick-up for every character.
void keyPress(Game& game, const LevelRules& level, char16_t code);

} // namespace zorvik
