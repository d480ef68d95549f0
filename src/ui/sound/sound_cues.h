#pragma once

#include "toolkit/game.h"

#include <cstdint>
#include <span>
#include <vector>

namespace zorvik::ui {

// Who makes a sound: each kind of mover has its own timbre, and what happens to the hero has a
// sound of its own.
enum class Voice : std::uint8_t {
    Googa,
    Walker,
    Wall,
    Step,
    Gem,
    Door,
    Death,
    Finished,
    Blocked,
    Approach, // a mover will soon reach the hero or a cell next to it
};

// One short sound, placed around the listener, who stands where the hero stands.
struct Cue {
    Voice voice = Voice::Step;
    int ordinal = 0; // which mover of its kind: each has its own base pitch and timbre
    float pan = 0;   // -1 all left .. 1 all right
    float pitch = 1; // times the voice's base frequency: above the hero higher, below lower
    float glide = 0; // octaves the pitch moves over the sound: rising above, falling below
    float gain = 1;  // 0 .. 1, quieter with distance
    friend bool operator==(const Cue&, const Cue&) = default;
};

// The sounds of what happened, as the core reported it, on the boards of `game` as they stand
// after it. A mover sounds only while the hero is alive on its shown, enabled board, and once
// for each report, where it stopped; a blocked key, a step and a gem sound on the hero.
std::vector<Cue> cuesOf(const Game& game, std::span<const Happening> happenings);

// Where a sound from `at` is heard by a listener on `hero`: pan, pitch, glide and gain.
Cue placed(Voice voice, int ordinal, const Piece& hero, const Piece& at);

} // namespace zorvik::ui
