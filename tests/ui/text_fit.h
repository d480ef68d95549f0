#pragma once

// Whether the texts a window shows fit: each control's text inside the control as the control
// lays it out (wrapped where it wraps), no word broken across two lines, and the caption clear
// of the game's own title bar's icon and close button; on a level, the paused mark's word
// inside its band.

#include "ui/front/game_window.h"

#include <string>
#include <vector>

namespace zorvik::test {

struct Overflow {
    std::string control; // the design's name of the control, "caption" or "paused"
    std::string said;    // the control, the text, and the room it needs and has
};

// Each text of the window's visible controls, and its caption, that does not fit. Empty when
// everything fits.
std::vector<Overflow> textOverflows(const ui::GameWindow& window);

} // namespace zorvik::test
