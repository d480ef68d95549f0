#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace zorvik::ui {

// Where the desktop's sound server listens, and word that it may have come since: the sound
// output asks it again after each loss, and is woken by nothing while it plays.
class SoundServerWatch {
public:
    virtual ~SoundServerWatch() = default;
    // The server's address, or nothing while no server listens there.
    virtual std::optional<std::string> address() const = 0;
    // From now on `changed` is called whenever the server may have come or gone.
    virtual void watch(std::function<void()> changed) = 0;
    // Calls `changed` once after `ms`, as well.
    virtual void retryAfter(int ms) = 0;
    // Nothing more until the next `watch`.
    virtual void stop() = 0;
};

// The server named by PULSE_SERVER, or else the one in the runtime folder where a desktop
// keeps it; its socket's folder is watched, or the folder above while that one does not exist.
// Null where neither names a place to look.
std::unique_ptr<SoundServerWatch> watchDesktopSoundServer();

} // namespace zorvik::ui
