// libFuzzer entry point for the reader of GTK's settings.ini: every input is a whole file.
// Whatever comes before it, a [Settings] group at the end has the last word, as GTK reads it,
// and another group at the end has none.

#include "reader_check.h"
#include "ui/start/gtk_settings.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

namespace {
bool animationsOff(const std::string& text) {
    std::istringstream stream(text);
    return zorvik::ui::animationsOffInGtkSettings(stream);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using zorvik::fuzz::require;
    const std::string text(reinterpret_cast<const char*>(data), size);
    require(animationsOff(text + "\n[Other]\ngtk-enable-animations=false\n") == animationsOff(text),
            "a setting in another group changes nothing");
    require(animationsOff(text + "\n[Settings]\ngtk-enable-animations=false\n"),
            "a last setting of false switches animations off");
    require(!animationsOff(text + "\n[Settings]\ngtk-enable-animations=true\n"),
            "a last setting of true leaves animations on");
    return 0;
}
