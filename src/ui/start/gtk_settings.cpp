#include "ui/start/gtk_settings.h"

#include "ui/start/key_file.h"

#include <optional>
#include <string_view>

namespace zorvik::ui {

namespace {
// GTK's key files spell booleans true, false, 1 or 0; anything else is no setting.
std::optional<bool> boolean(std::string_view value) {
    if (value == "true" || value == "1") return true;
    if (value == "false" || value == "0") return false;
    return std::nullopt;
}
} // namespace

bool animationsOffInGtkSettings(std::istream& settings) {
    std::optional<bool> enabled;
    for (const std::string& value : keyFileValues(settings, "Settings", "gtk-enable-animations"))
        if (auto b = boolean(value)) enabled = b;
    return enabled == false;
}

} // namespace zorvik::ui
