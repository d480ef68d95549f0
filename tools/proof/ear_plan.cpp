/*
 * Plays the three levels in order on a simulated game and records, tick by tick, what a player
 * would hear on the way to each win. For each level planByEar searches a winning route after the
 * given wait, then ticksOf replays that route from a copy of the game kept from the level's
 * opening. The replay compares the board before and after each due time, and heard turns the
 * differences into events and mover positions relative to the hero. The state at the end of one
 * route is the start of the next level.
 */
#include "proof/ear_plan.h"

#include "app/program.h"
#include "engine/forecast.h"
#include "proof/playthrough.h"
#include "toolkit/cell.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <utility>

namespace zorvik::proof {

namespace {
float centreX(const Piece& p) {
    return p.left + float(p.width) / 2;
}
float centreY(const Piece& p) {
    return p.top + float(p.height) / 2;
}

// The level's movers as the plan lists them: by kind (Googas, the walker, the sliding walls),
// each kind in its own order.
std::vector<Mover> heardMovers(WindowId level) {
    // The level must have a timetable, as the result is used unchecked. Sorting a copy leaves the
    // table itself in its own order.
    const std::span<const ForecastMover> table = moverTimetable(level)->movers;
    std::vector<Mover> movers(table.begin(), table.end());
    std::ranges::sort(movers, {}, [](const Mover& m) { return std::pair(m.kind, m.ordinal); });
    return movers;
}

// Gems taken and the door shown from one look at the board to the next.
void addShown(const LevelRules& rules, const LiveState& before, const LiveState& after,
              std::vector<std::string_view>& events) {
    // Only a change from visible to hidden counts, so two gems gone between the looks give two
    // events and a gem taken earlier gives none.
    for (int gem : rules.gems)
        if (before.pieces[std::size_t(gem)].visible && !after.pieces[std::size_t(gem)].visible)
            events.push_back("gem");
    if (!before.pieces[std::size_t(rules.door)].visible &&
        after.pieces[std::size_t(rules.door)].visible)
        events.push_back("door");
}

// What changed on the board at one tick, as the front end makes it heard: movers that moved,
// placed around the hero, and what happened to the hero.
HeardTick heard(const LevelRules& rules, const std::vector<Mover>& movers, std::int64_t time,
                const LiveState& before, const LiveState* after) {
    HeardTick tick{time, {}, {}, {}};
    const Piece& heroBefore = before.pieces[std::size_t(rules.hero)];
    // No state after the tick means the level is gone. That counts as a finish only if the hero
    // stood exactly on the visible door before it; otherwise the tick has no event.
    if (!after) {
        if (before.pieces[std::size_t(rules.door)].visible &&
            before.pieces[std::size_t(rules.door)].left == heroBefore.left &&
            before.pieces[std::size_t(rules.door)].top == heroBefore.top)
            tick.events.push_back("finished");
        return tick;
    }
    const Piece& hero = after->pieces[std::size_t(rules.hero)];
    addShown(rules, before, *after, tick.events);
    if (heroBefore.visible && !hero.visible) tick.events.push_back("death");
    // Comes after the events are gathered, so a death is still reported on the tick that hides the
    // hero, though no mover is placed around it.
    if (!after->enabled || !hero.visible) return tick;
    for (const Mover& m : movers) {
        const Piece& was = before.pieces[std::size_t(m.piece)];
        const Piece& now = after->pieces[std::size_t(m.piece)];
        if (!now.visible || (was.left == now.left && was.top == now.top)) continue;
        // Ordinals count from 1 in the table and from 0 here. Offsets are in cells from the hero's
        // place after the tick, positive to the right and down: with a cell of 500, centres at
        // 1750 and 750 give 2.
        tick.movers.push_back({m.kind, m.ordinal - 1, (centreX(now) - centreX(hero)) / kCell,
                               (centreY(now) - centreY(hero)) / kCell});
    }
    return tick;
}

// Every tick from `opened` to the winning one, the route's keys typed on the way.
std::vector<HeardTick> ticksOf(Game game, const LevelGoal& goal, const Route& route) {
    const LevelRules& rules = *levelRules(goal.window);
    const std::vector<Mover> movers = heardMovers(goal.window);
    std::vector<HeardTick> ticks;
    // Kept across ticks, so each key of the route is typed once; the keys must be in time order.
    std::size_t next = 0;
    while (game.now() < route.wonAt) {
        const std::optional<std::int64_t> due = game.nextDue();
        if (!due) break;
        const LiveState beforeKeys = game.window(goal.window).live();
        // Strictly before the tick: with a tick due at 250, a key at 240 is typed first and one at
        // 250 waits until that tick has run.
        for (; next < route.keys.size() && route.keys[next].time < *due; ++next) {
            game.advanceTo(route.keys[next].time);
            game.deliver(route.keys[next].event);
        }
        // A second look, after the keys and before the tick, keeps what the keys changed apart
        // from what the tick changed.
        const LiveState before = game.window(goal.window).live();
        game.advanceTo(*due);
        std::vector<std::string_view> keyEvents;
        addShown(rules, beforeKeys, before, keyEvents);
        // The tick may close the level, hence the pointer that can be null.
        ticks.push_back(heard(rules, movers, *due, before, game.window(goal.window).liveOrNull()));
        ticks.back().keyEvents = std::move(keyEvents);
    }
    return ticks;
}
} // namespace

// On failure the plan carries the reason and the levels solved before it; an unknown difficulty
// leaves it with none.
EarPlan planByEar(std::string_view difficulty, const std::array<std::int64_t, 3>& waits,
                  const SolveOptions& options) {
    EarPlan plan;
    const auto button = difficultyButton(difficulty);
    if (!button) {
        plan.failure = "unknown difficulty '" + std::string(difficulty) + "'";
        return plan;
    }
    Game game = startProgram();
    game.click(WindowId::Title, "cmdStart");
    game.click(WindowId::Select, *button);
    game.click(WindowId::Select, levelGoal(1)->selectButton);
    for (int number = 1; number <= 3; ++number) {
        const LevelGoal& goal = *levelGoal(number);
        const std::int64_t opened = game.now();
        // Copied before the wait, so the replay also records the ticks heard while waiting. A
        // level opened at 30000 with a wait of 500 is solved from 30500 but heard from 30000.
        const Game atOpening = game;
        game.advanceTo(opened + waits[std::size_t(number - 1)]);
        std::optional<Route> route = solveLevel(game, goal, options);
        if (!route) {
            plan.failure = "no win found for Level " + std::to_string(number) + " on " +
                           std::string(difficulty) + " after a wait of " +
                           std::to_string(waits[std::size_t(number - 1)]) + " ms";
            return plan;
        }
        std::vector<HeardTick> ticks = ticksOf(atOpening, goal, *route);
        // Must be read before the route is moved into the plan. The next turn clicks nothing, so
        // it relies on this state having the next level open.
        game = route->end;
        plan.levels.push_back({&goal, opened, opened + waits[std::size_t(number - 1)],
                               std::move(*route), std::move(ticks)});
    }
    return plan;
}

} // namespace zorvik::proof
