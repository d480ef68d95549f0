#pragma once

// Whether the texts a window shows fit: each control's text inside the control as the control
// lays it out (wrapped where it wraps), no word broken across two lines, and the caption clear
// of the game's own title bar's icon and close button.

#include "ui/front/game_window.h"

#include <string>
#include <vector>

namespace zorvik::test {

// One line for each text of the window's visible controls, and of its caption, that does not
// fit: the control's name, the text, and by how much. Empty when everything fits.
std::vector<std::string> textOverflows(const ui::GameWindow& window);

} // namespace zorvik::test
