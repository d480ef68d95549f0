// libFuzzer entry point for the kdeglobals reader: every input is a whole kdeglobals file.
// Whatever comes before it, a [KDE] group at the end has the last word, as KDE reads one file,
// and another group at the end has none.

#include "reader_check.h"
#include "ui/start/kde_globals.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

namespace {
bool animationsOff(const std::string& text) {
    std::istringstream stream(text);
    return zorvik::ui::animationsOffInKdeGlobals(stream);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using zorvik::fuzz::require;
    const std::string text(reinterpret_cast<const char*>(data), size);
    require(animationsOff(text + "\n[Other]\nAnimationDurationFactor=0\n") == animationsOff(text),
            "a setting in another group changes nothing");
    require(animationsOff(text + "\n[KDE]\nAnimationDurationFactor=0\n"),
            "a last factor of 0 switches animations off");
    require(!animationsOff(text + "\n[KDE]\nAnimationDurationFactor=1\n"),
            "a last factor of 1 leaves animations on");
    return 0;
}
