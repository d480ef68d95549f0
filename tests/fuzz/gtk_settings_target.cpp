// libFuzzer entry point for the reader of GTK's settings.ini: every input is a whole file.
// Whatever comes before it, a [Settings] group at the end has the last word, as GTK reads it,
// and another group at the end has none.

#include "key_file_checks.h"
#include "ui/start/gtk_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zorvik::fuzz::checkKeyFile({&zorvik::ui::animationsOffInGtkSettings, "[Settings]",
                                "gtk-enable-animations=false", "gtk-enable-animations=true"},
                               data, size);
    return 0;
}
