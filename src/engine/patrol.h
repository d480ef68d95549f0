#pragma once

#include "engine/mover.h"
#include "engine/phase_cycle.h"
#include "toolkit/window.h"
#include "toolkit/window_actions.h"

#include <cstdint>
#include <span>

namespace zorvik {

class Game;

// A waypoint: Left is set as a single-precision value and Top as a 16-bit integer.
struct Waypoint {
    float left;
    std::int16_t top;
};

struct Track {
    Mover mover;
    std::span<const Waypoint> waypoints;
};

enum class DoorExit { None, WhenShown, Always };

// Everything one patrol timer's tick does, as data: constant tables, so that a level's patrols
// are constants too and a tick finds its own without a guard.
struct Patrol {
    WindowId window;
    int counter;                   // window variable holding the phase counter
    std::int16_t resetTo;          // written after the last waypoint
    std::span<const Track> movers; // all share one counter and one length
    int hero;
    int door;
    int deathTimer;
    std::span<const int> contact; // Googas tested, in order
    std::span<const int> reveal;  // gems that must all be hidden to show the door; none: no reveal
    DoorExit exit;
    std::span<const WindowAction> finish; // none where the timer has no door exit

    std::int16_t length() const { return std::int16_t(movers.front().waypoints.size()); }
};

// The move of a patrol tick: every track's next waypoint, on a board of mover_board.h.
template <class Board> inline void patrolMove(Board& board, const Patrol& p) {
    advanceCycle(board, p.counter, p.length(), p.resetTo, [&](std::size_t phase) {
        for (const Track& t : p.movers) {
            const Waypoint& w = t.waypoints[phase];
            board.move(t.mover, {w.left, float(w.top)});
        }
    });
}

// The whole tick: the move, then Googa contact, the door reveal and the door exit.
void patrolTick(Game& game, const Patrol& patrol);

} // namespace zorvik
