#include "ui/start/settings_files.h"

#include "ui/start/dconf_database.h"
#include "ui/start/gtk_settings.h"
#include "ui/start/kde_globals.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>

namespace zorvik::ui {

namespace {
bool gtkSettings(const std::string& text) {
    std::istringstream stream(text);
    return animationsOffInGtkSettings(stream);
}
bool kdeGlobals(const std::string& text) {
    std::istringstream stream(text);
    return animationsOffInKdeGlobals(stream);
}
bool dconfDatabase(const std::string& text) {
    return animationsOffInDconf(text);
}

struct SettingsFile {
    const char* path; // under the configuration folder
    bool (*animationsOff)(const std::string& contents);
};
constexpr SettingsFile kSettingsFiles[] = {
    {"gtk-3.0/settings.ini", gtkSettings},
    {"gtk-4.0/settings.ini", gtkSettings},
    {"kdeglobals", kdeGlobals},
    {"dconf/user", dconfDatabase},
};

// A file opened for reading without waiting, closed when it goes.
class OpenFile {
public:
    explicit OpenFile(const std::filesystem::path& path)
        : fd_(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (fd_ >= 0) ::close(fd_);
    }
    int fd() const { return fd_; }

private:
    int fd_;
};

// The whole of a regular file no larger than kLargestSettingsFile; none for anything else.
// Opening never waits (a FIFO with no writer), and what is opened is checked, not its name, so
// a FIFO, a device or a folder in a settings file's place, or linked there, is never read.
std::optional<std::string> contents(const std::filesystem::path& path) {
    const OpenFile file(path);
    struct stat status {};
    if (file.fd() < 0 || ::fstat(file.fd(), &status) != 0 || !S_ISREG(status.st_mode) ||
        std::uintmax_t(status.st_size) > kLargestSettingsFile)
        return std::nullopt;
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(file.fd(), buffer, sizeof buffer);
        if (got == 0) return text;
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::nullopt;
        text.append(buffer, std::size_t(got));
        // A file that grows while it is read, or a kernel file whose size says nothing.
        if (text.size() > kLargestSettingsFile) return std::nullopt;
    }
}
} // namespace

bool filesAskForNoAnimations(const std::filesystem::path& configHome) {
    return std::any_of(std::begin(kSettingsFiles), std::end(kSettingsFiles),
                       [&](const SettingsFile& f) {
                           const auto text = contents(configHome / f.path);
                           return text && f.animationsOff(*text);
                       });
}

std::vector<std::filesystem::path> settingsPathsToWatch(const std::filesystem::path& configHome) {
    std::vector<std::filesystem::path> paths;
    auto add = [&](const std::filesystem::path& p) {
        if (std::find(paths.begin(), paths.end(), p) == paths.end()) paths.push_back(p);
    };
    const std::filesystem::path lowest = configHome.parent_path();
    std::error_code error;
    for (const SettingsFile& f : kSettingsFiles) {
        const std::filesystem::path file = configHome / f.path;
        if (std::filesystem::exists(file, error)) add(file);
        std::filesystem::path folder = file.parent_path();
        while (folder != lowest && folder.has_relative_path() &&
               !std::filesystem::is_directory(folder, error))
            folder = folder.parent_path();
        if (std::filesystem::is_directory(folder, error)) add(folder);
    }
    return paths;
}

} // namespace zorvik::ui
