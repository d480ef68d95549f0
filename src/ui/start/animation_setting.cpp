/*
 * Reads GTK's settings files line by line to learn whether animations are switched off. The folder
 * comes from the environment, each toolkit version's file is tried in it, and one file saying so
 * is enough. Whatever is missing or cannot be understood counts as no request.
 */
#include "ui/start/animation_setting.h"

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

namespace zorvik::ui {

namespace {
// Also drops the carriage return that getline leaves on files with CRLF line ends. The result is a
// view into `s` and lives no longer than its text.
std::string_view trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

// GTK's key files spell booleans true, false, 1 or 0; anything else is no setting.
std::optional<bool> boolean(std::string_view value) {
    if (value == "true" || value == "1") return true;
    if (value == "false" || value == "0") return false;
    return std::nullopt;
}

std::optional<std::filesystem::path> configHome() {
    // A variable that is set but empty counts as unset, so the next choice is tried.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) return xdg;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".config";
    return std::nullopt;
}
} // namespace

bool animationsOffInGtkSettings(std::istream& settings) {
    bool inSettings = false;
    std::optional<bool> enabled;
    for (std::string raw; std::getline(settings, raw);) {
        const std::string_view line = trimmed(raw);
        if (line.empty() || line.front() == '#') continue;
        if (line.front() == '[') {
            // Any other group header ends the group; a later [Settings] header opens it again.
            inSettings = line == "[Settings]";
            continue;
        }
        const auto equals = line.find('=');
        if (!inSettings || equals == std::string_view::npos) continue;
        if (trimmed(line.substr(0, equals)) != "gtk-enable-animations") continue;
        // An unreadable value leaves the earlier one standing: "0" followed by "maybe" still means
        // off.
        if (auto value = boolean(trimmed(line.substr(equals + 1)))) enabled = value;
    }
    // An empty optional does not equal false, so a file without the setting does not ask for
    // anything.
    return enabled == false;
}

bool animationsOffIn(const std::filesystem::path& configHome) {
    for (const char* toolkit : {"gtk-3.0", "gtk-4.0"}) {
        std::ifstream file(configHome / toolkit / "settings.ini");
        if (file && animationsOffInGtkSettings(file)) return true;
    }
    return false;
}

bool desktopAsksForNoAnimations() {
    const auto home = configHome();
    return home && animationsOffIn(*home);
}

} // namespace zorvik::ui
