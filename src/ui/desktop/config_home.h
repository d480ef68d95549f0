#pragma once

#include <filesystem>
#include <optional>

namespace zorvik::ui {

// The player's XDG configuration folder, where the desktop's settings files and the sound
// server's cookie lie: $XDG_CONFIG_HOME, else ~/.config; none without either.
std::optional<std::filesystem::path> configHome();

} // namespace zorvik::ui
