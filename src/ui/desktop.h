#pragma once

namespace zorvik::ui {

// The whole program on the desktop: a fresh game on the title window, until the game ends.
// Without a display it says so on stderr and returns non-zero instead of aborting.
int runDesktop(int argc, char** argv);

} // namespace zorvik::ui
