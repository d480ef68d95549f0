/*
 * Answers where a sound server can be reached and calls back when that may have changed. Two
 * sources lead to the one private changed(): the folder watcher and a one-shot timer. It first
 * aims the folder watch anew, then runs the stored callback, which has to ask address() itself,
 * since a call says only that something may be different. Without a callback, before watch() or
 * after stop(), both sources are ignored.
 */
#include "ui/sound/sound_server_watch.h"

#include "ui/desktop/sound_server_place.h"

#include <QFileSystemWatcher>
#include <QTimer>

#include <filesystem>

namespace zorvik::ui {

namespace {
class SocketWatch final : public SoundServerWatch {
public:
    // `socket` empty: a server elsewhere than on this machine's file system, only retried.
    SocketWatch(std::string address, std::filesystem::path socket)
        : address_(std::move(address))
        , socket_(std::move(socket)) {
        retry_.setSingleShot(true);
        QObject::connect(&folders_, &QFileSystemWatcher::directoryChanged, [this] { changed(); });
        QObject::connect(&retry_, &QTimer::timeout, [this] { changed(); });
    }

    std::optional<std::string> address() const override {
        std::error_code error;
        // The overload with an error code gives false for a missing file instead of throwing. With
        // no socket path there is nothing to test, so the address is given at once.
        if (!socket_.empty() && !std::filesystem::is_socket(socket_, error)) return std::nullopt;
        return address_;
    }

    void watch(std::function<void()> changed) override {
        changed_ = std::move(changed);
        follow();
    }

    // A new call restarts the timer, so one retry at most is pending.
    void retryAfter(int ms) override { retry_.start(ms); }

    void stop() override {
        changed_ = nullptr;
        retry_.stop();
        if (!folders_.directories().isEmpty()) folders_.removePaths(folders_.directories());
    }

private:
    // The socket's folder once it exists (a server makes it on its first start), else the one
    // above it.
    void follow() {
        if (socket_.empty()) return;
        std::error_code error;
        const std::filesystem::path folder = socket_.parent_path();
        // For a socket a/b/s this is a/b, or a while b is missing; once b appears in a, changed()
        // comes back here and moves the watch down.
        const std::filesystem::path& watched =
            std::filesystem::is_directory(folder, error) ? folder : folder.parent_path();
        const QString path = QString::fromStdString(watched.string());
        if (folders_.directories() == QStringList{path}) return;
        if (!folders_.directories().isEmpty()) folders_.removePaths(folders_.directories());
        folders_.addPath(path);
    }

    void changed() {
        if (!changed_) return;
        follow();
        // The callback may clear or replace changed_ through stop() or watch(); the copy keeps the
        // function that is running alive until it returns.
        const std::function<void()> call = changed_; // which may stop the watch
        call();
    }

    std::string address_;
    std::filesystem::path socket_;
    QFileSystemWatcher folders_;
    QTimer retry_;
    std::function<void()> changed_;
};
} // namespace

std::unique_ptr<SoundServerWatch> watchDesktopSoundServer() {
    std::optional<SoundServerPlace> place = soundServerPlace();
    if (!place) return nullptr;
    return std::make_unique<SocketWatch>(std::move(place->address), std::move(place->socket));
}

} // namespace zorvik::ui
