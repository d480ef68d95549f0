#pragma once

namespace zorvik {
class Game;
}

// The patrol timers of Levels 1 and 2: each tick is the move step of its track, then the tick
// checks (Googa contact, door reveal, door exit).
namespace zorvik::level1 {
void onGooga2Tmr(Game& game);
void onGoogaTmr(Game& game);
} // namespace zorvik::level1

namespace zorvik::level2 {
void onGooga4tmr(Game& game);
void onGoogaTmr(Game& game);
void onGppgaTmr2(Game& game);
} // namespace zorvik::level2
