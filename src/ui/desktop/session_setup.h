#pragma once

namespace zorvik::ui {

// Every change the game makes to its own environment, made once, before the QApplication
// exists: setenv is not safe while another thread may read the environment, and Qt starts
// threads of its own (the accessibility bridge's bus, the GLib loop's helpers) once the
// application is made. Libraries that read these variables read them later, when they start.
//
// - Where the session names no bus, DBUS_SESSION_BUS_ADDRESS becomes kNoSessionBus: Qt's
//   accessibility bridge asks the session bus for a screen reader, and libdbus would otherwise
//   start a bus daemon of its own. The game starts no program.
// - Where the player has no cookie for the sound server, PULSE_COOKIE lends the client library
//   /dev/zero to read one from: left to itself, it writes a new cookie into the player's home
//   (a server of the player's own lets its own user in without one).
void prepareSessionEnvironment();

} // namespace zorvik::ui
