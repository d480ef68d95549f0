/*
 * Tests the readers that turn a board drawn as text into boxes in twips, and the errors they
 * report for a badly drawn one. One small fixture of grid, index map, placements and sizes is
 * first read as it stands. Later tests spoil its text with edited(), or its lists, and compare the
 * resulting error with the expected table, place and member. readFixtureGrid and
 * readFixtureBarriers hold what the cases have in common, so a case gives just the inputs it
 * changes.
 */
#include "engine/board_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace zorvik::picture {
// Stands in the namespace of Error so that GoogleTest finds it by argument-dependent lookup. A
// mark of 0 means no character and would put a NUL into the output, so it is printed as '-'.
inline void PrintTo(const Error& e, std::ostream* os) {
    *os << describe(e) << " {row " << e.row << ", column " << e.column << ", member " << e.index
        << ", entry " << e.entry << ", mark " << (e.mark ? e.mark : '-') << "}";
}
} // namespace zorvik::picture

namespace zorvik::test {

namespace {
using namespace picture;

// A small board with one of everything the readers handle: a stacked cell, members off the
// cells, sizes other than the common one, numbered and reading-order marks.
constexpr std::string_view kLegend = "B*DH12W.";
constexpr std::string_view kGrid = R"(
          0 1 2 3 4
       0  B B B B B
       1  D H * 1 B
       2  B W 2 W B
       3  B B B B B
)";
// Members 0 to 13 stand on a cell each, and 0 has a '+' because 14 is placed on it too. Member 5
// is on the door's cell; the other numbered cells are 'B' in the grid.
constexpr std::string_view kMap = R"(
             0   1   2   3   4
       0    0+   1   2   3   4
       1     5   .   .   .   6
       2     7   .   .   .   8
       3     9  10  11  12  13
)";
// Numbered from 1, so its reader is given 1 as the first number, and member 1 becomes boxes[0].
constexpr std::string_view kGemMap = R"(
             0   1   2   3   4
       0     .   .   .   .   .
       1     .   .   1   .   .
       2     .   .   .   .   .
       3     .   .   .   .   .
)";
constexpr int kMembers = 17;
// A range of members and the place they share. Cells start at multiples of 500, so (490, 495) is
// none of them, and 15 and 16 stand off the cells.
const std::vector<Placement> kPlacements{{14, 14, cell(0, 0)}, {15, 16, twips(490, 495)}};
const std::vector<Resize> kSizes{{0, 0, {500, 495}}, {15, 16, {490, 490}}};

using Fixture = Grid<5, 4>;

Fixture readFixtureGrid(std::string_view grid) {
    return readGrid<5, 4>(grid, kLegend);
}

Boxes<kMembers> readFixtureBarriers(std::string_view grid, std::string_view map,
                                    const std::vector<Placement>& placements,
                                    const std::vector<Resize>& sizes) {
    // "BD" names the grid marks that members stand on: the barriers, and the door, whose cell
    // holds member 5.
    return indexed<kMembers>(readFixtureGrid(grid), {map, "BD"}, {495, 495}, placements, sizes);
}

// The text with its one occurrence of `from` replaced by `to`.
std::string edited(std::string_view text, std::string_view from, std::string_view to) {
    std::string s(text);
    const auto at = s.find(from);
    // A fragment that is not there is a failure of the test itself, as the case would then read an
    // unspoiled table. The check is not fatal, so the text comes back unchanged.
    EXPECT_NE(at, std::string::npos) << from;
    // When nothing was found, at + 1 wraps round to 0 and this search finds nothing either, so the
    // failure is reported once.
    EXPECT_EQ(s.find(from, at + 1), std::string::npos) << from << " is not unique";
    if (at != std::string::npos) s.replace(at, from.size(), to);
    return s;
}

void expectBox(const Box& b, float left, float top, int width, int height) {
    EXPECT_EQ(b.left, left);
    EXPECT_EQ(b.top, top);
    EXPECT_EQ(b.width, width);
    EXPECT_EQ(b.height, height);
}
} // namespace

TEST(BoardPicture, ASmallBoardReadsIntoItsBoxes) {
    const Fixture grid = readFixtureGrid(kGrid);
    // ASSERT ends the test on a read error, so the boxes are looked at only after a good read.
    ASSERT_TRUE(grid.error.ok()) << describe(grid.error);

    const auto barriers = readFixtureBarriers(kGrid, kMap, kPlacements, kSizes);
    ASSERT_TRUE(barriers.error.ok()) << describe(barriers.error);
    expectBox(barriers.boxes[0], 0, 0, 500, 495);      // resized, under a second member
    expectBox(barriers.boxes[14], 0, 0, 495, 495);     // placed on the '+' cell
    expectBox(barriers.boxes[6], 2000, 500, 495, 495); // column 4, row 1
    expectBox(barriers.boxes[5], 0, 500, 495, 495);    // the door's cell holds a barrier
    expectBox(barriers.boxes[13], 2000, 1500, 495, 495);
    for (int i : {15, 16}) expectBox(barriers.boxes[std::size_t(i)], 490, 495, 490, 490);

    const auto gems = indexed<1>(grid, {kGemMap, "*", 1}, {500, 500});
    ASSERT_TRUE(gems.error.ok()) << describe(gems.error);
    expectBox(gems.boxes[0], 1000, 500, 500, 500);

    // The range counts by the digit in the grid, not by the index into boxes: {2, 2} resizes the
    // piece marked '2', which is boxes[1].
    const std::vector<Resize> second{{2, 2, {495, 495}}};
    const auto googas = numbered<2>(grid, 1, {500, 500}, second);
    ASSERT_TRUE(googas.error.ok()) << describe(googas.error);
    expectBox(googas.boxes[0], 1500, 500, 500, 500);
    expectBox(googas.boxes[1], 1000, 1000, 495, 495);

    // The two 'W' marks are alike, so their order in the row decides: column 1 is boxes[0] and
    // column 3 is boxes[1].
    const auto walls = inReadingOrder<2>(grid, 'W', {495, 495});
    ASSERT_TRUE(walls.error.ok()) << describe(walls.error);
    expectBox(walls.boxes[0], 500, 1000, 495, 495);
    expectBox(walls.boxes[1], 1500, 1000, 495, 495);

    const OneBox hero = single(grid, 'H', {495, 495});
    ASSERT_TRUE(hero.error.ok()) << describe(hero.error);
    expectBox(hero.box, 500, 500, 495, 495);
}

// A placement on no cell of the grid needs no '+' on the index map: one just past the last
// column is such a placement, not a cell of a sixth column.
TEST(BoardPicture, APlacementOnTheGridsFarEdgeLiesOffTheCells) {
    // Columns 0 to 4 reach from 0 up to 2500, so a Left of 2500 = 5 * 500 is a whole number of
    // cells and still off the board.
    const std::vector<Placement> placements{{14, 14, cell(0, 0)}, {15, 16, twips(2500, 500)}};
    const auto barriers = readFixtureBarriers(kGrid, kMap, placements, kSizes);
    ASSERT_TRUE(barriers.error.ok()) << describe(barriers.error);
    for (int i : {15, 16}) expectBox(barriers.boxes[std::size_t(i)], 2500, 500, 490, 490);
}

// A position is the first cell that is wrong: a row of four cells fails at column 4, one of six at
// column 5. Some edits break a second rule further on, such as moving 6 to the hero's cell, which
// also leaves the barrier cell in column 4 without a number; the expected error is the one met
// first.
TEST(BoardPicture, AMalformedTableNamesWhereItGoesWrong) {
    struct Case {
        const char* what;
        // Owned strings, since edited() returns a temporary and the readers take views of the
        // text.
        std::string grid, map;
        std::vector<Placement> placements;
        std::vector<Resize> sizes;
        // In order: problem, table, row, column, member, entry in the placement or size list, and
        // the character. -1 stands for a part that does not apply, and the header has row -1.
        Error expected;
    };
    // clang-format off
    const Case cases[] = {
        {"a grid row one cell short", edited(kGrid, "2  B W 2 W B", "2  B W 2 W"), std::string(kMap), kPlacements, kSizes,
         {Problem::RaggedRow, Table::Grid, 2, 4}},
        {"a grid row one cell long", edited(kGrid, "1  D H * 1 B", "1  D H * 1 B B"), std::string(kMap), kPlacements, kSizes,
         {Problem::RaggedRow, Table::Grid, 1, 5}},
        {"two characters in one grid cell", edited(kGrid, "2  B W 2 W B", "2  B W 2 WB B"), std::string(kMap), kPlacements, kSizes,
         {Problem::WideCell, Table::Grid, 2, 3}},
        {"a character not in the legend", edited(kGrid, "D H * 1", "D H x 1"), std::string(kMap), kPlacements, kSizes,
         {Problem::UnknownCharacter, Table::Grid, 1, 2, -1, -1, 'x'}},
        {"a grid row with another row's number", edited(kGrid, "2  B W", "3  B W"), std::string(kMap), kPlacements, kSizes,
         {Problem::BadRowLabel, Table::Grid, 2, -1}},
        {"a grid header that skips a column", edited(kGrid, "0 1 2 3 4", "0 1 3 4 5"), std::string(kMap), kPlacements, kSizes,
         {Problem::BadHeader, Table::Grid, -1, 2}},
        {"a grid without its last row", edited(kGrid, "3  B B B B B", ""), std::string(kMap), kPlacements, kSizes,
         {Problem::TooFewRows, Table::Grid, 3, -1}},
        {"a map with a row too many", std::string(kGrid), std::string(kMap) + "4  1 2 3 4 5\n", kPlacements, kSizes,
         {Problem::TooManyRows, Table::IndexMap, 4, -1}},
        {"a map row one cell short", std::string(kGrid), edited(kMap, "  11  12  13", "  11  12"), kPlacements, kSizes,
         {Problem::RaggedRow, Table::IndexMap, 3, 4}},
        {"a map cell that is no number", std::string(kGrid), edited(kMap, "  13", "  1x"), kPlacements, kSizes,
         {Problem::NotAnIndex, Table::IndexMap, 3, 4}},
        {"a member beyond the array", std::string(kGrid), edited(kMap, "  13", "  17"), kPlacements, kSizes,
         {Problem::IndexOutOfRange, Table::IndexMap, 3, 4, 17}},
        {"a member on the hero's cell", std::string(kGrid), edited(kMap, "   .   .   .   6", "   6   .   .   ."), kPlacements, kSizes,
         {Problem::IndexOffItsMark, Table::IndexMap, 1, 1, 6, -1, 'H'}},
        {"a barrier cell with no member", std::string(kGrid), edited(kMap, "   .   6", "   .   ."), kPlacements, kSizes,
         {Problem::UnnumberedMark, Table::IndexMap, 1, 4, -1, -1, 'B'}},
        {"a member on two cells", std::string(kGrid), edited(kMap, "   .   8", "   .   6"), kPlacements, kSizes,
         {Problem::DuplicateIndex, Table::IndexMap, 2, 4, 6}},
        {"a member that stands nowhere", std::string(kGrid), std::string(kMap), {{14, 14, cell(0, 0)}, {16, 16, twips(490, 495)}}, kSizes,
         {Problem::MissingIndex, Table::IndexMap, -1, -1, 15}},
        {"a '+' cell with nothing placed on it", std::string(kGrid), std::string(kMap), {{14, 16, twips(490, 495)}}, kSizes,
         {Problem::StackNotListed, Table::IndexMap, 0, 0, 0}},
        {"a placement on a cell without '+'", std::string(kGrid), edited(kMap, "0+", "0 "), kPlacements, kSizes,
         {Problem::StackNotMarked, Table::Placements, 0, 0, 14, 0}},
        {"a placement below the member the map shows", std::string(kGrid), edited(kMap, "   0+", "  14+"), {{0, 0, cell(0, 0)}, {15, 16, twips(490, 495)}}, kSizes,
         {Problem::LowestNotShown, Table::Placements, 0, 0, 0, 0}},
        {"a placed member the map already holds", std::string(kGrid), std::string(kMap), {{14, 14, cell(0, 0)}, {15, 16, twips(490, 495)}, {6, 6, twips(-5, 0)}}, kSizes,
         {Problem::DuplicateIndex, Table::Placements, -1, -1, 6, 2}},
        {"a placement beyond the array", std::string(kGrid), std::string(kMap), {{14, 14, cell(0, 0)}, {15, 17, twips(490, 495)}}, kSizes,
         {Problem::IndexOutOfRange, Table::Placements, -1, -1, 17, 1}},
        {"a placement whose range runs backwards", std::string(kGrid), std::string(kMap), {{14, 14, cell(0, 0)}, {16, 15, twips(490, 495)}}, kSizes,
         {Problem::BackwardRange, Table::Placements, -1, -1, 16, 1}},
        {"a size whose range runs backwards", std::string(kGrid), std::string(kMap), kPlacements, {{1, 0, {500, 500}}},
         {Problem::BackwardRange, Table::Sizes, -1, -1, 1, 0}},
        {"a member sized twice", std::string(kGrid), std::string(kMap), kPlacements, {{0, 1, {500, 500}}, {1, 1, {495, 500}}},
         {Problem::DuplicateIndex, Table::Sizes, -1, -1, 1, 1}},
        {"a size for a member beyond the array", std::string(kGrid), std::string(kMap), kPlacements, {{20, 20, {500, 500}}},
         {Problem::IndexOutOfRange, Table::Sizes, -1, -1, 20, 0}},
    };
    // clang-format on
    for (const Case& c : cases) {
        // The cases share the check below, so this trace is what names the failing one.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(readFixtureBarriers(c.grid, c.map, c.placements, c.sizes).error, c.expected);
    }
}

TEST(BoardPicture, APieceShownByItsOwnMarkMustBeThereAsOftenAsItIs) {
    // Turning the second 'W' into an 'H' serves both checks with one edit: an 'H' too many and a
    // 'W' too few.
    const Fixture twoHeroes = readFixtureGrid(edited(kGrid, "B W 2 W B", "B W 2 H B"));
    // The second hero in reading order is reported, row 2, column 3. Error{...} needs its own
    // parentheses, as the macro would split it at the commas inside the braces.
    EXPECT_EQ(single(twoHeroes, 'H', {495, 495}).error,
              (Error{Problem::RepeatedMark, Table::Grid, 2, 3, -1, -1, 'H'}));
    EXPECT_EQ(inReadingOrder<2>(twoHeroes, 'W', {495, 495}).error,
              (Error{Problem::MissingMark, Table::Grid, -1, -1, -1, -1, 'W'}));

    // The '1' in row 2 now repeats the one in row 1. The '2' is gone as well, but the repeat is
    // what gets reported.
    const Fixture twoOnes = readFixtureGrid(edited(kGrid, "B W 2 W B", "B W 1 W B"));
    EXPECT_EQ(numbered<2>(twoOnes, 1, {500, 500}).error,
              (Error{Problem::RepeatedMark, Table::Grid, 2, 2, -1, -1, '1'}));
    // Three pieces counted from 1 need '1', '2' and '3', and the grid stops at '2'.
    EXPECT_EQ(numbered<3>(readFixtureGrid(kGrid), 1, {500, 500}).error,
              (Error{Problem::MissingMark, Table::Grid, -1, -1, -1, -1, '3'}));
}

TEST(BoardPicture, AGridErrorIsTheErrorOfEveryReadingOfIt) {
    // The 'x' takes the place of the gem, yet reading the intact 'D' or the digits fails too: the
    // grid's error passes into each result, so checking the result's error is enough.
    const Fixture bad = readFixtureGrid(edited(kGrid, "D H * 1", "D H x 1"));
    const Error expected{Problem::UnknownCharacter, Table::Grid, 1, 2, -1, -1, 'x'};
    EXPECT_EQ(single(bad, 'D', {500, 500}).error, expected);
    EXPECT_EQ(numbered<2>(bad, 1, {500, 500}).error, expected);
    EXPECT_EQ((indexed<1>(bad, {kGemMap, "*", 1}, {500, 500}).error), expected);
}

TEST(BoardPicture, AnErrorInWordsNamesTheTableRowAndColumn) {
    // A row of -1 with a column is worded as the header; with both at -1 the place is left out.
    const std::pair<Error, std::string_view> cases[] = {
        {{Problem::UnknownCharacter, Table::Grid, 1, 2, -1, -1, 'x'},
         "grid, row 1, column 2: 'x' is not in the legend"},
        {{Problem::BadHeader, Table::IndexMap, -1, 7},
         "index map, header, column 7: the header does not number the columns 0, 1, 2, ..."},
        {{Problem::IndexOffItsMark, Table::IndexMap, 1, 1, 6, -1, 'H'},
         "index map, row 1, column 1: member 6 stands on a cell the grid marks 'H'"},
        {{Problem::StackNotMarked, Table::Placements, 0, 0, 14, 0},
         "placements, entry 0, row 0, column 0: member 14 is placed on a cell the index map "
         "does not mark with '+'"},
        {{Problem::MissingIndex, Table::IndexMap, -1, -1, 15},
         "index map: member 15 stands nowhere"},
    };
    for (const auto& [error, words] : cases) EXPECT_EQ(describe(error), words);
}

} // namespace zorvik::test
