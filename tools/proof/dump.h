#pragma once

// The whole state of a run as one line of JSON, keys always in the same order (windows Form1 to
// Form7; pieces, controls and timers in design order), so that equal states give equal bytes.

#include "toolkit/game.h"

#include <string>

namespace zorvik::proof {

std::string dumpState(const Game& game);

// A position in twips as a JSON number: whole values without a fraction, others in the
// shortest form that reads back as the same 32-bit float.
std::string jsonNumber(float value);

// "#RRGGBB", or "system:<name>" for a colour of the desktop scheme.
std::string colorName(Color color);

std::string jsonString(std::string_view text);

} // namespace zorvik::proof
