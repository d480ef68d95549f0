#pragma once

#include "toolkit/game.h"

#include <string>
#include <vector>

namespace zorvik::fuzz {

bool sameTimers(const std::vector<TimerId>& a, const std::vector<TimerId>& b);

// The same opening of a window in both games: open in each, with the same timers.
bool sameOpening(const Game& a, const Game& b, WindowId w);

// The first observable difference between two games (the clock's time aside), or "".
std::string firstDifference(const Game& a, const Game& b);

// "imgZor at (500, 1000)"
std::string where(const Piece& p);

} // namespace zorvik::fuzz
