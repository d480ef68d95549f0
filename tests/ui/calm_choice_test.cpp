// How the calm display is chosen: the command line, and the desktop's own "no animations"
// setting in the GTK settings files.

#include "ui/start/command_line.h"
#include "ui/start/animation_setting.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace zorvik::test {

namespace {
using Action = ui::CommandLine::Action;

ui::CommandLine read(std::vector<const char*> args) {
    args.insert(args.begin(), "zorvik");
    return ui::readCommandLine(int(args.size()), args.data());
}
} // namespace

TEST(CommandLine, KnownOptionsAreTakenAndAnythingElseIsRefusedByName) {
    struct Case {
        std::vector<const char*> args;
        Action action;
        bool calm;
        const char* refusal;
    };
    // clang-format off
    const Case cases[] = {
        {{},                     Action::Play,     false, ""},
        {{"--calm"},             Action::Play,     true,  ""},
        {{"--calm", "--calm"},   Action::Play,     true,  ""},
        {{"--help"},             Action::ShowHelp, false, ""},
        {{"-h"},                 Action::ShowHelp, false, ""},
        {{"--bogus", "--help"},  Action::Refuse,   false, "unknown option '--bogus'"},
        {{"--calm", "-x"},       Action::Refuse,   true,  "unknown option '-x'"},
        {{"--CALM"},             Action::Refuse,   false, "unknown option '--CALM'"},
        {{"--calm=yes"},         Action::Refuse,   false, "unknown option '--calm=yes'"},
        {{"level2"},             Action::Refuse,   false, "unexpected argument 'level2'"},
        {{""},                   Action::Refuse,   false, "unexpected argument ''"},
    };
    // clang-format on
    for (const Case& c : cases) {
        const ui::CommandLine line = read(c.args);
        SCOPED_TRACE(c.refusal);
        EXPECT_EQ(line.action, c.action);
        if (c.action == Action::Refuse)
            EXPECT_EQ(line.refusal, c.refusal);
        else
            EXPECT_EQ(line.calm, c.calm);
    }
}

TEST(CommandLine, TheHelpNamesEveryOption) {
    const std::string usage = ui::kUsage;
    for (const char* option : {"--calm", "--help", "-h", "gtk-enable-animations"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
}

TEST(DesktopMotion, GtkSettingsSwitchAnimationsOffOnlyInTheirSettingsGroup) {
    struct Case {
        const char* text;
        bool off;
    };
    // clang-format off
    const Case cases[] = {
        {"[Settings]\ngtk-enable-animations=false\n",                        true},
        {"[Settings]\ngtk-enable-animations = 0\r\n",                        true},
        {"[Settings]\ngtk-theme-name=Adwaita\n  gtk-enable-animations=false", true},
        {"[Settings]\ngtk-enable-animations=true\n",                         false},
        {"[Settings]\ngtk-enable-animations=1\n",                            false},
        {"[Settings]\ngtk-enable-animations=false\ngtk-enable-animations=true\n", false},
        {"[Settings]\ngtk-enable-animations=true\ngtk-enable-animations=false\n", true},
        {"[Settings]\ngtk-enable-animations=false\ngtk-enable-animations=maybe\n", true},
        {"[Settings]\n#gtk-enable-animations=false\n",                       false},
        {"[Other]\ngtk-enable-animations=false\n",                           false},
        {"gtk-enable-animations=false\n",                                    false},
        {"[Settings]\ngtk-enable-animations=FALSE\n",                        false},
        {"[Settings]\ngtk-enable-animations-extra=false\n",                  false},
        {"[Settings]\ngtk-enable-animations\n",                              false},
        {"",                                                                 false},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::istringstream text(c.text);
        EXPECT_EQ(ui::animationsOffInGtkSettings(text), c.off);
    }
}

TEST(DesktopMotion, EitherGtkVersionsSettingsFileCounts) {
    std::string folder = (std::filesystem::temp_directory_path() / "zorvik-motion-XXXXXX").string();
    ASSERT_NE(::mkdtemp(folder.data()), nullptr);
    const std::filesystem::path home = std::filesystem::path(folder) / "config";
    EXPECT_FALSE(ui::animationsOffIn(home)) << "no configuration folder at all";
    auto write = [&](const char* toolkit, const char* text) {
        std::filesystem::create_directories(home / toolkit);
        std::ofstream(home / toolkit / "settings.ini") << text;
    };
    write("gtk-3.0", "[Settings]\ngtk-enable-animations=true\n");
    EXPECT_FALSE(ui::animationsOffIn(home));
    write("gtk-4.0", "[Settings]\ngtk-enable-animations=false\n");
    EXPECT_TRUE(ui::animationsOffIn(home));
    std::filesystem::remove(home / "gtk-4.0" / "settings.ini");
    write("gtk-3.0", "[Settings]\ngtk-enable-animations=0\n");
    EXPECT_TRUE(ui::animationsOffIn(home));
    std::filesystem::remove_all(folder);
}

} // namespace zorvik::test
