#pragma once

namespace zorvik::ui {

// The session bus address the game sets where the session names no bus: libdbus then connects
// to nothing instead of starting a bus daemon of its own (see prepareSessionEnvironment).
inline constexpr const char* kNoSessionBus = "disabled:";

// Whether the session names a bus to talk to: an address is set, and it is not kNoSessionBus.
bool sessionBusNamed();

} // namespace zorvik::ui
