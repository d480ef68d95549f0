#pragma once

namespace zorvik::ui {

// The whole program on the desktop: a fresh game on the title window, until the game ends.
// Without a display it says so on stderr and returns non-zero instead of aborting. With `calm`,
// colours change on screen at most three times a second; without it, they do so while the
// desktop asks for reduced motion or no animations (see ReducedMotion). The game runs at
// `speed` game milliseconds per real millisecond. With `sound`, sound is on from the start (see
// Sound).
int runGame(int argc, char** argv, bool calm, double speed, bool sound);

} // namespace zorvik::ui
