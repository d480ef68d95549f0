#pragma once

// One input of a generated sequence, as a player or the machine could deliver it.

#include "toolkit/event.h"

#include <string>

namespace zorvik::fuzz {

struct Input {
    Event event;
    // For an Advance: the session delivers it in one call, checked once at the end, where
    // otherwise it is checked at every instant where a timer falls due.
    bool leap = false;
};

std::string describe(const Input& input);

} // namespace zorvik::fuzz
