#pragma once

// A board written as it looks. A grid picture gives one character per 500-twip cell; an index
// map says which member of a piece array stands on which cell; two short lists hold what a grid
// cannot show: members placed on a cell the map already numbers, or off the cells, and sizes
// other than the array's common one. Reading is constexpr, so a board costs nothing at start-up
// and a malformed picture stops the build, with the table, row and column in the compiler's
// message; the same functions run at run time and `describe` words their error.
//
// Both tables are written as rows of words: a header that numbers the columns (the grid gives
// only each number's last digit), then one line per row that starts with the row's number.

#include "engine/pieces.h"

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace zorvik::picture {

inline constexpr int kCell = 500;

struct Size {
    int width, height;
};
struct Position {
    float left, top;
};

constexpr Position cell(int column, int row) {
    return {float(kCell * column), float(kCell * row)};
}
constexpr Position twips(float left, float top) {
    return {left, top};
}

// Members `first` to `last` also stand at `at`: on a cell that the index map marks with '+'
// (the map shows the lowest member of a cell), or anywhere off the cells.
struct Placement {
    int first, last;
    Position at;
};
// Members `first` to `last` have `size` in place of the array's common size.
struct Resize {
    int first, last;
    Size size;
};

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

template <int Columns, int Rows> struct Grid {
    std::array<std::array<char, Columns>, Rows> cells{};
    Error error;

    constexpr char at(int column, int row) const {
        return cells[std::size_t(row)][std::size_t(column)];
    }
};

// An index map, and the grid characters of the cells its members stand on.
struct IndexMap {
    std::string_view text;
    std::string_view marks;
    int firstNumber = 0; // the number the map writes for member 0
};

template <std::size_t N> struct Boxes {
    std::array<Box, N> boxes{};
    Error error;
};

struct OneBox {
    Box box{};
    Error error;
};

namespace detail {

constexpr bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// Cuts whitespace-separated words off the front of a line.
constexpr bool nextWord(std::string_view& line, std::string_view& word) {
    std::size_t start = 0;
    while (start < line.size() && isBlank(line[start])) ++start;
    if (start == line.size()) return false;
    std::size_t end = start;
    while (end < line.size() && !isBlank(line[end])) ++end;
    word = line.substr(start, end - start);
    line.remove_prefix(end);
    return true;
}

// Cuts lines off the front of a text, passing over blank ones.
constexpr bool nextLine(std::string_view& text, std::string_view& line) {
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        std::string_view probe = line, word;
        if (nextWord(probe, word)) return true;
    }
    return false;
}

// A whole word of at most six digits.
constexpr bool readNumber(std::string_view word, int& number) {
    if (word.empty() || word.size() > 6) return false;
    number = 0;
    for (const char c : word) {
        if (c < '0' || c > '9') return false;
        number = number * 10 + (c - '0');
    }
    return true;
}

constexpr bool contains(std::string_view set, char c) {
    return set.find(c) != std::string_view::npos;
}

enum class Header { LastDigit, Number };

template <int Columns, int Rows> struct Words {
    std::array<std::array<std::string_view, Columns>, Rows> cells{};
    Error error;
};

template <int Columns, int Rows>
constexpr Words<Columns, Rows> splitTable(std::string_view text, Table table, Header header) {
    Words<Columns, Rows> out;
    const auto fail = [&](Problem p, int row, int column) {
        out.error = Error{p, table, row, column};
        return out;
    };
    std::string_view line, word;
    if (!nextLine(text, line)) return fail(Problem::BadHeader, -1, 0);
    for (int c = 0; c < Columns; ++c) {
        int shown = 0;
        if (!nextWord(line, word) || !readNumber(word, shown) ||
            shown != (header == Header::LastDigit ? c % 10 : c))
            return fail(Problem::BadHeader, -1, c);
    }
    if (nextWord(line, word)) return fail(Problem::BadHeader, -1, Columns);

    int r = 0;
    for (; nextLine(text, line); ++r) {
        if (r == Rows) return fail(Problem::TooManyRows, Rows, -1);
        int label = 0;
        if (!nextWord(line, word) || !readNumber(word, label) || label != r)
            return fail(Problem::BadRowLabel, r, -1);
        for (int c = 0; c < Columns; ++c) {
            if (!nextWord(line, word)) return fail(Problem::RaggedRow, r, c);
            out.cells[std::size_t(r)][std::size_t(c)] = word;
        }
        if (nextWord(line, word)) return fail(Problem::RaggedRow, r, Columns);
    }
    if (r < Rows) return fail(Problem::TooFewRows, r, -1);
    return out;
}

// The cell whose Left and Top a position has, if it is a cell of the board.
constexpr bool cellAt(Position p, int columns, int rows, int& column, int& row) {
    const auto whole = [](float v, int limit, int& cellIndex) {
        if (v < 0 || v >= float(limit * kCell)) return false;
        const int t = int(v);
        if (float(t) != v || t % kCell != 0) return false;
        cellIndex = t / kCell;
        return true;
    };
    return whole(p.left, columns, column) && whole(p.top, rows, row);
}

template <std::size_t N>
constexpr Error resize(std::array<Box, N>& boxes, std::span<const Resize> resizes, int firstNumber,
                       Size common) {
    std::array<bool, N> resized{};
    for (Box& b : boxes) b.width = common.width, b.height = common.height;
    for (std::size_t e = 0; e < resizes.size(); ++e) {
        const Resize& r = resizes[e];
        for (int n = r.first; n <= r.last; ++n) {
            const int i = n - firstNumber;
            if (i < 0 || i >= int(N) || r.first > r.last)
                return Error{Problem::IndexOutOfRange, Table::Sizes, -1, -1, n, int(e)};
            if (resized[std::size_t(i)])
                return Error{Problem::DuplicateIndex, Table::Sizes, -1, -1, n, int(e)};
            resized[std::size_t(i)] = true;
            boxes[std::size_t(i)].width = r.size.width;
            boxes[std::size_t(i)].height = r.size.height;
        }
    }
    return {};
}

} // namespace detail

// Reads a grid picture; every character must be in `legend`.
template <int Columns, int Rows>
constexpr Grid<Columns, Rows> readGrid(std::string_view text, std::string_view legend) {
    Grid<Columns, Rows> grid;
    const auto words =
        detail::splitTable<Columns, Rows>(text, Table::Grid, detail::Header::LastDigit);
    grid.error = words.error;
    for (int r = 0; r < Rows && grid.error.ok(); ++r)
        for (int c = 0; c < Columns && grid.error.ok(); ++c) {
            const std::string_view w = words.cells[std::size_t(r)][std::size_t(c)];
            if (w.size() != 1)
                grid.error = Error{Problem::WideCell, Table::Grid, r, c};
            else if (!detail::contains(legend, w[0]))
                grid.error = Error{Problem::UnknownCharacter, Table::Grid, r, c, -1, -1, w[0]};
            else
                grid.cells[std::size_t(r)][std::size_t(c)] = w[0];
        }
    return grid;
}

// The members of an array whose cells an index map numbers, with those the grid cannot show
// placed by `placements`.
template <std::size_t N, int Columns, int Rows>
constexpr Boxes<N> indexed(const Grid<Columns, Rows>& grid, IndexMap map, Size common,
                           std::span<const Placement> placements = {},
                           std::span<const Resize> resizes = {}) {
    Boxes<N> out;
    const auto fail = [&](Error e) {
        out.error = e;
        return out;
    };
    if (!grid.error.ok()) return fail(grid.error);
    const auto words =
        detail::splitTable<Columns, Rows>(map.text, Table::IndexMap, detail::Header::Number);
    if (!words.error.ok()) return fail(words.error);

    std::array<bool, N> placed{};
    std::array<std::array<int, Columns>, Rows> shown{}; // member shown on a '+' cell, else -1
    std::array<std::array<bool, Columns>, Rows> stackListed{};
    for (auto& row : shown) row.fill(-1);

    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Columns; ++c) {
            std::string_view w = words.cells[std::size_t(r)][std::size_t(c)];
            const bool marked = detail::contains(map.marks, grid.at(c, r));
            if (w == ".") {
                if (marked)
                    return fail(
                        {Problem::UnnumberedMark, Table::IndexMap, r, c, -1, -1, grid.at(c, r)});
                continue;
            }
            const bool stack = w.back() == '+';
            if (stack) w.remove_suffix(1);
            int n = 0;
            if (!detail::readNumber(w, n))
                return fail({Problem::NotAnIndex, Table::IndexMap, r, c});
            const int i = n - map.firstNumber;
            if (i < 0 || i >= int(N))
                return fail({Problem::IndexOutOfRange, Table::IndexMap, r, c, n});
            if (!marked)
                return fail(
                    {Problem::IndexOffItsMark, Table::IndexMap, r, c, n, -1, grid.at(c, r)});
            if (placed[std::size_t(i)])
                return fail({Problem::DuplicateIndex, Table::IndexMap, r, c, n});
            placed[std::size_t(i)] = true;
            const Position p = cell(c, r);
            out.boxes[std::size_t(i)].left = p.left;
            out.boxes[std::size_t(i)].top = p.top;
            if (stack) shown[std::size_t(r)][std::size_t(c)] = i;
        }

    for (std::size_t e = 0; e < placements.size(); ++e) {
        const Placement& p = placements[e];
        int c = -1, r = -1;
        const bool onCell = detail::cellAt(p.at, Columns, Rows, c, r);
        for (int n = p.first; n <= p.last; ++n) {
            const int i = n - map.firstNumber;
            if (i < 0 || i >= int(N) || p.first > p.last)
                return fail({Problem::IndexOutOfRange, Table::Placements, r, c, n, int(e)});
            if (onCell) {
                const int lowest = shown[std::size_t(r)][std::size_t(c)];
                if (lowest < 0)
                    return fail({Problem::StackNotMarked, Table::Placements, r, c, n, int(e)});
                if (i < lowest)
                    return fail({Problem::LowestNotShown, Table::Placements, r, c, n, int(e)});
                stackListed[std::size_t(r)][std::size_t(c)] = true;
            }
            if (placed[std::size_t(i)])
                return fail({Problem::DuplicateIndex, Table::Placements, r, c, n, int(e)});
            placed[std::size_t(i)] = true;
            out.boxes[std::size_t(i)].left = p.at.left;
            out.boxes[std::size_t(i)].top = p.at.top;
        }
    }

    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Columns; ++c)
            if (shown[std::size_t(r)][std::size_t(c)] >= 0 &&
                !stackListed[std::size_t(r)][std::size_t(c)])
                return fail({Problem::StackNotListed, Table::IndexMap, r, c,
                             shown[std::size_t(r)][std::size_t(c)] + map.firstNumber});
    for (std::size_t i = 0; i < N; ++i)
        if (!placed[i])
            return fail({Problem::MissingIndex, Table::IndexMap, -1, -1, int(i) + map.firstNumber});

    std::array<Box, N> sized = out.boxes;
    const Error e = detail::resize(sized, resizes, map.firstNumber, common);
    if (!e.ok()) return fail(e);
    out.boxes = sized;
    return out;
}

// The members of an array that the grid shows by their own digits, from `firstDigit` up.
template <std::size_t N, int Columns, int Rows>
constexpr Boxes<N> numbered(const Grid<Columns, Rows>& grid, int firstDigit, Size common,
                            std::span<const Resize> resizes = {}) {
    static_assert(N <= 10, "one digit a member");
    Boxes<N> out;
    out.error = grid.error;
    for (std::size_t i = 0; i < N && out.error.ok(); ++i) {
        const char mark = char('0' + firstDigit + int(i));
        bool found = false;
        for (int r = 0; r < Rows && out.error.ok(); ++r)
            for (int c = 0; c < Columns && out.error.ok(); ++c) {
                if (grid.at(c, r) != mark) continue;
                if (found) out.error = {Problem::RepeatedMark, Table::Grid, r, c, -1, -1, mark};
                found = true;
                const Position p = cell(c, r);
                out.boxes[i].left = p.left;
                out.boxes[i].top = p.top;
            }
        if (!found && out.error.ok())
            out.error = {Problem::MissingMark, Table::Grid, -1, -1, -1, -1, mark};
    }
    if (out.error.ok()) out.error = detail::resize(out.boxes, resizes, firstDigit, common);
    return out;
}

// The N pieces the grid shows by one mark, in reading order (rows top to bottom, each left to
// right).
template <std::size_t N, int Columns, int Rows>
constexpr Boxes<N> inReadingOrder(const Grid<Columns, Rows>& grid, char mark, Size common) {
    Boxes<N> out;
    out.error = grid.error;
    std::size_t found = 0;
    for (int r = 0; r < Rows && out.error.ok(); ++r)
        for (int c = 0; c < Columns && out.error.ok(); ++c) {
            if (grid.at(c, r) != mark) continue;
            if (found == N) {
                out.error = {Problem::RepeatedMark, Table::Grid, r, c, -1, -1, mark};
                break;
            }
            const Position p = cell(c, r);
            out.boxes[found++] = Box{p.left, p.top, common.width, common.height};
        }
    if (out.error.ok() && found < N)
        out.error = {Problem::MissingMark, Table::Grid, -1, -1, -1, -1, mark};
    return out;
}

// The one piece the grid shows by `mark`.
template <int Columns, int Rows>
constexpr OneBox single(const Grid<Columns, Rows>& grid, char mark, Size size) {
    const Boxes<1> one = inReadingOrder<1>(grid, mark, size);
    return {one.boxes[0], one.error};
}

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
