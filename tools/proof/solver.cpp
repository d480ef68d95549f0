#include "proof/solver.h"

#include "app/program.h"
#include "proof/state_hash.h"

#include <algorithm>
#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace zorvik::proof {

namespace {

bool level1Won(const Game& g) {
    return g.window(WindowId::Level2).isOpen();
}
bool level2Won(const Game& g) {
    return g.window(WindowId::Level3).isOpen();
}
bool level3Won(const Game& g) {
    return g.window(WindowId::Title).isShown() && !g.window(WindowId::Level3).isOpen();
}

constexpr LevelGoal kGoals[] = {
    {1, WindowId::Level1, "cmdLevel1", "Level 2", &level1Won},
    {2, WindowId::Level2, "cmdLevel2", "Level 3", &level2Won},
    {3, WindowId::Level3, "cmdLevel3", "the title window", &level3Won},
};

constexpr char16_t kMoves[] = {u'6', u'2', u'4', u'8'};

class Search {
public:
    Search(const LevelGoal& goal, const SolveOptions& options)
        : goal_(goal)
        , options_(options)
        , deathTimer_(windowDesigns()[std::size_t(index(goal.window))]->timerIndex("dietmr")) {}

    std::optional<Route> run(const Game& start);

private:
    // How a state kept at a tick was reached: the keys typed before that tick, after the parent.
    struct Reached {
        int parent = -1;
        std::int64_t keyTime = 0;
        std::u16string keys;
        int totalKeys = 0;
    };
    using Node = std::pair<int, Game>; // a Reached index and the run at that tick

    // A state in the last millisecond before a tick, once some keys have been typed.
    struct BeforeTick {
        Game game;
        int parent;
        std::u16string keys;
        int totalKeys;
    };
    // A key still to be tried on a BeforeTick state, or (key 0) a node to start from.
    struct Pending {
        int from;
        char16_t key;
    };

    bool accepting(const Game& g) const {
        const Window& w = g.window(goal_.window);
        return !g.ended() && w.isShown() && w.live().enabled;
    }
    bool armed(const Game& g) const { return g.timerEnabled(goal_.window, deathTimer_); }
    bool mayType(const BeforeTick& s, bool roomForKeys) const {
        return roomForKeys && accepting(s.game) && !armed(s.game) &&
               (options_.maxKeysPerGap == 0 || int(s.keys.size()) < options_.maxKeysPerGap);
    }

    void expandGap(std::vector<Node>& nodes, std::int64_t from, std::int64_t due);
    void keep(BeforeTick& state, std::int64_t keyTime, std::int64_t due);
    Route route(const Node& node, std::int64_t time) const;

    const LevelGoal& goal_;
    const SolveOptions& options_;
    const int deathTimer_;
    std::vector<Reached> reached_;
    std::map<std::int64_t, std::vector<Node>> layers_; // by the time of their tick
    std::unordered_map<std::uint64_t, int> seen_;      // state hash at a tick -> Reached index
    std::size_t states_ = 0;
};

std::optional<Route> Search::run(const Game& start) {
    reached_.push_back({});
    layers_[start.now()].emplace_back(0, start);
    const std::int64_t limit = start.now() + options_.horizonMs;
    while (!layers_.empty() && states_ <= options_.maxStates) {
        const std::int64_t time = layers_.begin()->first;
        std::vector<Node> nodes = std::move(layers_.begin()->second);
        layers_.erase(layers_.begin());

        const Node* best = nullptr;
        for (const Node& n : nodes)
            if (goal_.won(n.second) && (!best || reached_[std::size_t(n.first)].totalKeys <
                                                     reached_[std::size_t(best->first)].totalKeys))
                best = &n;
        if (best) return route(*best, time);

        // Every state of one level has run the same timers, so they share their next tick; a
        // map keeps the search right if that ever changes.
        std::map<std::int64_t, std::vector<Node>> byDue;
        for (Node& n : nodes) {
            const std::optional<std::int64_t> due = n.second.nextDue();
            if (due && *due <= limit) byDue[*due].push_back(std::move(n));
        }
        for (auto& [due, group] : byDue) expandGap(group, time, due);
    }
    return std::nullopt;
}

// Types keys into every node of a gap, breadth first over all of them at once and in order of
// the keys typed since the level opened, so that each state before the tick is reached once,
// with the fewest keys.
void Search::expandGap(std::vector<Node>& nodes, std::int64_t from, std::int64_t due) {
    const std::int64_t margin = options_.keyMarginMs;
    const bool roomForKeys = margin == 0 || due - from >= 2 * margin;
    const std::int64_t keyTime = margin == 0 || !roomForKeys ? due - 1 : due - margin;
    std::vector<BeforeTick> states;
    std::unordered_set<std::uint64_t> seenBefore;
    std::map<int, std::vector<Pending>> queue; // by total keys
    for (std::size_t i = 0; i < nodes.size(); ++i)
        queue[reached_[std::size_t(nodes[i].first)].totalKeys].push_back({int(i), 0});

    auto admit = [&](Game game, int parent, std::u16string keys, int totalKeys) {
        std::uint64_t h = stateHash(game);
        // Under a limit, the same state with fewer keys in this gap may still go further.
        if (options_.maxKeysPerGap != 0) h ^= std::uint64_t(keys.size()) * 0x9E3779B97F4A7C15ull;
        if (!seenBefore.insert(h).second) return;
        ++states_;
        states.push_back({std::move(game), parent, std::move(keys), totalKeys});
        if (!mayType(states.back(), roomForKeys)) return;
        for (char16_t key : kMoves) queue[totalKeys + 1].push_back({int(states.size() - 1), key});
    };

    while (!queue.empty() && states_ <= options_.maxStates) {
        const int total = queue.begin()->first;
        const std::vector<Pending> bucket = std::move(queue.begin()->second);
        queue.erase(queue.begin());
        for (const Pending& p : bucket) {
            if (p.key == 0) {
                Node& node = nodes[std::size_t(p.from)];
                node.second.advanceTo(keyTime);
                admit(std::move(node.second), node.first, {}, total);
                continue;
            }
            Game game = states[std::size_t(p.from)].game;
            game.type(goal_.window, p.key);
            admit(std::move(game), states[std::size_t(p.from)].parent,
                  states[std::size_t(p.from)].keys + p.key, total);
        }
    }
    for (BeforeTick& s : states) keep(s, keyTime, due);
}

// Lets the tick run and keeps the state it leaves, unless the hero is lost or the state is
// already known (then the route with fewer keys is kept).
void Search::keep(BeforeTick& s, std::int64_t keyTime, std::int64_t due) {
    s.game.advanceTo(due);
    if (!goal_.won(s.game) && (!accepting(s.game) || armed(s.game))) return;
    const Reached reached{s.parent, keyTime, std::move(s.keys), s.totalKeys};
    const auto [it, fresh] = seen_.try_emplace(stateHash(s.game), int(reached_.size()));
    if (!fresh) {
        Reached& known = reached_[std::size_t(it->second)];
        if (reached.totalKeys < known.totalKeys) known = reached;
        return;
    }
    reached_.push_back(reached);
    layers_[due].emplace_back(it->second, std::move(s.game));
}

Route Search::route(const Node& node, std::int64_t time) const {
    std::vector<const Reached*> chain;
    for (int i = node.first; i > 0; i = reached_[std::size_t(i)].parent)
        chain.push_back(&reached_[std::size_t(i)]);
    std::reverse(chain.begin(), chain.end());
    Route r{{}, time, node.second, states_};
    for (const Reached* reached : chain)
        for (char16_t key : reached->keys)
            r.keys.push_back(logEvent(reached->keyTime, Event::key(goal_.window, key)));
    return r;
}

} // namespace

const LevelGoal* levelGoal(int number) {
    for (const LevelGoal& g : kGoals)
        if (g.number == number) return &g;
    return nullptr;
}

std::optional<Route> solveLevel(const Game& start, const LevelGoal& goal,
                                const SolveOptions& options) {
    return Search(goal, options).run(start);
}

} // namespace zorvik::proof
