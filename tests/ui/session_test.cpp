// What the game reads of the session before anything starts: the display, the session bus,
// the sound server's place and cookie, the configuration folder, and what it sets for itself.
// Each case sets the variables it names (or unsets them) and puts them back afterwards.

#include "ui/desktop/config_home.h"
#include "ui/desktop/display_session.h"
#include "ui/desktop/session_bus.h"
#include "ui/desktop/session_setup.h"
#include "ui/desktop/sound_server_place.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zorvik::test {

namespace {
using Variables = std::vector<std::pair<std::string, std::optional<std::string>>>;

// The variables as a case sets them (nothing: unset), and as they were again afterwards.
class Environment {
public:
    // Each old value is read before the new one is put in place, so the destructor can bring back
    // the state from before the case. An entry without a value unsets its variable, which keeps
    // the tester's own session from reaching the code under test.
    explicit Environment(const Variables& variables) {
        for (const auto& [name, value] : variables) {
            const char* was = std::getenv(name.c_str());
            // Only the first value seen is kept: were a name listed twice, the second pass would
            // otherwise remember the case's own value as the one to restore.
            if (!kept_.contains(name))
                kept_[name] = was ? std::optional<std::string>(was) : std::nullopt;
            put(name, value);
        }
    }
    // A copy would restore the same variables a second time, possibly over the values of a later
    // case.
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;
    ~Environment() {
        for (const auto& [name, value] : kept_) put(name, value);
    }

private:
    // Nothing and an empty string stay apart here: the first removes the variable, the second sets
    // it to "". The cases need both.
    static void put(const std::string& name, const std::optional<std::string>& value) {
        if (value)
            setenv(name.c_str(), value->c_str(), 1);
        else
            unsetenv(name.c_str());
    }
    // Values from before the case, by name; nullopt means the variable was unset and is to be
    // unset again.
    std::map<std::string, std::optional<std::string>> kept_;
};

// Copies the text at once, because the pointer from getenv may not outlive a later change to the
// environment.
std::optional<std::string> variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

// A folder of the test's own, removed at the end.
class Folder {
public:
    // The process id keeps test programs running side by side apart, and the counter keeps apart
    // the folders of one process, such as the two a single case holds.
    Folder()
        : path_(std::filesystem::temp_directory_path() /
                ("zorvik-session-" + std::to_string(::getpid()) + "-" + std::to_string(next_++))) {
        std::filesystem::create_directories(path_);
    }
    // The overload with an error code does not throw when removal fails; an exception leaving a
    // destructor would end the test program.
    ~Folder() {
        std::error_code error;
        std::filesystem::remove_all(path_, error);
    }
    const std::filesystem::path& path() const { return path_; }
    // The parent folders come first, since opening a stream creates a file but no folders. The
    // path must be relative: joined to an absolute one, the folder's own path would be dropped.
    void touch(const std::filesystem::path& relative) const {
        std::filesystem::create_directories((path_ / relative).parent_path());
        std::ofstream(path_ / relative) << "x";
    }

private:
    static inline int next_ = 0;
    std::filesystem::path path_;
};
} // namespace

TEST(Session, TheDisplayIsReadFromThePlatformAndBothDisplays) {
    const std::optional<std::string> none;
    struct Case {
        std::optional<std::string> platform, x11, wayland;
        bool named, onlyX11;
    };
    // A platform that isn't empty decides before the displays do: "xcb" gives onlyX11 even beside
    // "wayland-0". An empty one leaves it to them, so "" with ":1" is named and X11 only. With
    // nothing set, onlyX11 is still expected, though named is false.
    const Case cases[] = {
        {none, none, none, false, true},
        {none, "", "", false, true}, // empty counts as unset
        {none, ":0", none, true, true},
        {none, none, "wayland-0", true, false},
        {none, ":0", "wayland-0", true, false}, // Qt may take Wayland
        {"offscreen", none, none, true, false}, // a platform that needs no display
        {"xcb", none, "wayland-0", true, true},
        {"wayland", ":0", none, true, false},
        {"", ":1", none, true, true},
    };
    for (const Case& c : cases) {
        // Holds until the end of this pass, so the session has to be read inside the loop body;
        // the next row starts from the restored variables.
        const Environment set(
            {{"QT_QPA_PLATFORM", c.platform}, {"DISPLAY", c.x11}, {"WAYLAND_DISPLAY", c.wayland}});
        const ui::DisplaySession display = ui::displaySession();
        const std::string name =
            c.platform.value_or("-") + " " + c.x11.value_or("-") + " " + c.wayland.value_or("-");
        EXPECT_EQ(display.named, c.named) << name;
        EXPECT_EQ(display.onlyX11, c.onlyX11) << name;
        // The X11 display is reported even where Wayland is chosen: "wayland" with ":0" still
        // expects ":0", and an unset DISPLAY reads as "".
        EXPECT_EQ(display.x11Display, c.x11.value_or("")) << name;
    }
}

TEST(Session, TheConfigurationFolderAndTheSessionBus) {
    const std::optional<std::string> none;
    struct ConfigCase {
        std::optional<std::string> xdg, home;
        std::optional<std::filesystem::path> expected;
    };
    const ConfigCase configs[] = {
        {"/x/config", "/home/p", "/x/config"},
        {none, "/home/p", "/home/p/.config"},
        {"", "/home/p", "/home/p/.config"},
        {none, none, std::nullopt}, // never a folder relative to wherever the game started
        {none, "", std::nullopt},
    };
    for (const ConfigCase& c : configs) {
        const Environment set({{"XDG_CONFIG_HOME", c.xdg}, {"HOME", c.home}});
        EXPECT_EQ(ui::configHome(), c.expected)
            << c.xdg.value_or("-") << " " << c.home.value_or("-");
    }

    // The placeholder address counts as no bus, so the answer stays false after
    // prepareSessionEnvironment has put it there.
    const std::pair<std::optional<std::string>, bool> buses[] = {
        {none, false},
        {"", false},
        {ui::kNoSessionBus, false},
        {"unix:path=/run/user/1000/bus", true},
    };
    for (const auto& [address, named] : buses) {
        const Environment set({{"DBUS_SESSION_BUS_ADDRESS", address}});
        EXPECT_EQ(ui::sessionBusNamed(), named) << address.value_or("-");
    }
}

TEST(Session, TheSoundServerIsNamedOrInTheRuntimeFolder) {
    const std::optional<std::string> none;
    struct Case {
        std::optional<std::string> server, runtime;
        std::optional<ui::SoundServerPlace> expected;
    };
    // The address is kept as it was given, while the socket is a bare path: "unix:/tmp/s/native"
    // gives "/tmp/s/native". A server that is named wins over the runtime folder, and an empty
    // name falls back to it.
    const Case cases[] = {
        {none, "/run/user/7",
         ui::SoundServerPlace{"unix:/run/user/7/pulse/native", "/run/user/7/pulse/native"}},
        {"unix:/tmp/s/native", "/run/user/7",
         ui::SoundServerPlace{"unix:/tmp/s/native", "/tmp/s/native"}},
        {"/tmp/s/native", none, ui::SoundServerPlace{"/tmp/s/native", "/tmp/s/native"}},
        // Only tried, never watched: a network server and a list of servers.
        {"tcp:sound.example:4713", none, ui::SoundServerPlace{"tcp:sound.example:4713", {}}},
        {"unix:/a/native /b/native", none, ui::SoundServerPlace{"unix:/a/native /b/native", {}}},
        {"", "/run/user/7",
         ui::SoundServerPlace{"unix:/run/user/7/pulse/native", "/run/user/7/pulse/native"}},
        {none, none, std::nullopt},
        {"", "", std::nullopt},
    };
    for (const Case& c : cases) {
        const Environment set({{"PULSE_SERVER", c.server}, {"XDG_RUNTIME_DIR", c.runtime}});
        const std::optional<ui::SoundServerPlace> place = ui::soundServerPlace();
        const std::string name = c.server.value_or("-") + " " + c.runtime.value_or("-");
        // Fatal, because the comparisons below read through both optionals; past this line they
        // are both filled or both empty.
        ASSERT_EQ(place.has_value(), c.expected.has_value()) << name;
        if (!place) continue;
        EXPECT_EQ(place->address, c.expected->address) << name;
        EXPECT_EQ(place->socket, c.expected->socket) << name;
    }
}

// The two variables the game sets for itself, and only where the session leaves them unset.
TEST(Session, TheGameSetsOnlyWhatTheSessionLeavesOut) {
    const std::optional<std::string> none;
    enum class Cookie { None, InConfig, InHome, Named };
    struct Case {
        Cookie cookie;
        bool xdgConfig; // XDG_CONFIG_HOME set, else ~/.config
        std::optional<std::string> bus;
        // For these, nullopt means the variable must still be unset after the preparation.
        std::optional<std::string> expectedCookie, expectedBus;
    };
    const std::string bus = "unix:path=/run/user/1000/bus";
    // A cookie file in either place leaves PULSE_COOKIE unset, and a value already there is kept.
    // An empty bus address is replaced just as an unset one is.
    const Case cases[] = {
        {Cookie::None, true, none, "/dev/zero", ui::kNoSessionBus},
        {Cookie::None, false, "", "/dev/zero", ui::kNoSessionBus},
        {Cookie::InConfig, true, bus, none, bus},
        {Cookie::InConfig, false, bus, none, bus},
        {Cookie::InHome, true, ui::kNoSessionBus, none, ui::kNoSessionBus},
        {Cookie::Named, true, none, "/my/cookie", ui::kNoSessionBus},
    };
    for (const Case& c : cases) {
        // New folders for each row, so no cookie file is left from the row before. Declared ahead
        // of the variables, they are removed only after those are restored.
        const Folder h;
        const Folder x;
        const std::filesystem::path configFolder = c.xdgConfig ? x.path() : h.path() / ".config";
        if (c.cookie == Cookie::InConfig)
            (c.xdgConfig ? x : h).touch(c.xdgConfig ? "pulse/cookie" : ".config/pulse/cookie");
        if (c.cookie == Cookie::InHome) h.touch(".pulse-cookie");
        // The cookie and bus variables are listed even when the row leaves them unset, so that
        // what the preparation writes into them is undone too.
        const Environment set({
            {"HOME", h.path().string()},
            {"XDG_CONFIG_HOME", c.xdgConfig ? std::optional<std::string>(x.path().string()) : none},
            {"PULSE_COOKIE",
             c.cookie == Cookie::Named ? std::optional<std::string>("/my/cookie") : none},
            {"DBUS_SESSION_BUS_ADDRESS", c.bus},
        });
        // Checked before the preparation runs: with another configuration folder, a cookie outside
        // the test's own could decide the result.
        ASSERT_EQ(ui::configHome(), configFolder);
        ui::prepareSessionEnvironment();
        const std::string name = std::to_string(int(c.cookie)) + (c.xdgConfig ? " xdg" : " home");
        EXPECT_EQ(variable("PULSE_COOKIE"), c.expectedCookie) << name;
        EXPECT_EQ(variable("DBUS_SESSION_BUS_ADDRESS"), c.expectedBus) << name;
    }
}

} // namespace zorvik::test
