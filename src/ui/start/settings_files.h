#pragma once

#include <cstddef>
#include <filesystem>
#include <vector>

namespace zorvik::ui {

// The desktop's settings files that can ask for no animations, all under the user's XDG
// configuration folder: GTK's settings.ini (gtk-3.0 and gtk-4.0), KDE's kdeglobals, and
// GNOME's GSettings in dconf's database. They are read directly; no settings program is asked.

// Settings files are small: a larger file is no settings file, and is not read.
constexpr std::size_t kLargestSettingsFile = 16 << 20;

// Whether any of the files under `configHome` asks for no animations. Only regular files (or
// links to them) of at most kLargestSettingsFile bytes are read; anything else in a file's
// place asks for nothing, and reading never waits on it.
bool filesAskForNoAnimations(const std::filesystem::path& configHome);

// The files and the folders that hold them, so that a watcher sees files that editors and
// settings tools replace rather than rewrite. A folder that is missing is stood in for by its
// nearest existing parent, down to the configuration folder's own parent.
std::vector<std::filesystem::path> settingsPathsToWatch(const std::filesystem::path& configHome);

} // namespace zorvik::ui
