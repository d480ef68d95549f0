#pragma once

#include "toolkit/game.h"

#include <cstddef>
#include <cstdint>

namespace zorvik {

// One tick of a cyclic phase counter held in a window variable: the counter goes up by one,
// phase `counter - 1` of the cycle is played, and after the last phase the counter is set back
// to `restartAt`. A counter outside 1..length plays nothing; the cycles never get there.
template <class PlayPhase>
void advanceCycle(Game& game, WindowId window, int counter, std::int16_t length,
                  std::int16_t restartAt, PlayPhase playPhase) {
    std::int16_t& phase = game.variable(window, counter);
    phase = std::int16_t(phase + 1);
    if (phase < 1 || phase > length) return;
    playPhase(std::size_t(phase - 1));
    if (phase == length) phase = restartAt;
}

} // namespace zorvik
