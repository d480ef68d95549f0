/*
 * Looks up the levels' facts by window or by timer name, and throws std::invalid_argument when
 * nothing matches.
 */
#include "level_facts.h"

#include <algorithm>
#include <stdexcept>

namespace zorvik::test {

std::vector<TimerFacts> LevelFacts::movers() const {
    std::vector<TimerFacts> movers;
    for (const TimerFacts& t : timers)
        if (t.timer != deathTimer) movers.push_back(t);
    return movers;
}

const TimerFacts& LevelFacts::timer(std::string_view externalName) const {
    const auto it = std::find_if(timers.begin(), timers.end(),
                                 [&](const TimerFacts& t) { return t.name == externalName; });
    if (it == timers.end()) throw std::invalid_argument("no timer " + std::string(externalName));
    // Refers into `timers`, so it dangles once that vector changes or its LevelFacts is gone;
    // movers() hands out copies instead.
    return *it;
}

const std::array<const LevelFacts*, 3>& allLevels() {
    // Filled on the first call; factsOf searches it in this order.
    static const std::array<const LevelFacts*, 3> all{&level1Facts(), &level2Facts(),
                                                      &level3Facts()};
    return all;
}

const LevelFacts& factsOf(WindowId level) {
    for (const LevelFacts* f : allLevels())
        if (f->window == level) return *f;
    throw std::invalid_argument("not a level window");
}

} // namespace zorvik::test
