#pragma once

// Where a piece stands, as the tests write it: by its Left and Top in twips, or by the column
// and row of the board's grid of cells (kCell twips a side).

#include "toolkit/cell.h"
#include "toolkit/piece.h"

#include <compare>
#include <ostream>

namespace zorvik::test {

struct Cell {
    float left, top;
    friend bool operator==(const Cell&, const Cell&) = default;
};
inline void PrintTo(const Cell& c, std::ostream* os) {
    *os << "(" << c.left << ", " << c.top << ")";
}
inline Cell cellOf(const Piece& p) {
    return {p.left, p.top};
}

struct GridPos {
    int column, row;
    friend auto operator<=>(const GridPos&, const GridPos&) = default;
};
inline void PrintTo(const GridPos& g, std::ostream* os) {
    *os << "(" << g.column << ", " << g.row << ")";
}

} // namespace zorvik::test
