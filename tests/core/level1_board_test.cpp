/*
 * Compares the design data of Level 1 with tables of where each piece should stand, how big it is
 * and in which order it is drawn. Barriers are checked twice, once as marks on a 13 by 11 grid and
 * once by index, with stacks and barriers off the grid listed apart. The helpers turn both the
 * tables and the pieces into rows of text or tokens, so a difference shows up as a cell. The last
 * test puts the off-grid barriers into play and shows that a hero who moves from cell to cell does
 * not touch them.
 */
#include "board_text.h"
#include "engine/contact.h"
#include "levels/level1/level1.h"
#include "play.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace zorvik::test {

namespace {
using namespace level1;

// A cell is 500 twips wide and high, so column 11, row 3 begins at (5500, 1500).
constexpr int kColumns = 13;
constexpr int kRows = 11;

// B is a barrier, H the hero, D the door, 1 and 2 the two Googas, and * a gem. The heading counts
// columns and starts again at 0 after 9. A cell shows one mark: the door's cell also holds
// Barrier(25), which appears in the index map below.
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

// Each number is the index of the barrier in that cell, and a dot means none. The plus after 74
// marks a stack, whose full contents are checked apart. Barriers off the grid do not appear here,
// so column 11, row 3 has a dot although the grid above shows a b.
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

// Barriers follow the named pieces in the list, so one comparison tells them apart. The sliver
// shares its cell with gem2, whose * the grid expects there, and so it has 0 instead of a letter.
// Any other index would make at() throw.
char symbol(int piece) {
    if (piece >= firstBarrier) return 'B';
    static const std::map<int, char> marks{{hero, 'H'}, {door, 'D'}, {googa1, '1'}, {googa2, '2'},
                                           {gem1, '*'}, {gem2, '*'}, {gem3, '*'},   {gem4, '*'},
                                           {gem5, '*'}, {sliver, 0}};
    return marks.at(piece);
}

const std::vector<Piece>& pieces() {
    return design().pieces;
}
const Piece& barrier(int i) {
    return pieces()[std::size_t(firstBarrier + i)];
}
} // namespace

TEST(Level1Board, GridIsTheDesign) {
    const auto expected = gridRows(kGrid);
    ASSERT_EQ(expected.size(), std::size_t(kRows));
    auto drawn = drawGrid(pieces(), kColumns, kRows, symbol);
    // 'b': a barrier stands 15 twips above an otherwise free cell.
    for (int i = 0; i < kBarriers; ++i) {
        // Works on a copy moved down by 15. Barrier(85) at (5500, 1485) then lands on (5500,
        // 1500), which is column 11, row 3.
        Piece lowered = barrier(i);
        lowered.top += 15;
        const auto cell = cellOf(lowered, kColumns, kRows);
        // Skips barriers that miss the grid even when lowered, like those at (990, 495), and those
        // that already stand on a cell and have been drawn as B.
        if (!cell || cellOf(barrier(i), kColumns, kRows)) continue;
        char& mark = drawn[std::size_t(cell->row)][std::size_t(cell->column)];
        // A mark already in the cell wins, so a b cannot cover the hero, a gem or another piece.
        if (mark == '.') mark = 'b';
    }
    EXPECT_EQ(drawn, expected);
}

TEST(Level1Board, BarrierIndexMapStacksAndOffGridBarriersAreTheDesign) {
    // Has to hold before the barriers are read, because barrier(i) indexes the list without a
    // check.
    ASSERT_EQ(pieces().size(), std::size_t(firstBarrier + kBarriers));
    const BarrierLayout layout = barrierLayout(pieces(), firstBarrier, kBarriers, kColumns, kRows);
    EXPECT_EQ(layout.map, tableTokens(kBarrierMap));
    const std::map<CellPos, std::vector<int>> stacks{{{0, 0}, {74, 98}}};
    EXPECT_EQ(layout.stacks, stacks);

    std::vector<int> offGrid;
    // These 21 barriers share one spot. With Barrier(85) that makes 22 off the grid, and the other
    // 85 fill 84 cells, since 74 and 98 share the top left one. The list has to be in ascending
    // order to match.
    for (int i = 32; i <= 52; ++i) offGrid.push_back(i);
    offGrid.push_back(85);
    EXPECT_EQ(layout.offGrid, offGrid);
    for (int i = 32; i <= 52; ++i) {
        EXPECT_EQ(barrier(i).left, 990.0f) << i;
        EXPECT_EQ(barrier(i).top, 495.0f) << i;
    }
    EXPECT_EQ(barrier(85).left, 5500.0f);
    EXPECT_EQ(barrier(85).top, 1485.0f);
}

TEST(Level1Board, NamedPiecesStandWhereTheDesignPutsThem) {
    struct Named {
        int piece;
        const char* name;
        float left, top;
        int width, height;
        bool visible;
        Look look;
    };
    // The door is the one piece here that starts hidden, and the hero, at 495 by 495, is slightly
    // smaller than his cell.
    const Named named[] = {
        {hero, "imgZor", 500, 500, 495, 495, true, kind::hero},
        {door, "imgDoor", 0, 3500, 500, 500, false, kind::door},
        {googa1, "imgGooga", 500, 4500, 500, 500, true, kind::googa},
        {googa2, "imgGooga2", 5000, 1000, 500, 500, true, kind::googa},
        {gem1, "imgGem", 500, 1000, 500, 500, true, kind::gem},
        {gem2, "imgGem2", 1000, 4500, 500, 500, true, kind::gem},
        {gem3, "imgGem3", 5500, 4500, 500, 500, true, kind::gem},
        {gem4, "imgGem4", 4500, 1000, 500, 500, true, kind::gem},
        {gem5, "imgGem5", 3000, 3000, 500, 500, true, kind::gem},
        // The sliver has the gem's look, but is 15 twips high.
        {sliver, "Shape1", 1000, 4500, 500, 15, true, kind::gem},
    };
    for (const Named& n : named) {
        const Piece& p = pieces()[std::size_t(n.piece)];
        EXPECT_EQ(p.name, n.name);
        EXPECT_EQ(p.left, n.left) << n.name;
        EXPECT_EQ(p.top, n.top) << n.name;
        EXPECT_EQ(p.width, n.width) << n.name;
        EXPECT_EQ(p.height, n.height) << n.name;
        EXPECT_EQ(p.visible, n.visible) << n.name;
        EXPECT_TRUE(looksLike(p, n.look)) << n.name;
    }
}

TEST(Level1Board, EveryBarrierIsNamedVisibleAndSizedByTheDesign) {
    // Lists the exceptions as width and height; a barrier not found here has to be 495 by 495.
    // Barrier(24), for example, is 495 wide and 500 high.
    const std::map<int, std::pair<int, int>> notSquare495{
        {0, {500, 500}},  {17, {500, 500}}, {27, {500, 500}}, {28, {500, 500}},
        {26, {500, 495}}, {56, {500, 495}}, {24, {495, 500}}, {25, {495, 500}}};
    for (int i = 0; i < kBarriers; ++i) {
        const Piece& b = barrier(i);
        const auto it = notSquare495.find(i);
        const auto size = it == notSquare495.end() ? std::pair{495, 495} : it->second;
        EXPECT_EQ(b.name, "Barrier(" + std::to_string(i) + ")");
        EXPECT_EQ(std::pair(b.width, b.height), size) << b.name;
        EXPECT_TRUE(b.visible) << b.name;
        EXPECT_TRUE(looksLike(b, kind::barrier)) << b.name;
    }
}

TEST(Level1Board, DrawingOrderFromFrontToBack) {
    // A range counts down and stands for one name per index, so higher barriers lie in front of
    // lower ones. Barrier(55) breaks the run: it comes before 61 to 56, which is why the ranges
    // are split there.
    const auto expected = expandNames("imgZor imgDoor imgGooga2 imgGooga "
                                      "imgGem5 imgGem4 imgGem3 imgGem2 Shape1 imgGem "
                                      "Barrier(106..62) Barrier(55) Barrier(61..56) "
                                      "Barrier(54..0)");
    EXPECT_EQ(drawingOrderNames(design()), expected);
}

TEST(Level1Board, WindowAndTimersAsCreated) {
    const WindowDesign& d = design();
    EXPECT_EQ(d.id, WindowId::Level1);
    EXPECT_EQ(d.caption, "Level 1");
    EXPECT_EQ(d.clientWidth, 6525);
    EXPECT_EQ(d.clientHeight, 5505);
    EXPECT_EQ(d.background, Color{0x0000FF00});
    EXPECT_FALSE(d.closeBox);
    EXPECT_TRUE(d.icon);
    EXPECT_TRUE(d.controls.empty());

    // The patrol timers start with the level, while the death timer waits until a barrier arms it.
    expectTimersAsCreated(
        WindowId::Level1,
        {{"Googa2Tmr", 100, true}, {"GoogaTmr", 100, true}, {"dietmr", 100, false}});
    // The index constants are used to address timers and have to match the positions in the
    // design. A reordered list would otherwise make them point at another timer.
    EXPECT_EQ(d.timerIndex("Googa2Tmr"), googa2Timer);
    EXPECT_EQ(d.timerIndex("GoogaTmr"), googa1Timer);
    EXPECT_EQ(d.timerIndex("dietmr"), deathTimer);
}

TEST(Level1Board, OffGridBarriersNeverTouchAHeroOnTheCellGrid) {
    Play play;
    play.openLevel(WindowId::Level1);
    Piece& hero = play.game.piece(WindowId::Level1, level1::hero);
    // Cell (11, 3) lies under Barrier(85), drawn 15 twips above it: in from (10, 3) and back.
    hero.left = 5000;
    // The hero starts in column 10, row 3. Key 6 takes him to (5500, 1500), 15 twips below the
    // barrier's position, and 4 takes him back. One check at the end is enough, since an armed
    // timer stays armed when he moves away.
    hero.top = 1500;
    play.type(WindowId::Level1, "64");
    EXPECT_FALSE(play.deathArmed(WindowId::Level1, deathTimer));
    EXPECT_EQ(hero.left, 5000.0f);

    // The stack at (990, 495) is 10 and 5 twips off cell (2, 1): only a hero standing exactly
    // there would touch it.
    Piece onCell = hero, offCell = hero;
    // Contact needs matching positions, with no tolerance for a near miss: (1000, 500) does not
    // touch a barrier at (990, 495), though the two pictures overlap almost entirely.
    onCell.left = 1000, onCell.top = 500;
    offCell.left = 990, offCell.top = 495;
    for (int i = 32; i <= 52; ++i) {
        EXPECT_FALSE(coincide(onCell, barrier(i))) << i;
        EXPECT_TRUE(coincide(offCell, barrier(i))) << i;
    }
}

} // namespace zorvik::test
