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
            imgZor,
            imgDoor,
            dietmr,
            {imgGem, imgGem2, imgGem3, imgGem4, imgGem5},
            true,
            Barrier0,
            kBarriers,
            kBarriers,
            {{Googa2TmrStep, Googa2Tmr, 24, 0}, {GoogaTmrStep, GoogaTmr, 14, 0}},
            {{imgGooga2, 0, tracks::level1Googa2}, {imgGooga, 1, tracks::level1Googa}},
            {imgGooga, imgGooga2},
            {{Googa2Tmr, 100, patrolTempo}, {GoogaTmr, 100, patrolTempo}},
            {{0, {imgGooga, imgGooga2}, true, Exit::WhenShown},
             {1, {imgGooga, imgGooga2}, true, Exit::WhenShown}},
            WindowId::Level2};
}

LevelFacts level2Facts() {
    using namespace level2;
    const std::array<int, 4> patrolTempo{250, 200, 150, 100};
    return {WindowId::Level2,
            imgZor,
            imgDoor,
            dietmr,
            {imgGem, imgGem2, imgGem3, imgGem4, imgGem5, imgGem6, imgGem7},
            true,
            Barrier0,
            kBarriers,
            kBarriers,
            {{Googa4tmrStep, Googa4tmr, 14, 0},
             {GoogaTmrStep, GoogaTmr, 14, 0},
             {GppgaTmr2Step, GppgaTmr2, 14, 2}},
            {{imgGooga4, 0, tracks::level2Googa4},
             {imgGooga, 1, tracks::level2Googa},
             {imgGooga2, 1, tracks::level2Googa2},
             {imgGooga3, 2, tracks::level2Googa3}},
            {imgGooga, imgGooga2, imgGooga3, imgGooga4},
            {{Googa4tmr, 150, {150, 150, 150, 150}},
             {GppgaTmr2, 150, patrolTempo},
             {GoogaTmr, 150, patrolTempo}},
            {{0, {imgGooga, imgGooga2, imgGooga3, imgGooga4}, false, Exit::None},
             {1, {imgGooga, imgGooga2, imgGooga3, imgGooga4}, false, Exit::None},
             {2, {imgGooga, imgGooga2, imgGooga3}, true, Exit::Always}},
            WindowId::Level3};
}

LevelFacts level3Facts() {
    using namespace level3;
    const std::array<int, 4> tempo{250, 200, 140, 100};
    return {WindowId::Level3,
            imgZor,
            imgDoor,
            dietmr,
            range(Gem0, kGems),
            false,
            Barrier0,
            kBarriers,
            kScannedBarriers,
            {{SquadStep, googatmr, 10, 0}, {WallStep, walltmr, 8, 0, true}},
            {},
            range(Googa0, kGoogas),
            {{googatmr, 250, tempo}, {googatmr2, 250, tempo}, {walltmr, 250, tempo}},
            {{kSquadCounter, range(Googa0, kGoogas), true, Exit::Always}},
            WindowId::Title,
            googatmr2};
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
