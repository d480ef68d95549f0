#pragma once

#include "engine/level_rules.h"
#include "toolkit/window.h"

#include <optional>
#include <vector>

namespace zorvik::ui {

// Who makes a sound: each kind of mover has its own timbre, and what happens to the hero has a
// sound of its own.
enum class Voice : std::uint8_t { Googa, Walker, Wall, Step, Gem, Door, Death, Finished };

// One short sound, placed around the listener, who stands where the hero stands.
struct Cue {
    Voice voice = Voice::Step;
    int ordinal = 0; // which mover of its kind: each has its own base pitch
    float pan = 0;   // -1 all left .. 1 all right
    float pitch = 1; // times the voice's base frequency: above the hero higher, below lower
    float glide = 0; // octaves the pitch moves over the sound: rising above, falling below
    float gain = 1;  // 0 .. 1, quieter with distance
    friend bool operator==(const Cue&, const Cue&) = default;
};

// What a level board shows at one moment, as far as the ear cares.
struct BoardSight {
    struct Spot {
        float left, top;
        int width, height;
        bool visible;
        friend bool operator==(const Spot&, const Spot&) = default;
    };
    bool enabled = true;
    std::vector<Spot> spots; // by piece index
};

BoardSight sightOf(const LiveState& live);

// The sounds of what changed on a level board from `before` to `after`. An empty `before` is a
// board just opened, an empty `after` one just closed: a board that closes with the hero on the
// shown door is a level finished. Movers sound only while the hero is alive on an enabled board.
std::vector<Cue> cuesBetween(const LevelRules& rules, const std::optional<BoardSight>& before,
                             const std::optional<BoardSight>& after);

// Where a sound at `spot` is heard by a listener at `hero`: pan, pitch, glide and gain.
Cue placed(Voice voice, int ordinal, const BoardSight::Spot& hero, const BoardSight::Spot& spot);

} // namespace zorvik::ui
