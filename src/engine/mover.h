#pragma once

#include "toolkit/happening.h"

namespace zorvik {

// A piece that moves by itself, named as a player who plays by ear tells it apart: its kind,
// and which of that kind on its board, counted from 1 in the board's piece order.
struct Mover {
    int piece = 0;
    MoverKind kind = MoverKind::Googa;
    int ordinal = 0;
    friend bool operator==(const Mover&, const Mover&) = default;
};

} // namespace zorvik
