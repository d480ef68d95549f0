// The watch on the sound server's socket: an address only while a socket is there, and word
// when its folder changes, also when that folder did not exist when the watch began.

#include "ui/sound/sound_server_watch.h"

#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

namespace zorvik::test {

namespace {
// A listening unix socket at `path`, closed and removed at the end.
class Listener {
public:
    explicit Listener(const std::filesystem::path& path)
        : path_(path)
        , fd_(::socket(AF_UNIX, SOCK_STREAM, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
        bound_ = fd_ >= 0 &&
                 ::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0 &&
                 ::listen(fd_, 1) == 0;
    }
    ~Listener() {
        if (fd_ >= 0) ::close(fd_);
        std::error_code error;
        std::filesystem::remove(path_, error);
    }
    bool bound() const { return bound_; }

private:
    std::filesystem::path path_;
    int fd_;
    bool bound_ = false;
};

// PULSE_SERVER as the test sets it, and as it was again afterwards.
class ServerNamed {
public:
    explicit ServerNamed(const std::string& value) {
        if (const char* was = std::getenv("PULSE_SERVER")) was_ = was;
        setenv("PULSE_SERVER", value.c_str(), 1);
    }
    ~ServerNamed() {
        if (was_)
            setenv("PULSE_SERVER", was_->c_str(), 1);
        else
            unsetenv("PULSE_SERVER");
    }

private:
    std::optional<std::string> was_;
};
} // namespace

TEST(SoundServerWatch, AServerComingIntoAFolderNotYetMadeIsNoticed) {
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    const std::filesystem::path folder =
        std::filesystem::path(runtime.path().toStdString()) / "pulse";
    const std::string address = "unix:" + (folder / "native").string();
    ServerNamed named(address);
    const std::unique_ptr<ui::SoundServerWatch> watch = ui::watchDesktopSoundServer();
    ASSERT_TRUE(watch);
    EXPECT_EQ(watch->address(), std::nullopt) << "no socket, no server";
    int changes = 0;
    watch->watch([&] { ++changes; });

    std::filesystem::create_directory(folder); // the server's first start makes its folder
    EXPECT_TRUE(QTest::qWaitFor([&] { return changes > 0; }, 5000));
    const int beforeSocket = changes;
    EXPECT_EQ(watch->address(), std::nullopt);
    {
        const Listener server(folder / "native");
        ASSERT_TRUE(server.bound());
        EXPECT_TRUE(QTest::qWaitFor([&] { return changes > beforeSocket; }, 5000))
            << "the socket's folder is watched once it exists";
        EXPECT_EQ(watch->address(), address);
    }
    EXPECT_EQ(watch->address(), std::nullopt) << "gone with its socket";

    // Stopped: nothing more, until a retry is asked of it after the next watch.
    watch->stop();
    const int stopped = changes;
    const Listener again(folder / "native");
    QTest::qWait(50);
    EXPECT_EQ(changes, stopped);
    watch->watch([&] { ++changes; });
    watch->retryAfter(1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return changes > stopped; }, 5000));
}

TEST(SoundServerWatch, AServerElsewhereIsAlwaysTriedAndNoPlaceIsNoWatch) {
    {
        const ServerNamed named("tcp:sound.example:4713");
        const std::unique_ptr<ui::SoundServerWatch> watch = ui::watchDesktopSoundServer();
        ASSERT_TRUE(watch);
        EXPECT_EQ(watch->address(), "tcp:sound.example:4713");
    }
    const ServerNamed none("");
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const std::optional<std::string> keptRuntime =
        runtime ? std::optional<std::string>(runtime) : std::nullopt;
    unsetenv("XDG_RUNTIME_DIR");
    EXPECT_FALSE(ui::watchDesktopSoundServer()) << "neither names a place to look";
    if (keptRuntime) setenv("XDG_RUNTIME_DIR", keptRuntime->c_str(), 1);
}

} // namespace zorvik::test
