// How the calm display is chosen: the command line, and the desktop's own "no animations"
// setting in its settings files (GTK's settings.ini, KDE's kdeglobals, GNOME's dconf database).

#include "ui/start/command_line.h"
#include "ui/start/gtk_settings.h"
#include "ui/start/kde_globals.h"
#include "ui/start/settings_files.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace zorvik::test {

namespace {
using Action = ui::CommandLine::Action;

// Puts the program's name in front, as main gets it, so the options begin at index 1. The vector
// is taken by value so that this leaves the case's own list alone. No null pointer follows the
// last argument: the count alone marks the end.
ui::CommandLine read(std::vector<const char*> args) {
    args.insert(args.begin(), "zorvik");
    return ui::readCommandLine(int(args.size()), args.data());
}
} // namespace

// Options are matched whole and by case, so "--CALM" and "--calm=yes" are unknown. An unknown one
// is refused even with "--help" after it. A word with a leading dash is called an option and
// anything else an argument, the empty word included.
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
        // A refused line is judged by its message alone; the calm column counts for the lines that
        // are accepted.
        if (c.action == Action::Refuse)
            EXPECT_EQ(line.refusal, c.refusal);
        else
            EXPECT_EQ(line.calm, c.calm);
    }
}

// Besides the program's own options, the help must name the desktop settings that switch the calm
// display on, spelled as the desktops spell them.
TEST(CommandLine, TheHelpNamesEveryOption) {
    const std::string usage = ui::kUsage;
    for (const char* option : {"--calm", "--help", "-h", "gtk-enable-animations",
                               "AnimationDurationFactor", "enable-animations", "reduced-motion"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
}

// Spaces around the key and the value, a "\r" at the line's end and a missing last newline are all
// put up with. The last value that can be read wins: false then true leaves animations on, while
// false then "maybe" leaves them off, as "maybe" is passed over. "FALSE" in capitals does not
// count as false.
TEST(ReducedMotion, GtkSettingsSwitchAnimationsOffOnlyInTheirSettingsGroup) {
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
        // The reader takes a stream, so these cases need no file on disk.
        std::istringstream text(c.text);
        EXPECT_EQ(ui::animationsOffInGtkSettings(text), c.off);
    }
}

// The value must be a whole number text equal to zero: "0.0" counts, "0x" and an empty value do
// not. The last entry wins even if it is unreadable, so 0 followed by "bad" leaves animations on,
// unlike in GTK's file. A group that comes twice is read as one, and its name must match exactly,
// by case too.
TEST(ReducedMotion, KdeGlobalsSwitchAnimationsOffWithAFactorOfZeroInTheKdeGroup) {
    struct Case {
        const char* text;
        bool off;
    };
    // clang-format off
    const Case cases[] = {
        {"[KDE]\nAnimationDurationFactor=0\n",                                 true},
        {"[KDE]\nAnimationDurationFactor=0.0\n",                               true},
        {"[KDE]\nAnimationDurationFactor = 0\r\n",                             true},
        {"[General]\nColorScheme=Breeze\n\n[KDE]\nLookAndFeelPackage=x\nAnimationDurationFactor=0\n", true},
        {"[KDE]\nAnimationDurationFactor=0.125\n",                             false},
        {"[KDE]\nAnimationDurationFactor=1\n",                                 false},
        {"[KDE]\nAnimationDurationFactor=\n",                                  false},
        {"[KDE]\nAnimationDurationFactor=none\n",                              false},
        {"[KDE]\nAnimationDurationFactor=0x\n",                                false},
        {"[KDE]\nAnimationDurationFactor=0\nAnimationDurationFactor=0.5\n",    false},
        {"[KDE]\nAnimationDurationFactor=0.5\n[KDE]\nAnimationDurationFactor=0\n", true},
        {"[KDE]\nAnimationDurationFactor=0\nAnimationDurationFactor=bad\n",    false},
        {"[KDE]\n# AnimationDurationFactor=0\n",                               false},
        {"[General]\nAnimationDurationFactor=0\n",                             false},
        {"[KDE Extra]\nAnimationDurationFactor=0\n",                           false},
        {"[kde]\nAnimationDurationFactor=0\n",                                 false},
        {"AnimationDurationFactor=0\n",                                        false},
        {"[KDE]\nAnimationDurationFactorX=0\n",                                false},
        {"",                                                                   false},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::istringstream text(c.text);
        EXPECT_EQ(ui::animationsOffInKdeGlobals(text), c.off);
    }
}

namespace {
// A scratch configuration folder, removed at the end of the test.
class ConfigFolder {
public:
    // Makes the scratch folder but not the configuration folder inside it, so a test can begin
    // with that one missing.
    ConfigFolder() {
        std::string folder =
            (std::filesystem::temp_directory_path() / "zorvik-motion-XXXXXX").string();
        // mkdtemp writes the name it chose over the six X's, so it needs the string's own writable
        // buffer, and `folder` holds the real path only after the call.
        if (!::mkdtemp(folder.data())) throw std::runtime_error("no scratch folder");
        scratch_ = folder;
    }
    // Removes the whole tree. Symbolic links are removed as links and not followed, which matters
    // for the ones that point to devices.
    ~ConfigFolder() { std::filesystem::remove_all(scratch_); }
    std::filesystem::path home() const { return scratch_ / "config"; }
    // Creates the folders on the way and replaces a file that is already there. The stream is a
    // temporary, closed at the end of its statement, so the text is on disk when write returns.
    // Binary mode keeps the bytes of a dconf database as they are.
    void write(const std::filesystem::path& file, const std::string& text) const {
        std::filesystem::create_directories((home() / file).parent_path());
        std::ofstream(home() / file, std::ios::binary) << text;
    }
    void remove(const std::filesystem::path& file) const { std::filesystem::remove(home() / file); }

private:
    std::filesystem::path scratch_;
};

// A whole dconf database as bytes, zeros included, which is why it goes through a stream and a
// std::string and not through a C string.
std::string dconfFixture(const char* name) {
    std::ifstream file(std::filesystem::path(ZORVIK_UI_TEST_DATA) / "dconf" / name,
                       std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}
} // namespace

TEST(ReducedMotion, AnyOneSettingsFileOfAnyDesktopCounts) {
    const ConfigFolder config;
    EXPECT_FALSE(ui::filesAskForNoAnimations(config.home())) << "no configuration folder at all";
    // One file of each desktop, all present and all with animations on: having the files must not
    // be enough, the setting itself has to ask.
    config.write("gtk-3.0/settings.ini", "[Settings]\ngtk-enable-animations=true\n");
    config.write("kdeglobals", "[KDE]\nAnimationDurationFactor=1\n");
    config.write("dconf/user", dconfFixture("animations_on.db"));
    EXPECT_FALSE(ui::filesAskForNoAnimations(config.home()));
    struct Case {
        const char* file;
        std::string text;
    };
    const Case asking[] = {
        {"gtk-4.0/settings.ini", "[Settings]\ngtk-enable-animations=false\n"},
        {"gtk-3.0/settings.ini", "[Settings]\ngtk-enable-animations=0\n"},
        {"kdeglobals", "[KDE]\nAnimationDurationFactor=0\n"},
        {"dconf/user", dconfFixture("animations_off.db")},
    };
    for (const Case& c : asking) {
        SCOPED_TRACE(c.file);
        // A new folder for each case, so the file named is the only one there and the answer can
        // come from nowhere else.
        const ConfigFolder alone;
        alone.write(c.file, c.text);
        EXPECT_TRUE(ui::filesAskForNoAnimations(alone.home()));
    }
}

TEST(ReducedMotion, OnlyARegularFileOfASaneSizeIsReadAndNothingIsWaitedOn) {
    // A reader that waited on the FIFO would hang the suite: the alarm ends the run instead.
    ::alarm(60);
    // A text that does ask for no animations. Where a case below expects false for a file that
    // holds it, the cause is therefore the file's size and not what it says.
    const std::string asking = "[KDE]\nAnimationDurationFactor=0\n";
    using Make = std::function<void(const std::filesystem::path& kdeglobals)>;
    const auto linkTo = [](const char* target) -> Make {
        return [target](const auto& path) { std::filesystem::create_symlink(target, path); };
    };
    // The size is captured by value, as the parameter is gone by the time the returned function
    // runs; `asking` is captured by reference and outlives the cases.
    const auto asLarge = [&](std::uintmax_t size) -> Make {
        return [&asking, size](const auto& path) {
            std::ofstream(path, std::ios::binary) << asking;
            // Growing the file fills it with zero bytes after the text, so the setting still
            // stands at its start and must be found at the largest size allowed.
            std::filesystem::resize_file(path, size);
        };
    };
    struct Case {
        const char* what;
        Make make;
        bool off;
    };
    // Opening a FIFO to read normally waits for a writer, and the two devices never come to an
    // end, so each of these could hold up a careless reader. A link is no reason to refuse by
    // itself: one to a regular file is followed.
    const Case cases[] = {
        {"a link to a settings file",
         [&](const auto& path) {
             // The link's target is a relative name, which is looked up from the link's own
             // folder, so the real file has to stand beside it.
             std::ofstream(path.parent_path() / "kept-elsewhere", std::ios::binary) << asking;
             std::filesystem::create_symlink("kept-elsewhere", path);
         },
         true},
        {"a FIFO that no one writes",
         [](const auto& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }, false},
        {"a link to /dev/zero", linkTo("/dev/zero"), false},
        {"a link to /dev/urandom", linkTo("/dev/urandom"), false},
        {"a folder", [](const auto& path) { std::filesystem::create_directory(path); }, false},
        {"a file of the largest size", asLarge(ui::kLargestSettingsFile), true},
        {"a file a byte larger", asLarge(ui::kLargestSettingsFile + 1), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ConfigFolder config;
        // The cases create kdeglobals directly, not through write(), so its folder must exist
        // first.
        std::filesystem::create_directories(config.home());
        c.make(config.home() / "kdeglobals");
        EXPECT_EQ(ui::filesAskForNoAnimations(config.home()), c.off);
        // The files read after it are read all the same.
        config.write("dconf/user", dconfFixture("animations_off.db"));
        // This bears on the cases that were false: with the odd kdeglobals still in place, the
        // answer must now come from the dconf database.
        EXPECT_TRUE(ui::filesAskForNoAnimations(config.home()));
    }
    ::alarm(0);
}

TEST(ReducedMotion, TheWatchCoversEveryFileAndTheNearestFolderOfAMissingOne) {
    const ConfigFolder config;
    std::filesystem::create_directories(config.home());
    // The watched paths relative to the configuration folder, which itself comes out as ".". They
    // are sorted, so the order in which they are listed does not matter.
    auto watched = [&] {
        std::vector<std::string> names;
        for (const auto& p : ui::settingsPathsToWatch(config.home()))
            names.push_back(p.lexically_relative(config.home()).string());
        std::sort(names.begin(), names.end());
        return names;
    };
    // All the settings files are missing here and lead to the same nearest folder, yet it is
    // listed once.
    EXPECT_EQ(watched(), std::vector<std::string>{"."});
    config.write("kdeglobals", "");
    config.write("gtk-3.0/settings.ini", "");
    std::filesystem::create_directories(config.home() / "dconf");
    // An existing file is watched together with its folder. "dconf" is there because its database
    // is still missing, and "." also stands for gtk-4.0, which has no folder yet.
    EXPECT_EQ(watched(), (std::vector<std::string>{".", "dconf", "gtk-3.0", "gtk-3.0/settings.ini",
                                                   "kdeglobals"}));
    // With the configuration folder gone, its parent, the scratch folder, is the nearest one left,
    // and it too is listed a single time.
    std::filesystem::remove_all(config.home());
    EXPECT_EQ(ui::settingsPathsToWatch(config.home()),
              std::vector<std::filesystem::path>{config.home().parent_path()})
        << "a missing configuration folder is watched for from its parent";
}

} // namespace zorvik::test
