#pragma once

#include "engine/difficulty.h"
#include "toolkit/window.h"

#include <array>
#include <span>

namespace zorvik {

class Game;

// A level's tempo: the timers of its movers and their interval at each difficulty, easiest
// first.
struct TempoRow {
    std::span<const int> timers;
    std::array<int, kDifficultyWords.size()> intervals;
};

// A level window's load handler: the difficulty word, compared exactly with each word, sets the
// intervals of the level's movers. A word that matches none leaves the design intervals.
void applyTempo(Game& game, WindowId level, const TempoRow& tempo);

} // namespace zorvik
