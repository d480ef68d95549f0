/*
 * Tells a bus address worth using from none at all or the game's own placeholder.
 */
#include "ui/desktop/session_bus.h"

#include "ui/desktop/environment.h"

#include <string_view>

namespace zorvik::ui {

bool sessionBusNamed() {
    const char* address = environmentValue("DBUS_SESSION_BUS_ADDRESS");
    return address && std::string_view(address) != kNoSessionBus;
}

} // namespace zorvik::ui
