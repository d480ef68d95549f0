/*
 * Supplies the third level's expected values, for a 16 by 13 board in cells of 500 twips. Googas
 * and gems are runs of consecutive piece numbers here, written as firstGooga + n and firstGem + n,
 * and symbol() and the loop at the end of make() compute from those bases. The picture, the
 * barrier map and the named pieces have to agree, so a piece moved in one has to move in the
 * others. level3Facts() builds the record once and shares it.
 */
#include "level_facts.h"
#include "levels/level3/level3.h"

#include <map>

namespace zorvik::test {

namespace {
using namespace level3;
using D = DeathStage;

// The movers' intervals by difficulty word, easiest first.
constexpr std::array<int, 4> kTempo{250, 200, 140, 100};
// The size is kGoogas but the six entries are written out: a smaller kGoogas does not compile, and
// a larger one would fill the rest with 0.
constexpr std::array<int, kGoogas> kEveryGooga{firstGooga + 0, firstGooga + 1, firstGooga + 2,
                                               firstGooga + 3, firstGooga + 4, firstGooga + 5};

// Digits are places in the googa array, counted from 0: '5' in column 11, row 6 is firstGooga + 5
// at (5500, 3000). The 'W' marks in column 9, rows 8 and 10, are the sliding walls; they are not
// barriers, so the barrier map has '.' there.
constexpr std::string_view kGrid = R"(
          0 1 2 3 4 5 6 7 8 9 0 1 2 3 4 5
       0  B B B B B B B B B B B B B B B B
       1  B B 0 . . . * B * . B * B B * B
       2  B B . B B . B H B . B . . . . B
       3  B * . . . 1 . * B . B . B B . B
       4  B B . B B . B B B . B . B B . B
       5  B * 2 . . . * B B . . . B B . B
       6  B B . B B . B B B . B 5 . * . B
       7  B * . . . 3 * B B . . B . B . B
       8  B B . B B . B B B W B * . B . B
       9  B * 4 . . . * B B . . B . . . B
      10  B B . B B . B B B W B B B B B B
      11  D * . . . . . * . . . . * * * B
      12  B B B B B B B B B B B B B B B B
)";

// 115 cells carry a number. The stacks add 110 to 112 in the corner, 78 with 22, and 37 with 36,
// and 120 lies off the grid: 115 + 5 + 1 = 121. The stack of 36 and 37 is on the door's cell,
// column 0, row 11, so the picture has 'D' there.
constexpr std::string_view kBarrierMap = R"(
             0   1   2   3   4   5   6   7   8   9  10  11  12  13  14  15
       0  109+  31  30  29  28  27  26  25  23  24 22+  21  20  19  18  16
       1    96  50   .   .   .   .   .  75   .   .  90   .  86  85   .  17
       2     6  49   .  80  79   .  74   .  77   .  89   .   .   .   .  15
       3     5   .   .   .   .   .   .   .  70   .  88   .  84  83   .  14
       4     4  48   .  40  81   .  71  76 100   .  87   .  82 108   .  13
       5     3   .   .   .   .   .   .  72 103   .   .   . 107 106   .  12
       6     2  47   .  42  41   .  69  92  73   . 105   .   .   .   .  11
       7     1   .   .   .   .   .   .  68 102   .   . 104   . 115   .  10
       8    39  46   .  44  43   .  67  93  98   .   0   .   . 116   .   9
       9    38   .   .   .   .   .   .  64 101   .   .  97   .   .   .   8
      10   113  45   .  66  65   .  95  94  91   .  99 114 119 118 117   7
      11   36+   .   .   .   .   .   .   .   .   .   .   .   .   .   .  52
      12    35  34  33  32  63  62  61  60  59  58  57  56  54  55  53  51
)";

// The tests go from the highest numbers down, so a range needs just its lower bound: barriers,
// gems, googas, then the single pieces in the table. The character is the distance from
// firstGooga, so firstGooga + 3 gives '3'; it stays a digit for ten googas at most.
char symbol(int piece) {
    if (piece >= firstBarrier) return 'B';
    if (piece >= firstGem) return '*';
    if (piece >= firstGooga) return char('0' + piece - firstGooga);
    static const std::map<int, char> marks{{hero, 'H'}, {door, 'D'}, {wall1, 'W'}, {wall2, 'W'}};
    return marks.at(piece);
}

// A death tick recolours Barriers 0 to 119, so 120, the one off the grid, is left out. squadTimer
// alone checks contact, shows the door and lets the hero out; the wall and walker timers have
// empty contact lists and no exit. The hero is hidden last here, where the other two levels hide
// it first, and RETRY closes the game-over window where they leave it hidden.
LevelFacts make() {
    LevelFacts f{
        .name = "Level3",
        .window = WindowId::Level3,
        .next = WindowId::Title,
        .design = &design,
        .rules = &rules,
        .caption = "Level 3",
        .clientWidth = 7995,
        .clientHeight = 6480,
        .closeBox = true,
        .icon = false,
        .columns = 16,
        .rows = 13,
        .grid = kGrid,
        .barrierMap = kBarrierMap,
        .symbol = &symbol,
        .stacks = {{{0, 0}, {109, 110, 111, 112}}, {{10, 0}, {22, 78}}, {{0, 11}, {36, 37}}},
        // The one barrier off the grid, just off cell (1, 1).
        .offGrid = {{120, 495, 495}},
        .hero = hero,
        .door = door,
        .firstBarrier = firstBarrier,
        .barriers = 121,
        .barrierSize = {500, 500},
        .otherBarrierSizes = {{78, {495, 495}},
                              {80, {495, 495}},
                              {87, {495, 495}},
                              {113, {495, 495}},
                              {120, {495, 495}}},
        .named =
            {
                {hero, "imgZor", kind::hero, 3500, 1000, 495, 495, true},
                {door, "imgDoor", kind::door, 0, 5500, 495, 495, false},
                {wall1, "wall", kind::slidingWall, 4500, 4000, 495, 495, true},
                {wall2, "wall2", kind::slidingWall, 4500, 5000, 495, 495, true},
                {firstGooga + 0, "imgGooga(0)", kind::googa, 1000, 500, 500, 500, true},
                {firstGooga + 1, "imgGooga(1)", kind::googa, 2500, 1500, 495, 495, true},
                {firstGooga + 2, "imgGooga(2)", kind::googa, 1000, 2500, 500, 500, true},
                {firstGooga + 3, "imgGooga(3)", kind::googa, 2500, 3500, 495, 495, true},
                {firstGooga + 4, "imgGooga(4)", kind::googa, 1000, 4500, 500, 500, true},
                {firstGooga + 5, "imgGooga(5)", kind::googa, 5500, 3000, 495, 495, true},
                {firstGem + 0, "imgGem(0)", kind::gem, 6500, 3000, 500, 500, true},
                {firstGem + 1, "imgGem(1)", kind::gem, 500, 5500, 500, 500, true},
                {firstGem + 2, "imgGem(2)", kind::gem, 3000, 4500, 500, 500, true},
                {firstGem + 3, "imgGem(3)", kind::gem, 3000, 3500, 500, 500, true},
                {firstGem + 4, "imgGem(4)", kind::gem, 3000, 2500, 500, 500, true},
                {firstGem + 5, "imgGem(5)", kind::gem, 500, 4500, 500, 500, true},
                {firstGem + 6, "imgGem(6)", kind::gem, 500, 3500, 500, 500, true},
                {firstGem + 7, "imgGem(7)", kind::gem, 500, 2500, 500, 500, true},
                {firstGem + 8, "imgGem(8)", kind::gem, 500, 1500, 500, 500, true},
                {firstGem + 9, "imgGem(9)", kind::gem, 3500, 5500, 495, 495, true},
                {firstGem + 10, "imgGem(10)", kind::gem, 4000, 500, 495, 495, true},
                {firstGem + 11, "imgGem(11)", kind::gem, 7000, 500, 500, 500, true},
                {firstGem + 12, "imgGem(12)", kind::gem, 5500, 500, 500, 500, true},
                {firstGem + 13, "imgGem(13)", kind::gem, 7000, 5500, 500, 500, true},
                {firstGem + 14, "imgGem(14)", kind::gem, 6000, 5500, 500, 500, true},
                {firstGem + 15, "imgGem(15)", kind::gem, 6500, 5500, 500, 500, true},
                {firstGem + 16, "imgGem(16)", kind::gem, 5500, 4000, 500, 500, true},
                {firstGem + 17, "imgGem(17)", kind::gem, 3000, 500, 500, 500, true},
                {firstGem + 18, "imgGem(18)", kind::gem, 3500, 1500, 500, 500, true},
            },
        .drawingOrder = "imgGem(10) imgGem(9) wall2 wall imgGooga(5) Barrier(120) imgZor "
                        "imgGooga(4..1) imgGem(18..11) imgGem(8..1) imgDoor "
                        "Barrier(119..76) Barrier(74..0) imgGem(0) imgGooga(0) Barrier(75)",
        .googas = {kEveryGooga.begin(), kEveryGooga.end()},
        .gems = {},
        // clang-format off
        .timers = {
            {"walltmr",   wallTimer,   wallCounter,   250, true,  kTempo},
            {"googatmr2", walkerTimer, walkerCounter, 250, true,  kTempo},
            {"googatmr",  squadTimer,  squadCounter,  250, true,  kTempo, {kEveryGooga.begin(), kEveryGooga.end()}, true, Exit::Always},
            {"dietmr",    deathTimer,  -1,            100, false, std::nullopt},
        },
        // clang-format on
        .deathTimer = deathTimer,
        .recoloured = 120,
        .deathOrder = {D::Recolour, D::OpenGameOver, D::DisableWindow, D::SetMarker, D::HideHero},
        .deathMarker = 0x00808080,
        .gameOverAfterRetry = WindowState::Closed,
    };
    // The gems' numbers are consecutive, so this list is computed. The .named entries are written
    // out one by one, so a change of kGems needs a matching change there.
    for (int i = 0; i < kGems; ++i) f.gems.push_back(firstGem + i);
    return f;
}
} // namespace

// The static keeps the record alive until the program ends, so the reference stays valid.
const LevelFacts& level3Facts() {
    static const LevelFacts f = make();
    return f;
}

} // namespace zorvik::test
