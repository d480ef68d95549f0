#pragma once

#include <istream>

namespace zorvik::ui {

// Whether KDE's kdeglobals file (under the XDG configuration folder) switches animations off:
// AnimationDurationFactor set to 0 in its [KDE] group, which Plasma's settings write for
// "instant" animations. As KDE reads it, the last setting wins and a value that is no number
// counts as the default, animations on.
bool animationsOffInKdeGlobals(std::istream& kdeglobals);

} // namespace zorvik::ui
