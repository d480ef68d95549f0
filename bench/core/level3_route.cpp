#include "level3_route.h"

#include "levels/level3/level3.h"

#include <set>
#include <utility>

namespace zorvik::bench {

namespace {

constexpr WindowId kLevel = WindowId::Level3;
constexpr char16_t kWait = 0;
constexpr char16_t kMoves[] = {kWait, u'4', u'6', u'8', u'2'};
// A leg that needs longer than this to reach the next gem has lost its way.
constexpr int kMaxPeriodsPerLeg = 400;

bool deathArmed(const Game& g) {
    return g.timerEnabled(kLevel, level3::deathTimer);
}

int gemsLeft(const Game& g) {
    int left = 0;
    for (int i = 0; i < level3::kGems; ++i)
        if (g.window(kLevel).live().pieces[std::size_t(level3::firstGem + i)].visible) ++left;
    return left;
}

std::pair<float, float> heroCell(const Game& g) {
    const Piece& hero = g.window(kLevel).live().pieces[level3::hero];
    return {hero.left, hero.top};
}

// One step (or none) typed right after a Level 3 tick, then time up to the next tick.
struct Step {
    int parent; // index into the leg's steps, -1 for the leg's start
    std::int64_t ms;
    char16_t key;
};

struct Node {
    Game game;
    int step;
};

// Brings `game` to the next leg's goal, one step or wait per Level 3 period, breadth first:
// the first gem taken, or once all are gone, the door exit. Every Googa and wall is where the
// clock alone puts it, so two nodes of one period differ only by the hero's cell, and one node
// per cell is enough.
bool planLeg(Game& game, std::vector<TimedKey>& keys) {
    const int gemsBefore = gemsLeft(game);
    const bool toTheDoor = gemsBefore == 0;
    const std::int64_t period = game.timerInterval(kLevel, level3::squadTimer);
    const auto reached = [&](const Game& g) {
        if (toTheDoor) return !g.window(kLevel).isOpen();
        return g.window(kLevel).isOpen() && !deathArmed(g) && gemsLeft(g) < gemsBefore;
    };

    std::vector<Step> steps;
    std::vector<Node> frontier;
    frontier.push_back({game, -1});
    for (int p = 0; p < kMaxPeriodsPerLeg && !frontier.empty(); ++p) {
        std::vector<Node> next;
        std::set<std::pair<float, float>> seen;
        for (const Node& node : frontier) {
            for (char16_t key : kMoves) {
                Game g = node.game;
                const std::int64_t t = g.now();
                // The door's cell holds barriers: only the last step may arm the death.
                if (key != kWait) g.type(kLevel, key);
                if (!toTheDoor && deathArmed(g)) continue;
                g.advanceTo(t + period);
                steps.push_back({node.step, t, key});
                if (reached(g)) {
                    std::vector<TimedKey> leg;
                    for (int s = int(steps.size()) - 1; s >= 0; s = steps[std::size_t(s)].parent)
                        if (steps[std::size_t(s)].key != kWait)
                            leg.push_back({steps[std::size_t(s)].ms, steps[std::size_t(s)].key});
                    keys.insert(keys.end(), leg.rbegin(), leg.rend());
                    game = std::move(g);
                    return true;
                }
                if (!g.window(kLevel).isOpen() || deathArmed(g)) continue;
                if (!seen.insert(heroCell(g)).second) continue;
                next.push_back({std::move(g), int(steps.size()) - 1});
            }
        }
        frontier = std::move(next);
    }
    return false;
}

} // namespace

std::optional<Level3Run> planLevel3Run(const Game& opened) {
    Game game = opened;
    Level3Run run;
    while (game.window(kLevel).isOpen())
        if (!planLeg(game, run.keys)) return std::nullopt;
    run.endMs = game.now();
    return run;
}

void playLevel3Run(Game& game, const Level3Run& run) {
    for (const TimedKey& k : run.keys) {
        game.advanceTo(k.ms);
        game.type(kLevel, k.key);
    }
    game.advanceTo(run.endMs);
}

} // namespace zorvik::bench
