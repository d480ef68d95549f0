#pragma once

// The game's rules as checks on the state between two events: whatever the events, none of
// them may ever be broken.

#include "event.h"
#include "toolkit/game.h"

#include <array>
#include <string>
#include <vector>

namespace zorvik::fuzz {

// How far a run got, so that a test can tell that its events reached the paths it checks.
struct Milestones {
    std::array<int, 3> deaths{}; // per level: a death sequence began
    std::array<int, 3> doors{};  // the door was shown
    std::array<int, 3> exits{};  // the door exit finished the level
    std::array<int, 3> retries{};
    int walkerRunOffs = 0;
    int twoLevelsOpen = 0; // events after which two level windows stood open
    int ends = 0;
};

// Checks `after`, the game once `input` has been delivered to `before`, and notes in
// `reached` what it got to. Returns every broken rule, each with what was seen.
std::vector<std::string> checkEvent(const Game& before, const Input& input, const Game& after,
                                    Milestones& reached);

} // namespace zorvik::fuzz
