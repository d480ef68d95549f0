#pragma once

// The shortest winning input schedule of a level, found by running the game itself: the search
// copies the run, types keys into the copies and lets their clocks run. It knows no rule of its
// own beyond what the level's exit opens.

#include "proof/log.h"
#include "toolkit/game.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace zorvik::proof {

struct LevelGoal {
    int number;
    WindowId window;               // the level window, which takes the keys
    std::string_view selectButton; // the select window's button that opens it
    std::string_view next;         // what its exit opens, for messages
    bool (*won)(const Game&);      // whether the exit has been taken
};

// Levels 1 to 3; nothing for another number.
const LevelGoal* levelGoal(int number);

struct SolveOptions {
    int maxKeysPerGap = 0; // keys the player may type between two ticks; 0: any number
    // With a margin, keys go this long before the tick that follows them, and only into gaps
    // at least twice as wide: room on either side for a player whose keys land a little early
    // or late. 0: in the last millisecond before the tick.
    std::int64_t keyMarginMs = 0;
    std::int64_t horizonMs = 60'000;   // no route that wins later than this after the start
    std::size_t maxStates = 4'000'000; // states tried before the search gives up
};

struct Route {
    std::vector<LogEvent> keys; // each at its moment, in order
    std::int64_t wonAt = 0;     // the tick that took the exit
    Game end;                   // the run right after that tick
    std::size_t states = 0;     // states the search tried
};

// From `start`, where the level's window is open, the route that takes the exit at the earliest
// tick, and of those one with the fewest keys. Nothing when no route wins within the horizon.
//
// What happens between two ticks is only the hero's steps, so the search runs from tick to tick:
// before each tick the player may type keys, and every distinct state found at a tick is kept
// once. The keys go in the last millisecond before the tick (or the margin before it), so that
// a death timer armed on the way (the step onto the door arms one) starts as late as it can; a
// state with a running death timer is only kept if it has taken the exit by the next tick.
std::optional<Route> solveLevel(const Game& start, const LevelGoal& goal,
                                const SolveOptions& options);

} // namespace zorvik::proof
