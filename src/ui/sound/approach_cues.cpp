/*
 * Turns forecasts of mover arrivals into warning cues and remembers which were given. Each call
 * forgets arrivals whose moment has passed, forecasts every window that has a timetable, and
 * appends a cue for each arrival not yet remembered. Frequent calls therefore don't repeat a
 * warning.
 */
#include "ui/sound/approach_cues.h"

#include "app/program.h"
#include "engine/surroundings.h"

#include <algorithm>

namespace zorvik::ui {

namespace {
// The cell next to `hero` on `side`, or the hero's own.
Piece cellBeside(const Piece& hero, const std::optional<Direction>& side) {
    Piece at = hero;
    if (!side) return at;
    at.left += shiftToward(*side).dLeft;
    at.top += shiftToward(*side).dTop;
    return at;
}
} // namespace

void ApproachCues::add(const Game& game, std::vector<Cue>& cues) {
    const std::int64_t now = game.now();
    std::erase_if(warned_, [now](const Warned& w) { return w.at < now; });
    for (WindowId id : kAllWindows) {
        const MoverTimetable* table = moverTimetable(id);
        if (!table) continue;
        forecastApproaches(game, *table, kTicksAhead, approaches_);
        for (const Approach& a : approaches_) {
            // Kept as an absolute moment so that later forecasts match it: 400 ms ahead at 1000
            // and 200 ms ahead at 1200 both give 1400.
            const Warned arrival{id, a.mover.piece, now + a.inMs};
            const bool told = std::any_of(warned_.begin(), warned_.end(), [&](const Warned& w) {
                return w.window == arrival.window && w.piece == arrival.piece && w.at == arrival.at;
            });
            if (told) continue;
            warned_.push_back(arrival);
            const Piece& hero = game.window(id).live().pieces[std::size_t(table->hero)];
            cues.push_back(
                placed(Voice::Approach, a.mover.ordinal - 1, hero, cellBeside(hero, a.side)));
        }
    }
}

} // namespace zorvik::ui
