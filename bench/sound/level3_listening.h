#pragma once

#include "toolkit/game.h"

#include <cstdint>

namespace zorvik::bench {

// What the sound wrote for a stretch of a level.
struct Listened {
    std::uint64_t checksum; // of every sample written, in order and where it went
    std::int64_t bytes;
    bool heroAlive; // at the end: else the stretch was not what it was meant to be
};

// `seconds` of `opened`, a run on Level 3 with the hero standing still, heard as the front end
// hears it: after each of the game's timer events, what it reported goes to the game's sound,
// whose output mixes for a server that asks for a tenth of a second at a time and plays nothing.
// Copies `opened`, so every call hears the same.
Listened listenToLevel3(const Game& opened, double seconds);

} // namespace zorvik::bench
