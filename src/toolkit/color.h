#pragma once

#include <cstdint>

namespace zorvik {

// A colour as the game stores it: 0x00BBGGRR (red in the lowest byte), or, with the top bit
// set, the number of a system colour of the desktop scheme.
struct Color {
    std::uint32_t value = 0;

    static constexpr Color rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        return Color{std::uint32_t(r) | std::uint32_t(g) << 8 | std::uint32_t(b) << 16};
    }
    static constexpr Color system(std::uint8_t index) { return Color{0x80000000u | index}; }

    constexpr bool isSystem() const { return (value & 0x80000000u) != 0; }
    constexpr std::uint8_t systemIndex() const { return std::uint8_t(value & 0xFF); }
    constexpr std::uint8_t red() const { return std::uint8_t(value); }
    constexpr std::uint8_t green() const { return std::uint8_t(value >> 8); }
    constexpr std::uint8_t blue() const { return std::uint8_t(value >> 16); }

    friend constexpr bool operator==(Color, Color) = default;
};

namespace system_color {
inline constexpr Color windowFrame = Color::system(6);
inline constexpr Color windowText = Color::system(8); // the toolkit's default outline
inline constexpr Color buttonFace = Color::system(15);
inline constexpr Color buttonText = Color::system(18);
} // namespace system_color

} // namespace zorvik
