#pragma once

namespace zorvik::ui {

// True when the program runs as a native Wayland client.
bool onWayland();

// Ends the process with `status` at once, once the game has ended and its windows are gone,
// without tearing Qt's Wayland connection down. Qt 6.4 can hang in that teardown (the main
// thread waits for the Wayland event thread, which waits for a read that never finishes); the
// game has nothing to save, and the compositor drops every window of a client that is gone.
[[noreturn]] void endWaylandProcess(int status);

} // namespace zorvik::ui
