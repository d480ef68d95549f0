#include "engine/patrol.h"

#include "engine/board_changes.h"
#include "engine/contact.h"
#include "engine/step_cycle.h"
#include "toolkit/game.h"

#include <algorithm>

namespace zorvik {

void patrolTick(Game& game, const Patrol& p) {
    stepCycle(game, p.window, p.counter, p.length(), p.resetTo, [&](std::size_t step) {
        for (const Track& t : p.movers) {
            const Waypoint& w = t.waypoints[step];
            moveMover(game, p.window, t.mover, w.left, float(w.top));
        }
    });
    deathOnContact(game, p.window, p.hero, p.contact, p.deathTimer);

    const Piece& hero = game.piece(p.window, p.hero);
    const Piece& door = game.piece(p.window, p.door);
    const auto taken = [&](int gem) { return !game.piece(p.window, gem).visible; };
    if (!p.reveal.empty() && std::all_of(p.reveal.begin(), p.reveal.end(), taken))
        showDoor(game, p.window, p.door);

    const bool onDoor = coincide(hero, door);
    if ((p.exit == DoorExit::Always && onDoor) ||
        (p.exit == DoorExit::WhenShown && onDoor && door.visible))
        finishLevel(game, p.window, p.finish); // the tick's last step: it may close this window
}

} // namespace zorvik
