#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace zorvik::ui {

// Where the desktop's sound server listens, as the session names it.
struct SoundServerPlace {
    // What the client library is told to connect to, outright.
    std::string address;
    // The socket on this machine's file system, whose coming and going can be watched; empty
    // for a list of servers or a network server, which can only be tried.
    std::filesystem::path socket;

    bool operator==(const SoundServerPlace&) const = default;
};

// The server named by PULSE_SERVER, or else the one in the runtime folder where a desktop
// keeps it; none where neither names a place to look.
std::optional<SoundServerPlace> soundServerPlace();

// Whether the player has a cookie for the sound server, or names one in PULSE_COOKIE.
bool soundServerCookieFound();

} // namespace zorvik::ui
