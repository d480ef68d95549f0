/*
 * Predicts which movers will reach the hero's cell or one beside it, by playing their timers'
 * moves ahead on a ForecastBoard instead of on the game. The board starts as a copy of the
 * window's variables, the movers' places and the timer intervals, and the moves then read and
 * change that copy. forecastApproaches keeps the first approach found for each mover and sorts the
 * results by time.
 */
#include "engine/forecast.h"

#include "toolkit/game.h"

#include <algorithm>
#include <stdexcept>

namespace zorvik {

namespace {
// On the hero's cell (no side), on a side of it, or neither.
std::optional<std::optional<Direction>> nearness(happened::Place hero, happened::Place cell) {
    // This fills the outer optional with an empty inner one, meaning "on the hero"; a plain
    // nullopt would mean "not near".
    if (cell == hero) return std::optional<Direction>{};
    for (Direction d : kDirections)
        if (cell ==
            happened::Place{hero.left + shiftToward(d).dLeft, hero.top + shiftToward(d).dTop})
            return d;
    return std::nullopt;
}

bool playable(const Game& game, const MoverTimetable& table) {
    // The null test must come first, as the tests after it read through live. An armed death timer
    // also rules out a forecast.
    const LiveState* live = game.window(table.window).liveOrNull();
    return live && live->visible && live->enabled && !game.ended() &&
           live->pieces[std::size_t(table.hero)].visible &&
           !game.timerEnabled(table.window, table.deathTimer);
}

bool looksLikeAGooga(MoverKind kind) {
    return kind != MoverKind::Wall;
}
} // namespace

ForecastBoard::ForecastBoard(const Game& game, const MoverTimetable& table)
    : table_(table) {
    const Window& window = game.window(table.window);
    const std::vector<std::int16_t>& variables = window.variables();
    // The copies below go into storage of fixed size, so the counts are checked before anything is
    // written; a count equal to its limit still fits.
    if (variables.size() > kMaxVariables || table.movers.size() > kMaxMovers ||
        table.timers.size() > kMaxTimers)
        throw std::length_error("a mover timetable larger than the forecast holds");
    std::copy(variables.begin(), variables.end(), variables_.begin());
    const std::vector<Piece>& pieces = window.live().pieces;
    // Slot m here is the mover's position in the table, the same number that slotOf finds from a
    // piece index.
    for (std::size_t m = 0; m < table.movers.size(); ++m)
        places_[m] = happened::placeOf(pieces[std::size_t(table.movers[m].piece)]);
    for (std::size_t t = 0; t < table.timers.size(); ++t)
        intervals_[t] = game.timerInterval(table.window, table.timers[t].timer);
}

std::int16_t& ForecastBoard::variable(int v) {
    // A negative v turns into a huge index, so at() throws for it as for one too large.
    return variables_.at(std::size_t(v));
}

std::size_t ForecastBoard::slotOf(int piece) const {
    for (std::size_t m = 0; m < table_.movers.size(); ++m)
        if (table_.movers[m].piece == piece) return m;
    throw std::out_of_range("a move touched a piece that is no mover of its table");
}

std::size_t ForecastBoard::timerSlotOf(int timer) const {
    for (std::size_t t = 0; t < table_.timers.size(); ++t)
        if (table_.timers[t].timer == timer) return t;
    throw std::out_of_range("a move set a timer that is no mover timer of its table");
}

void forecastApproaches(const Game& game, const MoverTimetable& table, int horizon,
                        std::vector<Approach>& into) {
    // Cleared before the playable test, so a level that cannot be played leaves an empty list and
    // not the previous forecast.
    into.clear();
    if (!playable(game, table)) return;
    const happened::Place hero =
        happened::placeOf(game.window(table.window).live().pieces[std::size_t(table.hero)]);
    ForecastBoard board(game, table);
    std::array<bool, ForecastBoard::kMaxMovers> found{};

    // Each timer is played to the horizon before the next one starts, on the same board, so later
    // timers' moves see what earlier ones left there.
    for (const MoverTimer& timer : table.timers) {
        std::optional<std::int64_t> due = game.timerDue(table.window, timer.timer);
        // The horizon counts ticks of this timer, not milliseconds: first due in 40 ms with a
        // steady interval of 100, three ticks fall at 40, 140 and 240. A timer with no due time is
        // skipped.
        for (int tick = 1; due && tick <= horizon; ++tick) {
            timer.move(board);
            for (std::size_t m = 0; m < table.movers.size(); ++m) {
                const ForecastMover& mover = table.movers[m];
                // A mover is judged only after ticks of its own timer, and no more once it has
                // been found.
                if (found[m] || mover.timer != timer.timer) continue;
                const happened::Place at = board.place(mover.piece);
                const happened::Place cell = table.cellOf ? table.cellOf(mover.piece, at) : at;
                if (const auto near = nearness(hero, cell)) {
                    into.push_back({mover, tick, *due - game.now(), *near});
                    found[m] = true;
                }
            }
            // As the clock does: the next countdown runs from this tick, at the interval that
            // the move left; an interval of 0 or less stops the timer.
            const int interval = board.timerInterval(timer.timer);
            if (interval > 0)
                *due += interval;
            else
                due.reset();
        }
    }
    const auto moverIndex = [&](const Approach& a) {
        return std::find_if(table.movers.begin(), table.movers.end(),
                            [&](const ForecastMover& m) { return m.piece == a.mover.piece; }) -
               table.movers.begin();
    };
    // Sooner comes first; at equal times, a mover on the hero precedes one beside him. Table order
    // settles the remaining ties, which std::sort alone would leave in no fixed order.
    std::sort(into.begin(), into.end(), [&](const Approach& a, const Approach& b) {
        if (a.inMs != b.inMs) return a.inMs < b.inMs;
        if (a.onHero() != b.onHero()) return a.onHero();
        return moverIndex(a) < moverIndex(b);
    });
}

int lookAlikeNumber(const MoverTimetable& table, const Mover& mover) {
    int number = 0;
    // Walls are counted apart from all other kinds, by piece index and not by table order: among
    // non-wall pieces 4, 7 and 9, piece 7 gets number 2.
    for (const ForecastMover& m : table.movers)
        if (looksLikeAGooga(m.kind) == looksLikeAGooga(mover.kind) && m.piece <= mover.piece)
            ++number;
    return number;
}

} // namespace zorvik
