#pragma once

namespace zorvik::ui {

// Lets assistive technologies see the game's windows for what they are: each window a frame
// named for its caption and its screen (the game-over window an alert, whose labels are
// its message), each board a canvas and each announcement a notification. Safe to call often.
void installAccessibleInterfaces();

} // namespace zorvik::ui
