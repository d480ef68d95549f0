/*
 * Joins the settings files and the portal into one yes or no. File events pass through readFiles,
 * which refreshes filesAsk_ and the watch, while portal news goes straight to tell; both end
 * there, where told_ holds back repeats.
 */
#include "ui/start/reduced_motion.h"

#include "ui/desktop/session_bus.h"
#include "ui/start/settings_files.h"

#include <QStringList>

namespace zorvik::ui {

ReducedMotion::ReducedMotion(std::optional<std::filesystem::path> configHome,
                             std::optional<QDBusConnection> bus)
    : configHome_(std::move(configHome)) {
    if (configHome_) {
        // A file replaced is dropped from the watch and its folder changes; either way every
        // file is read again and the watch is renewed.
        QObject::connect(&watcher_, &QFileSystemWatcher::fileChanged, [this] { readFiles(); });
        QObject::connect(&watcher_, &QFileSystemWatcher::directoryChanged, [this] { readFiles(); });
        filesAsk_ = filesAskForNoAnimations(*configHome_);
        watchFiles();
    }
    if (bus) portal_ = std::make_unique<PortalSettings>(*bus, [this] { tell(); });
    // The starting answer is recorded without a call, so the owner reads it through asksForCalm.
    told_ = asksForCalm();
}

bool ReducedMotion::asksForCalm() const {
    return filesAsk_ || (portal_ && portal_->asksForCalm());
}

// Runs only from the watcher's signals, which are connected only when configHome_ holds a folder.
void ReducedMotion::readFiles() {
    filesAsk_ = filesAskForNoAnimations(*configHome_);
    watchFiles();
    tell();
}

void ReducedMotion::watchFiles() {
    const QStringList watched = watcher_.files() + watcher_.directories();
    QStringList added;
    for (const auto& path : settingsPathsToWatch(*configHome_)) {
        const QString name = QString::fromStdString(path.string());
        if (!watched.contains(name)) added << name;
    }
    if (!added.isEmpty()) watcher_.addPaths(added);
}

// If the files already ask for calm and the portal then does too, the answer stays true and
// changed_ is not called.
void ReducedMotion::tell() {
    const bool now = asksForCalm();
    if (now == told_) return;
    told_ = now;
    if (changed_) changed_(now);
}

std::optional<QDBusConnection> sessionBus() {
    if (!sessionBusNamed()) return std::nullopt;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return std::nullopt;
    return bus;
}

} // namespace zorvik::ui
