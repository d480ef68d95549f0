/*
 * Takes the session's display settings from environment variables alone, without contacting any
 * display.
 */
#include "ui/desktop/display_session.h"

#include "ui/desktop/environment.h"

#include <string_view>

namespace zorvik::ui {

DisplaySession displaySession() {
    const char* platform = environmentValue("QT_QPA_PLATFORM");
    const char* x11 = environmentValue("DISPLAY");
    const char* wayland = environmentValue("WAYLAND_DISPLAY");
    // With nothing set, onlyX11 is still true while named is false, so read them together.
    return DisplaySession{
        .named = platform || x11 || wayland,
        .onlyX11 = platform ? std::string_view(platform) == "xcb" : !wayland,
        .x11Display = x11 ? x11 : "",
    };
}

} // namespace zorvik::ui
