/*
 * Looks up the configuration folder in the environment; an empty variable counts as unset, so the
 * next is tried.
 */
#include "ui/desktop/config_home.h"

#include "ui/desktop/environment.h"

namespace zorvik::ui {

std::optional<std::filesystem::path> configHome() {
    if (const char* config = environmentValue("XDG_CONFIG_HOME")) return config;
    if (const char* home = environmentValue("HOME")) return std::filesystem::path(home) / ".config";
    return std::nullopt;
}

} // namespace zorvik::ui
