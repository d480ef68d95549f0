/*
 * Plays one patrol tick from its description: move the Googas, then check contact, door reveal and
 * door exit against the new positions. Contact only enables the dietmr timer, so the remaining
 * checks still run in the same tick.
 */
#include "patrols/patrol.h"

#include "toolkit/game.h"

#include <algorithm>

namespace zorvik {

namespace {
void moveStep(Game& game, const Patrol& p) {
    std::int16_t& step = game.variable(p.window, p.counter);
    step = std::int16_t(step + 1);
    const std::int16_t n = p.length();
    if (step < 1 || step > n) return; // the cycle never gets here
    for (const Track& t : p.movers) {
        // Steps count from 1 and the array from 0: step 1 reads waypoints[0].
        const Waypoint& w = t.waypoints[std::size_t(step - 1)];
        Piece& googa = game.piece(p.window, t.piece);
        googa.left = w.left;
        googa.top = float(w.top);
    }
    // Resets after placing the last waypoint, so that one still gets its full interval. The next
    // tick adds one first: resetTo 0 leads to waypoint 1, resetTo 2 to waypoint 3.
    if (step == n) step = p.resetTo;
}
} // namespace

void patrolTick(Game& game, const Patrol& p) {
    moveStep(game, p);

    const Piece& hero = game.piece(p.window, p.hero);
    for (int googa : p.contact)
        if (coincide(hero, game.piece(p.window, googa)))
            game.setTimerEnabled(p.window, p.dietmr, true);

    Piece& door = game.piece(p.window, p.door);
    const auto taken = [&](int gem) { return !game.piece(p.window, gem).visible; };
    // all_of is true for an empty range, so without the empty test a patrol with no gems would
    // show the door at once.
    if (!p.reveal.empty() && std::all_of(p.reveal.begin(), p.reveal.end(), taken))
        door.visible = true;

    const bool onDoor = coincide(hero, door);
    if ((p.exit == DoorExit::Always && onDoor) ||
        (p.exit == DoorExit::WhenShown && onDoor && door.visible))
        runSteps(game, p.finish); // the last thing the tick does: it may close this window
}

} // namespace zorvik
