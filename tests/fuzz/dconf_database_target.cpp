// libFuzzer entry point for dconf's database reader: every input is a whole dconf/user file.
// The sanitizers see any read outside it; the answers must also hang together.

#include "reader_check.h"
#include "ui/start/dconf_database.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {
constexpr std::string_view kEnableAnimations = "/org/gnome/desktop/interface/enable-animations";
// Other lookups walk other paths through the table: another bucket, a short chain of
// parents, the root's own name, and no name at all.
constexpr std::string_view kOtherKeys[] = {
    "/org/gnome/desktop/a11y/interface/high-contrast",
    "/a",
    "/",
    "",
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using zorvik::fuzz::require;
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    const auto enabled = zorvik::ui::dconfBoolean(file, kEnableAnimations);
    require(zorvik::ui::dconfBoolean(file, kEnableAnimations) == enabled,
            "the same bytes give the same answer");
    require(zorvik::ui::animationsOffInDconf(file) == (enabled == false),
            "animations are off exactly when enable-animations is false");
    if (!file.starts_with("GVariant"))
        require(!enabled, "bytes without the little-endian signature hold no setting");
    for (std::string_view key : kOtherKeys) zorvik::ui::dconfBoolean(file, key);
    return 0;
}
