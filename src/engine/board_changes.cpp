/*
 * Carries out the rules' changes on a level's board through Game, with guards so that a gem
 * already hidden, a door already shown or a timer already armed is left as it is.
 */
#include "engine/board_changes.h"

#include "toolkit/game.h"

#include <algorithm>

namespace zorvik {

void armDeath(Game& game, WindowId level, int deathTimer, happened::DeathCause cause) {
    if (game.timerEnabled(level, deathTimer)) return;
    game.setDeathCause(level, cause);
    game.setTimerEnabled(level, deathTimer, true);
}

void moveMover(Game& game, WindowId level, Mover mover, float left, float top) {
    const Piece& p = game.piece(level, mover.piece);
    // The old place is copied before the move, since p may show the new one afterwards.
    const happened::Place from = happened::placeOf(p), to{left, top};
    game.movePiece(level, mover.piece, left, top);
    if (from != to)
        game.report(happened::MoverMoved{level, mover.piece, mover.kind, mover.ordinal, from, to});
}

void takeGem(Game& game, WindowId level, int gem, std::span<const int> gems) {
    if (!game.piece(level, gem).visible) return;
    game.setPieceVisible(level, gem, false);
    // Counted after the gem is hidden, so it is not among those left: taking one of three shown
    // gems reports 2, and the last one reports 0.
    const auto left = std::count_if(gems.begin(), gems.end(),
                                    [&](int g) { return game.piece(level, g).visible; });
    game.report(happened::GemTaken{level, gem, int(left)});
}

void showDoor(Game& game, WindowId level, int door) {
    if (game.piece(level, door).visible) return;
    game.setPieceVisible(level, door, true);
    game.report(happened::DoorShown{level, door});
}

void finishLevel(Game& game, WindowId level, std::span<const WindowAction> actions) {
    // Told before the exit actions run, so the finish precedes whatever they report.
    game.report(happened::LevelFinished{level});
    runActions(game, actions);
}

} // namespace zorvik
