#pragma once

// A player who knows the board: the next key on a shortest path that treads on no barrier.

#include "toolkit/game.h"

#include <optional>

namespace zorvik::fuzz {

enum class GuideGoal { NearestGem, Door, Hazard };
enum class GuideCare { KeepOffGoogas, Reckless };

// The key ("8", "4", "6" or "2") of the first step from the hero's cell towards the goal on
// the open level window `level`: the nearest gem still shown until the door shows, the door
// straight away, or a hazard (a Googa, or on Level 3 a sliding wall's kill cell). A careful path
// keeps off every cell where a Googa stands or is about to. Nothing when the window is closed, the
// hero is off the grid or already there, or no path exists.
std::optional<char16_t> guidedKey(const Game& game, WindowId level, GuideGoal goal,
                                  GuideCare care = GuideCare::KeepOffGoogas);

} // namespace zorvik::fuzz
