#pragma once

#include "engine/forecast.h"
#include "engine/level_rules.h"
#include "toolkit/game.h"

namespace zorvik {

// The seven window designs, in WindowId order.
const Game::Designs& windowDesigns();

// The rules of the level that a window plays; null for a window that is no level.
const LevelRules* levelRules(WindowId id);
// The movers of the level that a window plays, for the forecast; null for a window that is no
// level.
const MoverTimetable* moverTimetable(WindowId id);

// A new run of the program: the title window open, nothing else created.
Game startProgram(TimerOrder order = TimerOrder::Forward);

} // namespace zorvik
