#pragma once

#include "engine/forecast.h"
#include "ui/sound/sound_cues.h"

#include <cstdint>
#include <vector>

namespace zorvik::ui {

// The warnings ahead: once for each time a mover will reach the hero's cell or a cell next to
// it within the next kTicksAhead of its ticks, a cue of its own, placed where the mover will be.
// So a player hears a Googa coming without keeping count of its beat.
class ApproachCues {
public:
    static constexpr int kTicksAhead = 2;

    // The warnings not yet given for the level boards of `game` as they stand; none for a board
    // that cannot be played.
    void add(const Game& game, std::vector<Cue>& cues);

private:
    // A mover's arrival that was warned of, by the moment it comes.
    struct Warned {
        WindowId window;
        int piece;
        std::int64_t at;
    };
    std::vector<Warned> warned_;
    std::vector<Approach> approaches_;
};

} // namespace zorvik::ui
