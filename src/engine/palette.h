#pragma once

#include "toolkit/color.h"
#include "toolkit/random.h"

#include <array>

namespace zorvik {

// The classic 16-colour text-mode palette, in its usual order.
inline constexpr std::array<Color, 16> kPalette{
    Color::rgb(0, 0, 0),      Color::rgb(0, 0, 128),     Color::rgb(0, 128, 0),
    Color::rgb(0, 128, 128),  Color::rgb(128, 0, 0),     Color::rgb(128, 0, 128),
    Color::rgb(128, 128, 0),  Color::rgb(192, 192, 192), Color::rgb(128, 128, 128),
    Color::rgb(0, 0, 255),    Color::rgb(0, 255, 0),     Color::rgb(0, 255, 255),
    Color::rgb(255, 0, 0),    Color::rgb(255, 0, 255),   Color::rgb(255, 255, 0),
    Color::rgb(255, 255, 255)};

// Rounds to the nearest whole number, a half to the even neighbour (0.5 to 0, 7.5 to 8).
int roundHalfToEven(double x);

// 15 x r, formed exactly in double and rounded half to even: entries 0 and 15 come half as
// often as the others.
int paletteEntryFor(float r);
inline Color randomPaletteColor(Random& random) {
    return kPalette[std::size_t(paletteEntryFor(random.next()))];
}

} // namespace zorvik
