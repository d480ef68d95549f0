#pragma once

namespace zorvik::ui {

// Lets assistive technologies see the game's windows for what they are: each window a frame
// named for its caption and its screen (the game-over window an alert, whose labels are
// its message, a window with text boxes described by their texts), each board a canvas and
// each announcement a notification in a status bar, beside the marks of the speech interrupt,
// which have no name and a role that is not spoken. Safe to call often.
void installAccessibleInterfaces();

} // namespace zorvik::ui
