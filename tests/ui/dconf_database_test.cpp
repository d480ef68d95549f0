// GNOME's settings read from dconf's database file as GLib writes it. The databases in
// data/dconf were written by dconf's own daemon ("gsettings set" on a private session bus):
// animations_off and animations_on hold enable-animations among seven other settings,
// animations_unset holds only the others, animations_off_alone holds enable-animations alone.

#include "ui/start/dconf_database.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace zorvik::test {

namespace {
constexpr const char* kEnableAnimations = "/org/gnome/desktop/interface/enable-animations";

std::string database(const char* name) {
    std::ifstream file(std::filesystem::path(ZORVIK_UI_TEST_DATA) / "dconf" / name,
                       std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    if (bytes.str().empty()) ADD_FAILURE() << "missing test database " << name;
    return bytes.str();
}
} // namespace

TEST(DconfDatabase, FindsEachBooleanByItsWholePath) {
    struct Case {
        const char* file;
        const char* key;
        std::optional<bool> value;
    };
    // clang-format off
    const Case cases[] = {
        {"animations_off.db",       kEnableAnimations, false},
        {"animations_on.db",        kEnableAnimations, true},
        {"animations_unset.db",     kEnableAnimations, std::nullopt},
        {"animations_off_alone.db", kEnableAnimations, false},
        {"animations_off.db", "/org/gnome/desktop/a11y/interface/high-contrast", true},
        {"animations_off.db", "/org/gnome/desktop/peripherals/mouse/left-handed", true},
        // a string and a number are no booleans
        {"animations_off.db", "/org/gnome/desktop/interface/gtk-theme",   std::nullopt},
        {"animations_off.db", "/org/gnome/desktop/interface/cursor-size", std::nullopt},
        // only the whole path names the key: no folder, part, or same name elsewhere
        {"animations_off.db", "/org/gnome/desktop/interface/",                 std::nullopt},
        {"animations_off.db", "/org/gnome/desktop/interface/enable-animation", std::nullopt},
        {"animations_off.db", "/org/gnome/desktop/interface/enable-animationss", std::nullopt},
        {"animations_off.db", "org/gnome/desktop/interface/enable-animations", std::nullopt},
        {"animations_off.db", "/org/gnome/desktop/a11y/enable-animations",     std::nullopt},
        {"animations_off.db", "/enable-animations",                           std::nullopt},
        {"animations_off.db", "",                                             std::nullopt},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.key);
        EXPECT_EQ(ui::dconfBoolean(database(c.file), c.key), c.value);
    }
    EXPECT_TRUE(ui::animationsOffInDconf(database("animations_off.db")));
    EXPECT_FALSE(ui::animationsOffInDconf(database("animations_on.db")));
    EXPECT_FALSE(ui::animationsOffInDconf(database("animations_unset.db")));
}

TEST(DconfDatabase, DamagedFilesAreReadSafelyAndNeverInventASetting) {
    const std::string whole = database("animations_off.db");
    for (const std::string& bad : {std::string(), std::string("GVariant"), std::string("nonsense"),
                                   std::string("raVGtnai") + whole.substr(8)}) {
        EXPECT_EQ(ui::dconfBoolean(bad, kEnableAnimations), std::nullopt) << bad.size();
    }
    // Cut short anywhere, the file holds at most what it held whole.
    for (std::size_t size = 0; size < whole.size(); ++size)
        EXPECT_NE(ui::dconfBoolean(std::string_view(whole).substr(0, size), kEnableAnimations),
                  true)
            << "cut at " << size;
    // Any one byte spoilt: every offset is checked, which the sanitised build (asan preset)
    // sees; a spoilt signature is no database at all. (Elsewhere a spoilt offset may well
    // point at another setting's value: the file has no checksum.)
    for (std::size_t at = 0; at < whole.size(); ++at) {
        for (char spoilt : {'\0', '\x01', '\x7f', '\xff'}) {
            std::string damaged = whole;
            damaged[at] = spoilt;
            const auto value = ui::dconfBoolean(damaged, kEnableAnimations);
            if (at < 8 && damaged[at] != whole[at]) {
                EXPECT_EQ(value, std::nullopt) << "signature byte " << at;
            }
        }
    }
}

} // namespace zorvik::test
