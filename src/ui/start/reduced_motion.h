#pragma once

#include "ui/start/portal_settings.h"

#include <QFileSystemWatcher>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

namespace zorvik::ui {

// Whether the desktop asks for calm (reduced motion, no animations), from every source the
// game knows: the settings files under the XDG configuration folder (see settings_files.h)
// and, on a session bus, the desktop portal (see portal_settings.h). Any one source asking is
// enough. Both are followed while the game runs: the files through a watcher on them and on
// their folders, the portal through its signal. Nothing is written and nothing is started.
class ReducedMotion {
public:
    // Reads the files at once; the portal's answer comes later, if at all. Without a
    // configuration folder no file is read; without `bus` no portal is asked.
    ReducedMotion(std::optional<std::filesystem::path> configHome,
                  std::optional<QDBusConnection> bus);
    ReducedMotion(const ReducedMotion&) = delete;
    ReducedMotion& operator=(const ReducedMotion&) = delete;

    bool asksForCalm() const;
    // `changed` is told the new answer each time it changes.
    void onChange(std::function<void(bool asksForCalm)> changed) { changed_ = std::move(changed); }

private:
    void readFiles();
    void watchFiles();
    void tell();

    std::optional<std::filesystem::path> configHome_;
    bool filesAsk_ = false;
    QFileSystemWatcher watcher_;
    std::unique_ptr<PortalSettings> portal_;
    bool told_ = false;
    std::function<void(bool)> changed_;
};

// The session bus to ask the portal on, when the session names one that Qt could reach.
std::optional<QDBusConnection> sessionBus();

} // namespace zorvik::ui
