/*
 * Picks the interval for the game's difficulty from the tempo row and sets it on the row's timers.
 */
#include "engine/tempo.h"

#include "toolkit/game.h"

namespace zorvik {

void applyTempo(Game& game, WindowId level, const TempoRow& tempo) {
    const std::optional<std::size_t> d = difficultyIndex(game);
    if (!d) return;
    for (int timer : tempo.timers) game.setTimerInterval(level, timer, tempo.intervals[*d]);
}

} // namespace zorvik
