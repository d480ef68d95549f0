#include "engine/contact.h"

#include "engine/board_changes.h"
#include "toolkit/game.h"

namespace zorvik {

void deathOnContact(Game& game, WindowId level, int hero, std::span<const int> googas,
                    int deathTimer) {
    // Arming changes no piece: the board and the hero's place are read once and held here,
    // where a call to arm cannot make the loop read them again.
    const Piece* pieces = game.live(level).pieces.data();
    const happened::Place at = happened::placeOf(pieces[hero]);
    for (int googa : googas)
        if (coincide(at, pieces[googa]))
            armDeath(game, level, deathTimer, {happened::DeathBy::Googa, googa});
}

} // namespace zorvik
