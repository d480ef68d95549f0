#pragma once

#include <cstddef>
#include <cstdint>

namespace zorvik {

// One tick of a cyclic step counter held in a window variable of `board` (see mover_board.h):
// the counter goes up by one, step `counter - 1` of the cycle is played, and after the last step
// the counter is set back to `restartAt`. A counter outside 1..length plays nothing; the cycles
// never get there.
template <class Board, class PlayStep>
void stepCycle(Board& board, int counter, std::int16_t length, std::int16_t restartAt,
               PlayStep playStep) {
    std::int16_t& step = board.variable(counter);
    step = std::int16_t(step + 1);
    if (step < 1 || step > length) return;
    playStep(std::size_t(step - 1));
    if (step == length) step = restartAt;
}

} // namespace zorvik
