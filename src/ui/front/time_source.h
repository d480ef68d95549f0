#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <optional>

namespace zorvik::ui {

// Where the front end takes the time from, and how it asks to be woken when the next game
// timer falls due. The game runs on a virtual millisecond clock; a time source says what that
// clock should read now.
//
// The hook for test hosts: construct the front end with a SteppedTime instead of RealTime.
// Nothing then happens on its own; the host calls SteppedTime::stepTo(ms), and every wake the
// front end asked for on the way is delivered at its exact time, in order, before stepTo
// returns. Windows, painting and input stay real, so a host can drive real windows through a
// whole game deterministically.
class TimeSource {
public:
    using WakeHandler = std::function<void()>;

    TimeSource() = default;
    TimeSource(const TimeSource&) = delete;
    TimeSource& operator=(const TimeSource&) = delete;
    virtual ~TimeSource() = default;

    // Milliseconds since the program started.
    virtual std::int64_t now() const = 0;
    // One wake at `due`, replacing any earlier request; nothing means: do not wake at all.
    virtual void wakeAt(std::optional<std::int64_t> due) = 0;

    void setWakeHandler(WakeHandler handler) { handler_ = std::move(handler); }

protected:
    void wake() const {
        if (handler_) handler_();
    }

private:
    WakeHandler handler_;
};

// Wall-clock time, woken by one precise single-shot timer, so an idle game never wakes.
class RealTime final : public TimeSource {
public:
    RealTime();
    std::int64_t now() const override { return elapsed_.elapsed(); }
    void wakeAt(std::optional<std::int64_t> due) override;
    // Milliseconds until the requested wake, or nothing when none is asked for.
    std::optional<int> timeToWake() const {
        return timer_.isActive() ? std::optional<int>(timer_.remainingTime()) : std::nullopt;
    }

private:
    QElapsedTimer elapsed_;
    QTimer timer_;
};

// Time that moves only when a test host moves it.
class SteppedTime final : public TimeSource {
public:
    std::int64_t now() const override { return now_; }
    void wakeAt(std::optional<std::int64_t> due) override { due_ = due; }

    // Moves the clock forward to `ms`, delivering every requested wake on the way at its time.
    void stepTo(std::int64_t ms);
    void stepBy(std::int64_t ms) { stepTo(now_ + ms); }
    std::optional<std::int64_t> pendingWake() const { return due_; }

private:
    std::int64_t now_ = 0;
    std::optional<std::int64_t> due_;
};

} // namespace zorvik::ui
