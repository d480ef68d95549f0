/*
 * Builds one table of facts per level for the fuzz checks, on top of the facts the level tests
 * share. Each level's builder adds its counters and tracks and hands them to withShared(), which
 * copies the shared part and derives the tempo and tick entries. Entries refer to counters by
 * their place in the list, so the order of each list matters. levels() builds the table on first
 * use and levelFacts() searches it by window.
 */
#include "board_facts.h"

#include "app/program.h"
#include "level_facts.h"
#include "levels/level1/level1.h"
#include "levels/level1/tracks.h"
#include "levels/level2/level2.h"
#include "levels/level2/tracks.h"
#include "levels/level3/level3.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace zorvik::fuzz {

// byWord runs parallel to kDifficultyWords, so "hard" yields byWord[2]; an unknown or empty word
// falls back to the design interval.
int TempoTimer::expected(std::string_view word) const {
    for (std::size_t i = 0; i < kDifficultyWords.size(); ++i)
        if (word == kDifficultyWords[i]) return byWord[i];
    return design;
}

const Piece& LevelFacts::designPiece(int piece) const {
    return windowDesigns()[std::size_t(index(window))]->pieces[std::size_t(piece)];
}

namespace {
// The facts every level test shares, and those only the checks need: each counter's cycle and
// the tracks. Every mover whose tick checks anything gets its checks, by its counter's place.
LevelFacts withShared(const test::LevelFacts& shared, bool revealNeedsEveryGem,
                      std::vector<CyclicCounter> counters, std::vector<TrackedGooga> googas,
                      int walkerTimer = -1) {
    // Filled by position, so the order must follow the fields of LevelFacts. The two empty braces
    // are tempo and ticks, which the loop below fills.
    LevelFacts f{shared.window,
                 shared.hero,
                 shared.door,
                 shared.deathTimer,
                 shared.gems,
                 revealNeedsEveryGem,
                 shared.firstBarrier,
                 shared.barriers,
                 shared.recoloured,
                 std::move(counters),
                 std::move(googas),
                 shared.googas,
                 {},
                 {},
                 shared.next,
                 walkerTimer};
    for (const test::TimerFacts& t : shared.movers()) {
        // A mover without a tempo of its own keeps its interval under all four words.
        std::array<int, 4> byWord;
        byWord.fill(t.interval);
        f.tempo.push_back({t.timer, t.interval, t.tempo.value_or(byWord)});

        // Such a mover still has its tempo entry above, but needs no counter.
        if (t.contact.empty() && !t.reveals && t.exit == Exit::None) continue;
        const auto counter =
            std::find_if(f.counters.begin(), f.counters.end(),
                         [&](const CyclicCounter& c) { return c.timer == t.timer; });
        if (counter == f.counters.end())
            throw std::logic_error("a checking timer without a cyclic counter: " +
                                   std::string(t.name));
        f.ticks.push_back({int(counter - f.counters.begin()), t.contact, t.reveals, t.exit});
    }
    return f;
}

LevelFacts level1Checks() {
    using namespace level1;
    // The middle number of each tracked Googa indexes the counter list before it: googa2 follows
    // counter 0, which goes from 23 back to 0.
    return withShared(test::level1Facts(), true,
                      {{googa2Counter, googa2Timer, 24, 0}, {googa1Counter, googa1Timer, 14, 0}},
                      {{googa2, 0, level1::kGooga2Track}, {googa1, 1, level1::kGooga1Track}});
}

LevelFacts level2Checks() {
    using namespace level2;
    // googa1 and googa2 share counter 1. The last counter goes from 13 back to 2, so after its
    // first round it repeats only 2 to 13.
    return withShared(test::level2Facts(), true,
                      {{googa4Counter, googa4Timer, 14, 0},
                       {googa1Counter, googa1Timer, 14, 0},
                       {googa3Counter, googa3Timer, 14, 2}},
                      {{googa4, 0, level2::kGooga4Track},
                       {googa1, 1, level2::kGooga1Track},
                       {googa2, 1, level2::kGooga2Track},
                       {googa3, 2, level2::kGooga3Track}});
}

LevelFacts level3Checks() {
    using namespace level3;
    // The counters must stay in this order to match kSquadCounter and kWallCounter. No Googa walks
    // a track here, hence the empty list.
    return withShared(test::level3Facts(), false,
                      {{squadCounter, squadTimer, 10, 0}, {wallCounter, wallTimer, 8, 0, true}}, {},
                      walkerTimer);
}
} // namespace

const std::array<LevelFacts, 3>& levels() {
    // Built once, so references and pointers into the table stay good between calls.
    static const std::array<LevelFacts, 3> facts{level1Checks(), level2Checks(), level3Checks()};
    return facts;
}

const LevelFacts* levelFacts(WindowId window) {
    for (const LevelFacts& l : levels())
        if (l.window == window) return &l;
    // Null means the window is not a level, which callers must expect.
    return nullptr;
}

} // namespace zorvik::fuzz
