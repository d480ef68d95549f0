#include "board_facts.h"

#include "app/program.h"
#include "levels/level1/level1.h"
#include "levels/level1/tracks.h"
#include "levels/level2/level2.h"
#include "levels/level2/tracks.h"
#include "levels/level3/level3.h"

#include <numeric>

namespace zorvik::fuzz {

int TempoTimer::expected(std::string_view word) const {
    for (std::size_t i = 0; i < kDifficultyWords.size(); ++i)
        if (word == kDifficultyWords[i]) return byWord[i];
    return design;
}

const Piece& LevelFacts::designPiece(int piece) const {
    return windowDesigns()[std::size_t(index(window))]->pieces[std::size_t(piece)];
}

namespace {
std::vector<int> range(int first, int count) {
    std::vector<int> v(static_cast<std::size_t>(count));
    std::iota(v.begin(), v.end(), first);
    return v;
}

LevelFacts level1Facts() {
    using namespace level1;
    const std::array<int, 4> patrolTempo{250, 200, 150, 50};
    return {WindowId::Level1,
            hero,
            door,
            deathTimer,
            {gem1, gem2, gem3, gem4, gem5},
            true,
            firstBarrier,
            kBarriers,
            kBarriers,
            {{googa2Counter, googa2Timer, 24, 0}, {googa1Counter, googa1Timer, 14, 0}},
            {{googa2, 0, level1::kGooga2Track}, {googa1, 1, level1::kGooga1Track}},
            {googa1, googa2},
            {{googa2Timer, 100, patrolTempo}, {googa1Timer, 100, patrolTempo}},
            {{0, {googa1, googa2}, true, Exit::WhenShown},
             {1, {googa1, googa2}, true, Exit::WhenShown}},
            WindowId::Level2};
}

LevelFacts level2Facts() {
    using namespace level2;
    const std::array<int, 4> patrolTempo{250, 200, 150, 100};
    return {WindowId::Level2,
            hero,
            door,
            deathTimer,
            {gem1, gem2, gem3, gem4, gem5, gem6, gem7},
            true,
            firstBarrier,
            kBarriers,
            kBarriers,
            {{googa4Counter, googa4Timer, 14, 0},
             {googa1Counter, googa1Timer, 14, 0},
             {googa3Counter, googa3Timer, 14, 2}},
            {{googa4, 0, level2::kGooga4Track},
             {googa1, 1, level2::kGooga1Track},
             {googa2, 1, level2::kGooga2Track},
             {googa3, 2, level2::kGooga3Track}},
            {googa1, googa2, googa3, googa4},
            {{googa4Timer, 150, {150, 150, 150, 150}},
             {googa3Timer, 150, patrolTempo},
             {googa1Timer, 150, patrolTempo}},
            {{0, {googa1, googa2, googa3, googa4}, false, Exit::None},
             {1, {googa1, googa2, googa3, googa4}, false, Exit::None},
             {2, {googa1, googa2, googa3}, true, Exit::Always}},
            WindowId::Level3};
}

LevelFacts level3Facts() {
    using namespace level3;
    const std::array<int, 4> tempo{250, 200, 140, 100};
    return {WindowId::Level3,
            hero,
            door,
            deathTimer,
            range(firstGem, kGems),
            false,
            firstBarrier,
            kBarriers,
            kScannedBarriers,
            {{squadCounter, squadTimer, 10, 0}, {wallCounter, wallTimer, 8, 0, true}},
            {},
            range(firstGooga, kGoogas),
            {{squadTimer, 250, tempo}, {walkerTimer, 250, tempo}, {wallTimer, 250, tempo}},
            {{kSquadCounter, range(firstGooga, kGoogas), true, Exit::Always}},
            WindowId::Title,
            walkerTimer};
}
} // namespace

const std::array<LevelFacts, 3>& levels() {
    static const std::array<LevelFacts, 3> facts{level1Facts(), level2Facts(), level3Facts()};
    return facts;
}

const LevelFacts* levelFacts(WindowId window) {
    for (const LevelFacts& l : levels())
        if (l.window == window) return &l;
    return nullptr;
}

} // namespace zorvik::fuzz
