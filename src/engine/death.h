#pragma once

#include "engine/level_rules.h"

namespace zorvik {

class Game;

// One tick of a level's death timer: for every barrier of the scan range, the level's five
// stages in its own order (hide the hero, recolour the barrier, disable the level window, open
// the game-over window, set the death marker).
void deathTick(Game& game, const LevelRules& level);

} // namespace zorvik
