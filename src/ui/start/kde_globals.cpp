/*
 * Reports animations off only when the last AnimationDurationFactor found parses as exactly zero.
 */
#include "ui/start/kde_globals.h"

#include "ui/start/key_file.h"

#include <charconv>

namespace zorvik::ui {

bool animationsOffInKdeGlobals(std::istream& kdeglobals) {
    const auto values = keyFileValues(kdeglobals, "KDE", "AnimationDurationFactor");
    if (values.empty()) return false;
    const std::string& last = values.back();
    double factor = 1.0;
    const auto [end, error] = std::from_chars(last.data(), last.data() + last.size(), factor);
    // The number must fill the whole value: "0.0" switches animations off, "0x" does not.
    return error == std::errc() && end == last.data() + last.size() && factor == 0.0;
}

} // namespace zorvik::ui
