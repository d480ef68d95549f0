/*
 * Supplies the second level's expected values: a 17 by 10 board in cells of 500 twips, its pieces,
 * four timers and the death sequence. The picture, the barrier map and the named pieces describe
 * one design from different sides, so they have to change together. make() builds the record in a
 * single expression, as no barrier lies off the grid, and level2Facts() keeps the one copy that
 * callers share.
 */
#include "level_facts.h"
#include "levels/level2/level2.h"

#include <map>

namespace zorvik::test {

namespace {
using namespace level2;
using D = DeathStage;

// The movers' intervals by difficulty word, easiest first.
constexpr std::array<int, 4> kTempo{250, 200, 150, 100};

// Column and row times 500 give a piece's Left and Top: '4' in column 15, row 3 is googa4 at
// (7500, 1500).
constexpr std::string_view kGrid = R"(
          0 1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6
       0  B B B B B B B B B B B B B B B B B
       1  B H B . . . . . B * B . . . . . B
       2  B . B . B B B . . . . . B B B . B
       3  B * . 2 . . B B B . B . B . . 4 B
       4  B . B . B . B . B . B . B . B . B
       5  B . B . B . D . B * B . B . B * B
       6  B . B * B . B . B . . . . 3 B . B
       7  B . B . B . B . B . . B B . B . B
       8  B 1 . . . . . . B B . * B * . . B
       9  B B B B B B B B B B B B B B B B B
)";

// 94 cells carry a number, and the '+' in the corner stands for five more, 77 to 80 and 85, which
// makes 99. Number 82 is on the door's cell, column 6, row 5, which the picture marks 'D'.
constexpr std::string_view kBarrierMap = R"(

             0   1   2   3   4   5   6   7   8   9  10  11  12  13  14  15  16
       0   76+  43  42  41  40  39  38  37  36  35  34  33  24  10  22  45  46
       1     1   .  75   .   .   .   .   .  92   .  98   .   .   .   .   .  47
       2     2   .  74   .  65  62  61   .   .   .   .   .  26  25  44   .  48
       3     3   .   .   .   .   .   0  30  86   .  93   .  27   .   .   .  49
       4     4   .  73   .  67   .  81   .  87   .  94   .  28   .  64   .  50
       5     5   .  72   .  68   .  82   .  88   .  95   .  29   .  59   .  51
       6     6   .  71   .  69   .  83   .  89   .   .   .   .   .  60   .  52
       7     7   .  70   .  66   .  84   .  90   .   .  96  31   .  63   .  53
       8     8   .   .   .   .   .   .   .  91  97   .   .  32   .   .   .  54
       9     9  11  12  13  14  15  16  17  18  19  20  21  23  56  57  58  55
)";

// The order of the tests matters: they rely on barriers being numbered above the gems, and gems
// above the hero, door and googas. With the gem test first, a barrier would come out as '*'. at()
// throws for a lower number that is not in the table.
char symbol(int piece) {
    if (piece >= firstBarrier) return 'B';
    if (piece >= gem1) return '*';
    static const std::map<int, char> marks{{hero, 'H'},   {door, 'D'},   {googa1, '1'},
                                           {googa2, '2'}, {googa3, '3'}, {googa4, '4'}};
    return marks.at(piece);
}

// googa3Timer is the one timer here that shows the door and lets the hero out, and its contact
// list leaves out googa4. googa4Timer has no tempo, so it stays at 150 whatever the difficulty,
// while the other two movers go from 250 down to 100. The drawing order runs front to back, so the
// hero lies behind Barriers 65 to 98 and in front of 44 to 64.
LevelFacts make() {
    return LevelFacts{
        .name = "Level2",
        .window = WindowId::Level2,
        .next = WindowId::Level3,
        .design = &design,
        .rules = &rules,
        .caption = "Level 2",
        .clientWidth = 8460,
        .clientHeight = 4995,
        .closeBox = false,
        .icon = true,
        .columns = 17,
        .rows = 10,
        .grid = kGrid,
        .barrierMap = kBarrierMap,
        .symbol = &symbol,
        .stacks = {{{0, 0}, {76, 77, 78, 79, 80, 85}}},
        .offGrid = {},
        .hero = hero,
        .door = door,
        .firstBarrier = firstBarrier,
        .barriers = 99,
        .barrierSize = {500, 500},
        .otherBarrierSizes = {},
        .named =
            {
                {hero, "imgZor", kind::hero, 500, 500, 500, 500, true},
                {door, "imgDoor", kind::door, 3000, 2500, 500, 500, false},
                {googa1, "imgGooga", kind::googa, 500, 4000, 500, 500, true},
                {googa2, "imgGooga2", kind::googa, 1500, 1500, 495, 495, true},
                {googa3, "imgGooga3", kind::googa, 6500, 3000, 500, 500, true},
                {googa4, "imgGooga4", kind::googa, 7500, 1500, 500, 500, true},
                {gem1, "imgGem", kind::gem, 1500, 3000, 500, 500, true},
                {gem2, "imgGem2", kind::gem, 5500, 4000, 500, 500, true},
                {gem3, "imgGem3", kind::gem, 4500, 500, 500, 500, true},
                {gem4, "imgGem4", kind::gem, 6500, 4000, 500, 500, true},
                {gem5, "imgGem5", kind::gem, 7500, 2500, 500, 500, true},
                {gem6, "imgGem6", kind::gem, 4500, 2500, 500, 500, true},
                {gem7, "imgGem7", kind::gem, 500, 1500, 500, 500, true},
            },
        .drawingOrder = "imgGooga4 imgDoor imgGooga3 imgGooga2 Barrier(30) imgGooga "
                        "imgGem7 imgGem6 imgGem5 imgGem4 imgGem3 imgGem2 imgGem "
                        "Barrier(98..65) imgZor Barrier(64..44) Barrier(22) Barrier(10) "
                        "Barrier(43..31) Barrier(29..23) Barrier(21..11) Barrier(9..0)",
        .googas = {googa1, googa2, googa3, googa4},
        .gems = {gem1, gem2, gem3, gem4, gem5, gem6, gem7},
        // clang-format off
        .timers = {
            {"Googa4tmr", googa4Timer, googa4Counter, 150, true,  std::nullopt, {googa1, googa2, googa3, googa4}, false, Exit::None},
            {"GppgaTmr2", googa3Timer, googa3Counter, 150, true,  kTempo,       {googa1, googa2, googa3},         true,  Exit::Always},
            {"GoogaTmr",  googa1Timer, googa1Counter, 150, true,  kTempo,       {googa1, googa2, googa3, googa4}, false, Exit::None},
            {"dietmr",    deathTimer,  -1,            100, false, std::nullopt},
        },
        // clang-format on
        .deathTimer = deathTimer,
        .recoloured = 99,
        .deathOrder = {D::HideHero, D::Recolour, D::OpenGameOver, D::DisableWindow, D::SetMarker},
        .deathMarker = 0x00008080,
        .gameOverAfterRetry = WindowState::Hidden,
    };
}
} // namespace

// Made once, on the first call; later calls return the same object.
const LevelFacts& level2Facts() {
    static const LevelFacts f = make();
    return f;
}

} // namespace zorvik::test
