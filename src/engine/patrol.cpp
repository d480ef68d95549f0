/*
 * Plays a patrol tick on the live window through a LevelBoard, so contact with the hero is judged
 * on the places the movers have just reached, and the door is dealt with after that.
 */
#include "engine/patrol.h"

#include "engine/board_changes.h"
#include "engine/contact.h"
#include "engine/mover_board.h"
#include "toolkit/game.h"

#include <algorithm>

namespace zorvik {

void patrolTick(Game& game, const Patrol& p) {
    LevelBoard board(game, p.window);
    patrolStep(board, p);
    deathOnContact(game, p.window, p.hero, p.contact, p.deathTimer);

    const Piece& hero = game.piece(p.window, p.hero);
    const Piece& door = game.piece(p.window, p.door);
    const auto taken = [&](int gem) { return !game.piece(p.window, gem).visible; };
    // all_of is true for an empty list, so without the first test a patrol with no reveal gems
    // would show the door.
    if (!p.reveal.empty() && std::all_of(p.reveal.begin(), p.reveal.end(), taken))
        showDoor(game, p.window, p.door);

    const bool onDoor = coincide(hero, door);
    if ((p.exit == DoorExit::Always && onDoor) ||
        (p.exit == DoorExit::WhenShown && onDoor && door.visible))
        finishLevel(game, p.window, p.finish); // the tick's last step: it may close this window
}

} // namespace zorvik
