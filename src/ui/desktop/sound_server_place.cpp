/*
 * Works out from environment variables and files where the sound server should listen and whether
 * a cookie exists; it connects to nothing, so a place returned may have no server behind it.
 */
#include "ui/desktop/sound_server_place.h"

#include "ui/desktop/config_home.h"
#include "ui/desktop/environment.h"

namespace zorvik::ui {

std::optional<SoundServerPlace> soundServerPlace() {
    if (const char* server = environmentValue("PULSE_SERVER")) {
        SoundServerPlace place{.address = server, .socket = {}};
        // One server on this machine's file system has a socket; a list has spaces.
        const std::string& named = place.address;
        if (named.find(' ') == std::string::npos) {
            // unix:/tmp/p gives the socket /tmp/p, as does the bare path; tcp:host matches neither
            // and leaves it empty.
            if (named.starts_with("unix:"))
                place.socket = named.substr(5);
            else if (named.starts_with('/'))
                place.socket = named;
        }
        return place;
    }
    const char* runtime = environmentValue("XDG_RUNTIME_DIR");
    if (!runtime) return std::nullopt;
    const std::filesystem::path socket = std::filesystem::path(runtime) / "pulse" / "native";
    return SoundServerPlace{.address = "unix:" + socket.string(), .socket = socket};
}

bool soundServerCookieFound() {
    if (environmentValue("PULSE_COOKIE")) return true;
    // With an error code, exists() reports a failed check as false instead of throwing, so an
    // unreadable folder counts as no cookie.
    std::error_code error;
    const std::optional<std::filesystem::path> config = configHome();
    if (config && std::filesystem::exists(*config / "pulse" / "cookie", error)) return true;
    const char* home = environmentValue("HOME");
    return home && std::filesystem::exists(std::filesystem::path(home) / ".pulse-cookie", error);
}

} // namespace zorvik::ui
