#pragma once

// A player who knows the board: the next key on a shortest path that treads on no barrier.

#include "toolkit/game.h"

#include <optional>

namespace zorvik::fuzz {

enum class GuideGoal { NearestGem, Door };

// The key ("8", "4", "6" or "2") of the first step from the hero's cell towards the goal on
// the open level window `level`: the nearest gem still shown until the door shows, or the door
// straight away. The path keeps at least a cell away from every Googa. Nothing when the window
// is closed, the hero is off the grid or already there, or no such path exists.
std::optional<char16_t> guidedKey(const Game& game, WindowId level, GuideGoal goal);

} // namespace zorvik::fuzz
