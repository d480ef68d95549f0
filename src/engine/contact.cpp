#include "engine/contact.h"

#include "engine/board_changes.h"
#include "toolkit/game.h"

namespace zorvik {

void deathOnContact(Game& game, WindowId level, int hero, std::span<const int> googas,
                    int deathTimer) {
    const Piece& h = game.piece(level, hero);
    for (int googa : googas)
        if (coincide(h, game.piece(level, googa)))
            armDeath(game, level, deathTimer, {happened::DeathBy::Googa, googa});
}

} // namespace zorvik
