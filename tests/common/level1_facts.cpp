/*
 * Supplies the first level's expected values as one LevelFacts record. The board is given twice,
 * as a picture of marks and as a map of barrier numbers, both in cells of 500 twips, so a piece at
 * (5000, 1000) is the mark in column 10, row 2. make() fills the record, symbol() ties piece
 * numbers to the picture's marks, and level1Facts() hands out the single copy. Moving a piece
 * means changing its named entry and the picture together.
 */
#include "level_facts.h"
#include "levels/level1/level1.h"

#include <map>

namespace zorvik::test {

namespace {
using namespace level1;
using D = DeathStage;

// The movers' intervals by difficulty word, easiest first.
constexpr std::array<int, 4> kTempo{250, 200, 150, 50};

// The header shows only the last digit of a column, so the second 0, 1 and 2 are columns 10 to 12.
// The sliver has no mark: it lies on the cell of gem2, column 2, row 9.
constexpr std::string_view kGrid = R"(
          0 1 2 3 4 5 6 7 8 9 0 1 2
       0  B B B B B B B B B B B B B
       1  B H B B B B B B B B B B B
       2  B * . . . B . . . * 2 B B
       3  B B B B . B . B B B . b B
       4  B . . . . B . B . . . B B
       5  B . B . . . . . B . . B B
       6  B . B . B B * . B . . B B
       7  D . B . . B B . . B . . B
       8  B . B . B B . . . . B . B
       9  B 1 * . . . . B B . . * B
      10  B B B B B B B B B B B B B
)";

// The map holds 84 of the 107 barriers. 98 shares the corner stack with 74, and 32 to 52 and 85
// are listed off the grid: 84 + 1 + 22 = 107. Barrier 25 stands on the door's cell, column 0, row
// 7, where the picture has 'D' and no 'B'.
constexpr std::string_view kBarrierMap = R"(
             0   1   2   3   4   5   6   7   8   9  10  11  12
       0   74+  64  54  76  75  95  96  97  93  94  99 100 101
       1     0   .  53  55  62  23  22  21  19  18  65  83 103
       2    30   .   .   .   .  17   .   .   .   .   .  84  15
       3    29  60  61  31   .  16   .  14  13  12   .   . 102
       4    28   .   .   .   .  11   .  66   .   .   .  86 105
       5    27   .  59   .   .   .   .   .  20   .   .  87 104
       6    26   .  58   .  67  10   .   .  68   .   .  88  78
       7    25   .  57   .   .   9  63   .   .  69   .   .  89
       8    24   .  56   .   7   8   .   .   .   .  70   .  90
       9     6   .   .   .   .   .   .  71  79   .   .   .  92
      10     5   4   3   2   1  73  72 106  81  82  80  91  77
)";

// Barriers are sorted out first by number, so the table needs just the named pieces. at() throws
// for a number it lacks, so a new named piece needs an entry here, 0 if it is to stay out of the
// picture.
char symbol(int piece) {
    if (piece >= firstBarrier) return 'B';
    static const std::map<int, char> marks{{hero, 'H'}, {door, 'D'}, {googa1, '1'}, {googa2, '2'},
                                           {gem1, '*'}, {gem2, '*'}, {gem3, '*'},   {gem4, '*'},
                                           {gem5, '*'}, {sliver, 0}};
    return marks.at(piece);
}

// Designated initialisers have to follow the order of the fields in LevelFacts. The two movers are
// designed at 100 but take their interval from kTempo, 250 at the easiest and 50 at the hardest;
// the death timer has no tempo and keeps 100. The record is not const, because the off-grid
// barriers are appended after it is built.
LevelFacts make() {
    LevelFacts f{
        .name = "Level1",
        .window = WindowId::Level1,
        .next = WindowId::Level2,
        .design = &design,
        .rules = &rules,
        .caption = "Level 1",
        .clientWidth = 6525,
        .clientHeight = 5505,
        .closeBox = false,
        .icon = true,
        .columns = 13,
        .rows = 11,
        .grid = kGrid,
        .barrierMap = kBarrierMap,
        .symbol = &symbol,
        .stacks = {{{0, 0}, {74, 98}}},
        .offGrid = {},
        .hero = hero,
        .door = door,
        .firstBarrier = firstBarrier,
        .barriers = 107,
        .barrierSize = {495, 495},
        .otherBarrierSizes = {{0, {500, 500}},
                              {17, {500, 500}},
                              {27, {500, 500}},
                              {28, {500, 500}},
                              {26, {500, 495}},
                              {56, {500, 495}},
                              {24, {495, 500}},
                              {25, {495, 500}}},
        .named =
            {
                {hero, "imgZor", kind::hero, 500, 500, 495, 495, true},
                {door, "imgDoor", kind::door, 0, 3500, 500, 500, false},
                {googa1, "imgGooga", kind::googa, 500, 4500, 500, 500, true},
                {googa2, "imgGooga2", kind::googa, 5000, 1000, 500, 500, true},
                {gem1, "imgGem", kind::gem, 500, 1000, 500, 500, true},
                {gem2, "imgGem2", kind::gem, 1000, 4500, 500, 500, true},
                {gem3, "imgGem3", kind::gem, 5500, 4500, 500, 500, true},
                {gem4, "imgGem4", kind::gem, 4500, 1000, 500, 500, true},
                {gem5, "imgGem5", kind::gem, 3000, 3000, 500, 500, true},
                // The sliver has the gem's look, but is 15 twips high.
                {sliver, "Shape1", kind::gem, 1000, 4500, 500, 15, true},
            },
        .drawingOrder = "imgZor imgDoor imgGooga2 imgGooga imgGem5 imgGem4 imgGem3 imgGem2 Shape1 "
                        "imgGem Barrier(106..62) Barrier(55) Barrier(61..56) Barrier(54..0)",
        .googas = {googa1, googa2},
        .gems = {gem1, gem2, gem3, gem4, gem5},
        // clang-format off
        .timers = {
            {"Googa2Tmr", googa2Timer, googa2Counter, 100, true,  kTempo,       {googa1, googa2}, true,  Exit::WhenShown},
            {"GoogaTmr",  googa1Timer, googa1Counter, 100, true,  kTempo,       {googa1, googa2}, true,  Exit::WhenShown},
            {"dietmr",    deathTimer,  -1,            100, false, std::nullopt},
        },
        // clang-format on
        .deathTimer = deathTimer,
        .recoloured = 107,
        .deathOrder = {D::HideHero, D::Recolour, D::DisableWindow, D::OpenGameOver, D::SetMarker},
        .deathMarker = 0x00800080,
        .gameOverAfterRetry = WindowState::Hidden,
    };
    // 21 stacked off the grid at (990, 495), and Barrier(85) 15 twips above cell (11, 3).
    for (int i = 32; i <= 52; ++i) f.offGrid.push_back({i, 990, 495});
    f.offGrid.push_back({85, 5500, 1485});
    return f;
}
} // namespace

// Built on the first call and kept until the program ends, so a caller may hold on to the
// reference.
const LevelFacts& level1Facts() {
    static const LevelFacts f = make();
    return f;
}

} // namespace zorvik::test
