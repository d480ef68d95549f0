#pragma once

// How each kind of piece looks, as the tests know it.

#include "toolkit/piece.h"

#include <optional>

namespace zorvik::test {

// How each kind of piece looks, as stored colour values (red in the lowest byte).
struct Look {
    Outline outline;
    Color fill;
    std::optional<Color> border; // none: the toolkit's default, not fixed by the board
};
namespace kind {
inline constexpr Look hero{Outline::Circle, Color{0x0000FFFF}, Color{0x000000FF}};
inline constexpr Look googa{Outline::Circle, Color{0x80000006}, Color{0x000000FF}};
inline constexpr Look gem{Outline::RoundedRectangle, Color{0x00FF80FF}, Color{0x000000FF}};
inline constexpr Look door{Outline::Rectangle, Color{0x000080FF}, std::nullopt};
inline constexpr Look barrier{Outline::Rectangle, Color{0x00FF8080}, Color{0x00FF80FF}};
inline constexpr Look slidingWall{Outline::Rectangle, Color{0x000000FF}, Color{0x00FF80FF}};
} // namespace kind

inline bool looksLike(const Piece& p, const Look& look) {
    return p.outline == look.outline && p.fill == look.fill &&
           (!look.border || p.border == *look.border);
}

} // namespace zorvik::test
