#pragma once

// What can be wrong with a board picture, and where: the reader's error, the compile-time check
// that stops the build on one, and its wording for run time.

#include <string>

namespace zorvik::picture {

enum class Problem {
    None,
    BadHeader,        // the header does not number the columns 0, 1, 2, ...
    BadRowLabel,      // a row does not start with its own number
    TooFewRows,       // the table ends before the board's last row
    TooManyRows,      // the table goes on after the board's last row
    RaggedRow,        // a row with fewer or more cells than the board has columns
    WideCell,         // a grid cell of more than one character
    UnknownCharacter, // a grid character that is not in the legend
    NotAnIndex,       // an index map cell that is neither '.', a number, nor a number and '+'
    IndexOutOfRange,  // a member number beyond the array
    BackwardRange,    // a placement or size whose last member comes before its first
    DuplicateIndex,   // a member standing, or sized, twice
    MissingIndex,     // a member that stands nowhere
    IndexOffItsMark,  // a member on a cell the grid does not mark for its array
    UnnumberedMark,   // a cell the grid marks for the array, with no member in the map
    StackNotListed,   // a '+' cell on which no placement stands
    StackNotMarked,   // a placement on a cell the map does not mark with '+'
    LowestNotShown,   // a placement below the member the map shows on its cell
    MissingMark,      // a piece the grid does not show
    RepeatedMark,     // a piece's own mark on more cells than it has pieces
};

enum class Table { None, Grid, IndexMap, Placements, Sizes };

struct Error {
    Problem problem = Problem::None;
    Table table = Table::None;
    int row = -1;    // board row of the cell; -1 for the header or no cell
    int column = -1; // board column of the cell; -1 for no cell
    int index = -1;  // the member number as written; -1 for none
    int entry = -1;  // position in the placements or sizes list; -1 for none
    char mark = 0;   // the grid character concerned, 0 for none

    constexpr bool ok() const { return problem == Problem::None; }
    friend constexpr bool operator==(const Error&, const Error&) = default;
};

// Instantiated with a reading's error fields, so that a compiler stopping here names them.
template <Problem problem, Table table, int row, int column, int index, int entry, char mark>
constexpr bool readsCleanly() {
    static_assert(problem == Problem::None,
                  "malformed board picture: the problem, table, row, column, member number, list "
                  "entry and grid character are in the instantiation above");
    return true;
}
template <Error e> constexpr bool wellFormed() {
    return readsCleanly<e.problem, e.table, e.row, e.column, e.index, e.entry, e.mark>();
}

// The error in words, with the table, row and column it stands at.
std::string describe(const Error& error);

} // namespace zorvik::picture
