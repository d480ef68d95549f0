#pragma once

#include <istream>

namespace zorvik::ui {

// Whether one GTK settings file (gtk-3.0/settings.ini or gtk-4.0/settings.ini under the XDG
// configuration folder, where desktops and their settings tools write it) switches animations
// off: gtk-enable-animations set to false or 0 in its [Settings] group, the last setting that
// GTK can read winning, as GTK reads it.
bool animationsOffInGtkSettings(std::istream& settings);

} // namespace zorvik::ui
