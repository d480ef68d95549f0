#pragma once

#include "toolkit/color.h"

#include <string>

namespace zorvik {

enum class Outline { Rectangle = 0, Circle = 3, RoundedRectangle = 4 };

// A filled shape on a board. Positions are twips held as 32-bit floats and never rounded;
// the size only matters for drawing.
struct Piece {
    std::string name;
    float left = 0;
    float top = 0;
    int width = 0;
    int height = 0;
    Outline outline = Outline::Rectangle;
    Color fill;
    Color border;
    bool visible = true;

    friend bool operator==(const Piece&, const Piece&) = default;
};

} // namespace zorvik
