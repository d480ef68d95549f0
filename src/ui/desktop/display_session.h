#pragma once

#include <string>

namespace zorvik::ui {

// What the session says of the display, read before Qt is asked to open one: Qt aborts where
// no platform plugin can start, so the game looks first and says what is missing instead.
struct DisplaySession {
    // Some display is named, or a platform chosen outright (which may need none).
    bool named = false;
    // Qt can only take X11 here: a platform of xcb chosen outright, or none chosen and no
    // Wayland display named. Qt then aborts if the X server is not there.
    bool onlyX11 = false;
    // DISPLAY, empty where it is unset.
    std::string x11Display;
};

DisplaySession displaySession();

} // namespace zorvik::ui
