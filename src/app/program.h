#pragma once

#include "toolkit/game.h"

namespace zorvik {

// The seven window designs, in WindowId order.
const Game::Designs& windowDesigns();

// A new run of the program: the title window open, nothing else created.
Game startProgram(TimerOrder order = TimerOrder::Forward);

} // namespace zorvik
