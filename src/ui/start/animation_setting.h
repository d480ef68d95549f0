#pragma once

#include <filesystem>
#include <istream>

namespace zorvik::ui {

// Whether the desktop asks applications for no animations, as far as it can be read from plain
// files without asking another program: the user's GTK settings (gtk-3.0/settings.ini and
// gtk-4.0/settings.ini under the XDG configuration folder), where desktops and their settings
// tools write gtk-enable-animations. A setting kept only in a binary database or in a running
// settings daemon is not seen.
bool desktopAsksForNoAnimations();

// The same, from a given configuration folder (what $XDG_CONFIG_HOME names).
bool animationsOffIn(const std::filesystem::path& configHome);

// Whether one GTK settings file switches animations off: gtk-enable-animations set to false or
// 0 in its [Settings] group, the last setting winning, as GTK reads it.
bool animationsOffInGtkSettings(std::istream& settings);

} // namespace zorvik::ui
