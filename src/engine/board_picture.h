#pragma once

// A board written as it looks. A grid picture gives one character per cell (kCell twips a side); an
// index map says which member of a piece array stands on which cell; two short lists hold what a
// grid cannot show: members placed on a cell the map already numbers, or off the cells, and sizes
// other than the array's common one. Reading is constexpr, so a board costs nothing at start-up
// and a malformed picture stops the build, with the table, row and column in the compiler's
// message; the same functions run at run time and `describe` words their error.

#include "engine/picture_error.h"
#include "engine/picture_table.h"
#include "engine/pieces.h"
#include "toolkit/cell.h"

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace zorvik::picture {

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

// The cell whose Left and Top a position has, if it is a cell of the board.
constexpr bool cellAt(Position p, int columns, int rows, int& column, int& row) {
    const auto whole = [](float v, int limit, int& cellIndex) {
        if (!(v >= 0 && v < float(limit * kCell))) return false;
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
        if (r.first > r.last)
            return Error{Problem::BackwardRange, Table::Sizes, -1, -1, r.first, int(e)};
        for (int n = r.first; n <= r.last; ++n) {
            const int i = n - firstNumber;
            if (i < 0 || i >= int(N))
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

// The members of an indexed array as they are found, and what the '+' cells need.
template <std::size_t N, int Columns, int Rows> struct Members {
    std::array<Box, N> boxes{};
    std::array<bool, N> placed{};
    std::array<std::array<int, Columns>, Rows> shownOnStack{}; // member shown on a '+' cell
    std::array<std::array<bool, Columns>, Rows> stackListed{};

    constexpr Members() {
        for (auto& row : shownOnStack) row.fill(-1);
    }
    constexpr void put(int i, Position p) {
        placed[std::size_t(i)] = true;
        boxes[std::size_t(i)].left = p.left;
        boxes[std::size_t(i)].top = p.top;
    }
};

template <std::size_t N, int Columns, int Rows>
constexpr Error numberCells(Members<N, Columns, Rows>& m, const Grid<Columns, Rows>& grid,
                            const Words<Columns, Rows>& words, const IndexMap& map) {
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Columns; ++c) {
            std::string_view w = words.cells[std::size_t(r)][std::size_t(c)];
            const char mark = grid.at(c, r);
            const bool marked = contains(map.marks, mark);
            if (w == ".") {
                if (marked) return {Problem::UnnumberedMark, Table::IndexMap, r, c, -1, -1, mark};
                continue;
            }
            const bool stack = w.back() == '+';
            if (stack) w.remove_suffix(1);
            int n = 0;
            if (!readNumber(w, n)) return {Problem::NotAnIndex, Table::IndexMap, r, c};
            const int i = n - map.firstNumber;
            if (i < 0 || i >= int(N)) return {Problem::IndexOutOfRange, Table::IndexMap, r, c, n};
            if (!marked) return {Problem::IndexOffItsMark, Table::IndexMap, r, c, n, -1, mark};
            if (m.placed[std::size_t(i)])
                return {Problem::DuplicateIndex, Table::IndexMap, r, c, n};
            m.put(i, cell(c, r));
            if (stack) m.shownOnStack[std::size_t(r)][std::size_t(c)] = i;
        }
    return {};
}

template <std::size_t N, int Columns, int Rows>
constexpr Error place(Members<N, Columns, Rows>& m, std::span<const Placement> placements,
                      int firstNumber) {
    for (std::size_t e = 0; e < placements.size(); ++e) {
        const Placement& p = placements[e];
        int c = -1, r = -1;
        const bool onCell = cellAt(p.at, Columns, Rows, c, r);
        const auto fail = [&](Problem problem, int n) {
            return Error{problem, Table::Placements, r, c, n, int(e)};
        };
        if (p.first > p.last) return fail(Problem::BackwardRange, p.first);
        for (int n = p.first; n <= p.last; ++n) {
            const int i = n - firstNumber;
            if (i < 0 || i >= int(N)) return fail(Problem::IndexOutOfRange, n);
            if (onCell) {
                const int shown = m.shownOnStack[std::size_t(r)][std::size_t(c)];
                if (shown < 0) return fail(Problem::StackNotMarked, n);
                if (i < shown) return fail(Problem::LowestNotShown, n);
                m.stackListed[std::size_t(r)][std::size_t(c)] = true;
            }
            if (m.placed[std::size_t(i)]) return fail(Problem::DuplicateIndex, n);
            m.put(i, p.at);
        }
    }
    return {};
}

template <std::size_t N, int Columns, int Rows>
constexpr Error everyMemberStands(const Members<N, Columns, Rows>& m, int firstNumber) {
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Columns; ++c) {
            const int shown = m.shownOnStack[std::size_t(r)][std::size_t(c)];
            if (shown >= 0 && !m.stackListed[std::size_t(r)][std::size_t(c)])
                return {Problem::StackNotListed, Table::IndexMap, r, c, shown + firstNumber};
        }
    for (std::size_t i = 0; i < N; ++i)
        if (!m.placed[i])
            return {Problem::MissingIndex, Table::IndexMap, -1, -1, int(i) + firstNumber};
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
    if (!grid.error.ok()) return {{}, grid.error};
    const auto words =
        detail::splitTable<Columns, Rows>(map.text, Table::IndexMap, detail::Header::Number);
    if (!words.error.ok()) return {{}, words.error};
    detail::Members<N, Columns, Rows> members;
    Error e = detail::numberCells(members, grid, words, map);
    if (e.ok()) e = detail::place(members, placements, map.firstNumber);
    if (e.ok()) e = detail::everyMemberStands(members, map.firstNumber);
    if (e.ok()) e = detail::resize(members.boxes, resizes, map.firstNumber, common);
    return {members.boxes, e};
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

} // namespace zorvik::picture
