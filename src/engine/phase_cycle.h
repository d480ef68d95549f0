#pragma once

#include <cstddef>
#include <cstdint>

namespace zorvik {

// One tick of a cyclic phase counter held in a window variable of `board` (see mover_board.h):
// the counter goes up by one, phase `counter - 1` of the cycle is played, and after the last phase
// the counter is set back to `restartAt`. A counter outside 1..length plays nothing; the cycles
// never get there.
template <class Board, class PlayPhase>
void advanceCycle(Board& board, int counter, std::int16_t length, std::int16_t restartAt,
                  PlayPhase playPhase) {
    std::int16_t& phase = board.variable(counter);
    phase = std::int16_t(phase + 1);
    if (phase < 1 || phase > length) return;
    playPhase(std::size_t(phase - 1));
    if (phase == length) phase = restartAt;
}

} // namespace zorvik
