#pragma once

namespace zorvik {

// A side of a board's cell, in twips: the boards are drawn on this grid, the hero steps one
// cell at a time and the movers walk cell by cell.
inline constexpr int kCell = 500;

} // namespace zorvik
