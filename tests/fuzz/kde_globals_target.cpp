// libFuzzer entry point for the kdeglobals reader: every input is a whole kdeglobals file.
// Whatever comes before it, a [KDE] group at the end has the last word, as KDE reads one file,
// and another group at the end has none.

#include "key_file_checks.h"
#include "ui/start/kde_globals.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zorvik::fuzz::checkKeyFile({&zorvik::ui::animationsOffInKdeGlobals, "[KDE]",
                                "AnimationDurationFactor=0", "AnimationDurationFactor=1"},
                               data, size);
    return 0;
}
