#pragma once

// Reads a board's text tables (the grid, one character per cell, and the barrier index map)
// and draws the same tables from a window design, so that a board test can compare the two
// line by line.

#include "cell.h"
#include "piece_looks.h"
#include "play.h"
#include "toolkit/window.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zorvik::test {

// Rows of whitespace-separated tokens, without the header line and without each row's label.
inline std::vector<std::vector<std::string>> tableTokens(std::string_view text) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines{std::string(text)};
    bool header = true;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::vector<std::string> tokens;
        for (std::string w; words >> w;) tokens.push_back(w);
        if (tokens.empty()) continue;
        if (header) {
            header = false;
            continue;
        }
        tokens.erase(tokens.begin());
        rows.push_back(std::move(tokens));
    }
    return rows;
}

// A grid fixture as one string per row, one character per cell.
inline std::vector<std::string> gridRows(std::string_view text) {
    std::vector<std::string> rows;
    for (const auto& tokens : tableTokens(text)) {
        std::string row;
        for (const std::string& t : tokens) row += t;
        rows.push_back(row);
    }
    return rows;
}

// The cell a piece stands on, if its Left and Top are those of a cell of the board.
inline std::optional<GridPos> gridPosOf(const Piece& p, int columns, int rows) {
    const float c = p.left / kCell, r = p.top / kCell;
    if (c != std::floor(c) || r != std::floor(r)) return std::nullopt;
    if (c < 0 || r < 0 || c >= float(columns) || r >= float(rows)) return std::nullopt;
    return GridPos{int(c), int(r)};
}

// Draws the grid of a design. `symbol` gives each piece's character: 'B' for a barrier, '*' for
// a gem, another character for a piece marked by its own sign, 0 for a piece the grid leaves
// out. A cell shows its own sign over a gem and a gem over a barrier; two signs on one cell
// show as '?'.
inline std::vector<std::string> drawGrid(const std::vector<Piece>& pieces, int columns, int rows,
                                         const std::function<char(int)>& symbol) {
    std::vector<std::string> grid(std::size_t(rows), std::string(std::size_t(columns), '.'));
    const auto rank = [](char s) { return s == '.' ? 0 : s == 'B' ? 1 : s == '*' ? 2 : 3; };
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const char s = symbol(int(i));
        const auto cell = gridPosOf(pieces[i], columns, rows);
        if (s == 0 || !cell) continue;
        char& mark = grid[std::size_t(cell->row)][std::size_t(cell->column)];
        if (rank(s) > rank(mark))
            mark = s;
        else if (rank(s) >= 2 && rank(s) == rank(mark))
            mark = '?';
    }
    return grid;
}

struct BarrierLayout {
    // Per row and column: the lowest index on the cell, with '+' when it holds more, or '.'.
    std::vector<std::vector<std::string>> map;
    std::map<GridPos, std::vector<int>> stacks; // cells with more than one barrier
    std::vector<int> offGrid;                   // barriers on no cell of the board
};

inline BarrierLayout barrierLayout(const std::vector<Piece>& pieces, int firstBarrier, int count,
                                   int columns, int rows) {
    std::map<GridPos, std::vector<int>> onCell;
    BarrierLayout layout;
    for (int i = 0; i < count; ++i) {
        const auto cell = gridPosOf(pieces[std::size_t(firstBarrier + i)], columns, rows);
        if (cell)
            onCell[*cell].push_back(i);
        else
            layout.offGrid.push_back(i);
    }
    for (int r = 0; r < rows; ++r) {
        std::vector<std::string> row;
        for (int c = 0; c < columns; ++c) {
            const auto it = onCell.find({c, r});
            if (it == onCell.end()) {
                row.push_back(".");
                continue;
            }
            row.push_back(std::to_string(it->second.front()) + (it->second.size() > 1 ? "+" : ""));
            if (it->second.size() > 1) layout.stacks[{c, r}] = it->second;
        }
        layout.map.push_back(std::move(row));
    }
    return layout;
}

// "Name(first..last)" stands for that array's members from first to last, up or down; any other
// word is one piece's name.
inline std::vector<std::string> expandNames(std::string_view text) {
    std::vector<std::string> names;
    std::istringstream words{std::string(text)};
    for (std::string w; words >> w;) {
        const auto open = w.find('('), dots = w.find("..");
        if (open == std::string::npos || dots == std::string::npos) {
            names.push_back(w);
            continue;
        }
        const std::string array = w.substr(0, open);
        const int first = std::stoi(w.substr(open + 1, dots - open - 1));
        const int last = std::stoi(w.substr(dots + 2));
        const int stride = first <= last ? 1 : -1;
        for (int i = first;; i += stride) {
            names.push_back(array + "(" + std::to_string(i) + ")");
            if (i == last) break;
        }
    }
    return names;
}

inline std::vector<std::string> drawingOrderNames(const WindowDesign& d) {
    std::vector<std::string> names;
    for (int i : d.drawOrder) names.push_back(d.pieces[std::size_t(i)].name);
    return names;
}

} // namespace zorvik::test
