#pragma once

// The whole state of a run as one line of JSON, keys always in the same order (windows Form1 to
// Form7; pieces, controls and timers in design order), so that equal states give equal bytes.

#include "toolkit/game.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace zorvik::proof {

// Keys stay in the order they were added; numbers that are not whole are 32-bit floats, as the
// game holds them, so they are written in the shortest form that reads back as the same float.
using Json = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool,
                                  std::int64_t, std::uint64_t, float>;

std::string dumpState(const Game& game);

// A value as one line of JSON, as the dump writes it. Text that is not UTF-8 is written with
// U+FFFD in place of each bad byte, so that the line always reads back as JSON.
std::string jsonLine(const Json& value);

// A position in twips: a whole value as an integer, without a fraction.
Json twips(float value);

// "#RRGGBB", or "system:<name>" for a colour of the desktop scheme.
std::string colorName(Color color);

} // namespace zorvik::proof
