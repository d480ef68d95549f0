/*
 * Holds the Level 2 board against expected values written out by hand: two text tables, one row
 * per named piece, and the drawing order. Shared helpers turn the design's piece list into the
 * same text form, so a moved, missing or renumbered piece shows up as a plain difference. The
 * piece tests read level2::design() and play nothing. Only the last test opens the level through
 * Play, and it holds the live pieces against the same grid.
 */
#include "board_text.h"
#include "levels/level2/level2.h"
#include "play.h"

#include <gtest/gtest.h>

#include <map>

namespace zorvik::test {

namespace {
using namespace level2;

constexpr int kColumns = 17;
constexpr int kRows = 10;

// One symbol per cell of 500 by 500, so a piece at (3000, 2500) stands in column 6, row 5.
// Visibility plays no part: the door is drawn there as D although it starts hidden. It also covers
// Barrier(82), which is seen only in the index map below.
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

// Gives the barrier index for each cell where the grid shows only B. A plus sign marks a cell
// holding several barriers, with the lowest index standing for the stack. The 99 barriers fill 94
// cells, since six of them share the corner.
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

// Relies on the order of the piece indices: barriers last, gems just before them, the others below
// gem1. The barrier test must come first, because a barrier's index is also above gem1. An index
// that fits no case makes at() throw, which fails the test.
char symbol(int piece) {
    if (piece >= firstBarrier) return 'B';
    if (piece >= gem1) return '*';
    static const std::map<int, char> marks{{hero, 'H'},   {door, 'D'},   {googa1, '1'},
                                           {googa2, '2'}, {googa3, '3'}, {googa4, '4'}};
    return marks.at(piece);
}

const std::vector<Piece>& designPieces() {
    return level2::design().pieces;
}
} // namespace

TEST(Level2Board, GridIsTheDesign) {
    const auto expected = gridRows(kGrid);
    ASSERT_EQ(expected.size(), std::size_t(kRows));
    EXPECT_EQ(drawGrid(designPieces(), kColumns, kRows, symbol), expected);
}

TEST(Level2Board, BarrierIndexMapIsTheDesign) {
    // The barriers are the last block of the list, so the total size also proves their number. A
    // wrong size stops the test before the layout is compared.
    ASSERT_EQ(designPieces().size(), std::size_t(firstBarrier + 99));
    const BarrierLayout layout = barrierLayout(designPieces(), firstBarrier, 99, kColumns, kRows);
    EXPECT_EQ(layout.map, tableTokens(kBarrierMap));
    EXPECT_TRUE(layout.offGrid.empty());
    const std::map<CellPos, std::vector<int>> stacks{{{0, 0}, {76, 77, 78, 79, 80, 85}}};
    EXPECT_EQ(layout.stacks, stacks);
}

TEST(Level2Board, EveryBarrierIsANamedFullCellBarrier) {
    for (int i = 0; i < 99; ++i) {
        const Piece& b = designPieces()[std::size_t(firstBarrier + i)];
        EXPECT_EQ(b.name, "Barrier(" + std::to_string(i) + ")");
        EXPECT_TRUE(looksLike(b, kind::barrier)) << b.name;
        EXPECT_EQ(b.width, 500) << b.name;
        EXPECT_EQ(b.height, 500) << b.name;
        EXPECT_TRUE(b.visible) << b.name;
    }
}

TEST(Level2Board, NamedPieces) {
    struct Row {
        int piece;
        std::string_view name;
        Look look;
        float left, top;
        int width, height;
        bool shown;
    };
    const Row rows[] = {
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
    };
    for (const Row& r : rows) {
        // Looked up by index and then checked by name, so a constant such as gem3 that points at
        // the wrong piece is caught too.
        const Piece& p = designPieces()[std::size_t(r.piece)];
        EXPECT_EQ(p.name, r.name);
        EXPECT_TRUE(looksLike(p, r.look)) << r.name;
        EXPECT_EQ(p.left, r.left) << r.name;
        EXPECT_EQ(p.top, r.top) << r.name;
        EXPECT_EQ(p.width, r.width) << r.name;
        EXPECT_EQ(p.height, r.height) << r.name;
        EXPECT_EQ(p.visible, r.shown) << r.name;
    }
}

// A span such as Barrier(98..65) stands for every index from 98 down to 65. The order is not
// simply the reverse of the index: Barrier(30) lies among the Googas, and Barrier(22) and
// Barrier(10) come ahead of 43 to 31.
TEST(Level2Board, DrawingOrderFrontToBack) {
    const auto expected =
        expandNames("imgGooga4 imgDoor imgGooga3 imgGooga2 Barrier(30) imgGooga "
                    "imgGem7 imgGem6 imgGem5 imgGem4 imgGem3 imgGem2 imgGem "
                    "Barrier(98..65) imgZor Barrier(64..44) Barrier(22) Barrier(10) "
                    "Barrier(43..31) Barrier(29..23) Barrier(21..11) Barrier(9..0)");
    ASSERT_EQ(expected.size(), designPieces().size()); // every piece drawn exactly once
    EXPECT_EQ(drawingOrderNames(level2::design()), expected);
}

TEST(Level2Board, WindowAndTimersAsCreated) {
    const WindowDesign& d = level2::design();
    EXPECT_EQ(d.id, WindowId::Level2);
    EXPECT_EQ(d.caption, "Level 2");
    // Seventeen columns of 500 would need 8500 and ten rows 5000, so the last column is cut by 40
    // and the last row by 5.
    EXPECT_EQ(d.clientWidth, 8460);
    EXPECT_EQ(d.clientHeight, 4995);
    EXPECT_EQ(d.background, Color{0x0000FF00});
    EXPECT_FALSE(d.closeBox);
    EXPECT_TRUE(d.icon);

    // These are the design's settings, not those of a running level: once the level is open on
    // "easy", GppgaTmr2 ticks every 250 ms. The death timer starts disabled, as a death is what
    // arms it.
    expectTimersAsCreated(WindowId::Level2, {{"Googa4tmr", 150, true},
                                             {"GppgaTmr2", 150, true},
                                             {"GoogaTmr", 150, true},
                                             {"dietmr", 100, false}});
}

TEST(Level2Board, AFreshOpenShowsTheGridWithTheDoorHidden) {
    Play play;
    play.openLevel(WindowId::Level2);
    // Reads the window's live pieces instead of the design, so a change made while the level opens
    // would show here.
    const std::vector<Piece>& live = play.window(WindowId::Level2).live().pieces;
    EXPECT_EQ(drawGrid(live, kColumns, kRows, symbol), gridRows(kGrid));
    for (const Piece& p : live) EXPECT_EQ(p.visible, p.name != "imgDoor") << p.name;
}

} // namespace zorvik::test
