#include "ui/start/settings_files.h"

#include "ui/start/dconf_database.h"
#include "ui/start/gtk_settings.h"
#include "ui/start/kde_globals.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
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

// Settings files are small; anything larger is no settings file and is not read whole.
constexpr std::size_t kLargestFile = 16 << 20;

std::optional<std::string> contents(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::string text;
    char buffer[4096];
    while (file.read(buffer, sizeof buffer) || file.gcount() > 0) {
        text.append(buffer, std::size_t(file.gcount()));
        if (text.size() > kLargestFile) return std::nullopt;
    }
    return text;
}
} // namespace

std::optional<std::filesystem::path> configHome() {
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) return xdg;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".config";
    return std::nullopt;
}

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
