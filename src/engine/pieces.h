#pragma once

#include "toolkit/piece.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zorvik {

// The kinds of pieces and how each looks. Every board and the select window's legend build
// their pieces from these.
namespace look {
inline constexpr Color red = Color::rgb(255, 0, 0);
inline constexpr Color pink = Color::rgb(255, 128, 255);
inline constexpr Color heroYellow = Color::rgb(255, 255, 0);
inline constexpr Color doorOrange = Color::rgb(255, 128, 0);
inline constexpr Color barrierBlue = Color::rgb(128, 128, 255);
inline constexpr Color boardGreen = Color::rgb(0, 255, 0);
} // namespace look

struct Box {
    float left, top;
    int width, height;
};

// The makers of each kind of piece.
namespace pieces {
inline Piece makePiece(std::string name, Box b, Outline outline, Color fill, Color border,
                       bool visible = true) {
    return Piece{std::move(name), b.left, b.top, b.width, b.height, outline, fill, border, visible};
}

inline Piece hero(Box b) {
    return makePiece("imgZor", b, Outline::Circle, look::heroYellow, look::red);
}
inline Piece googa(std::string name, Box b) {
    return makePiece(std::move(name), b, Outline::Circle, system_color::windowFrame, look::red);
}
inline Piece gem(std::string name, Box b) {
    return makePiece(std::move(name), b, Outline::RoundedRectangle, look::pink, look::red);
}
inline Piece door(Box b, bool visible = false) {
    return makePiece("imgDoor", b, Outline::Rectangle, look::doorOrange, system_color::windowText,
                     visible);
}
inline Piece barrier(int index, Box b) {
    return makePiece("Barrier(" + std::to_string(index) + ")", b, Outline::Rectangle,
                     look::barrierBlue, look::pink);
}
inline Piece slidingWall(std::string name, Box b) {
    return makePiece(std::move(name), b, Outline::Rectangle, look::red, look::pink);
}
inline Piece sliver(std::string name, Box b) {
    return makePiece(std::move(name), b, Outline::RoundedRectangle, look::pink, look::red);
}

// A row of pieces of one kind, named as the game names its rows: numbered from the second on
// ("imgGem", "imgGem2", ...) on Levels 1 and 2, as an array ("imgGem(0)", ...) on Level 3.
enum class RowNames { Numbered, Array };

template <std::size_t N>
void appendRow(std::vector<Piece>& out, Piece (*make)(std::string, Box), std::string_view base,
               RowNames names, const std::array<Box, N>& boxes) {
    for (std::size_t i = 0; i < N; ++i) {
        std::string name(base);
        if (names == RowNames::Array) {
            // Appended a piece at a time: GCC 12 at -O3 warns falsely on "(" + string.
            name += '(';
            name += std::to_string(i);
            name += ')';
        } else if (i > 0)
            name += std::to_string(i + 1);
        out.push_back(make(std::move(name), boxes[i]));
    }
}

// Barrier(0) onwards, each on its box.
template <std::size_t N>
void appendBarriers(std::vector<Piece>& out, const std::array<Box, N>& boxes) {
    for (std::size_t i = 0; i < N; ++i) out.push_back(barrier(int(i), boxes[i]));
}

} // namespace pieces

} // namespace zorvik
