/*
 * Fills two gaps in the environment that libraries would otherwise fill themselves.
 */
#include "ui/desktop/session_setup.h"

#include "ui/desktop/environment.h"
#include "ui/desktop/session_bus.h"
#include "ui/desktop/sound_server_place.h"

#include <cstdlib>

namespace zorvik::ui {

void prepareSessionEnvironment() {
    if (!environmentValue("DBUS_SESSION_BUS_ADDRESS"))
        setenv("DBUS_SESSION_BUS_ADDRESS", kNoSessionBus, 1);
    // The lookup counts a PULSE_COOKIE already set, so none is overwritten.
    if (!soundServerCookieFound()) setenv("PULSE_COOKIE", "/dev/zero", 1);
}

} // namespace zorvik::ui
