#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <optional>

namespace zorvik::ui {

// Game time read off real time: it runs at `speed` game milliseconds per real millisecond and
// stands still while paused. A change of speed or a pause takes effect from the real moment it
// is made, so game time never jumps and never goes back: after a pause it goes on from where it
// stopped. Whole milliseconds, as the game's clock counts them.
class ScaledClock {
public:
    static constexpr double kMinSpeed = 0.25;
    static constexpr double kMaxSpeed = 1.0;

    std::int64_t gameAt(std::int64_t real) const;
    // The first real moment at which game time reaches `game`; nothing while paused.
    std::optional<std::int64_t> realWhen(std::int64_t game) const;

    double speed() const { return speed_; }
    bool paused() const { return paused_; }
    // From `real` on. The speed is one of kMinSpeed to kMaxSpeed.
    void setSpeed(double speed, std::int64_t real);
    void setPaused(bool paused, std::int64_t real);

private:
    void rebase(std::int64_t real);

    std::int64_t realBase_ = 0;
    std::int64_t gameBase_ = 0;
    double speed_ = 1.0;
    bool paused_ = false;
};

// Where the front end takes the time from, and how it asks to be woken when the next game
// timer falls due. The game runs on a virtual millisecond clock; a time source says what that
// clock should read now: its real time, slowed down and paused as the player asked (see
// ScaledClock). At speed 1 and never paused, game time is real time.
//
// The hook for test hosts: construct the front end with a ManualTime instead of RealTime.
// Nothing then happens on its own; the host calls ManualTime::advanceTo(ms), and every wake the
// front end asked for on the way is delivered at its exact time, in order, before advanceTo
// returns. Windows, painting and input stay real, so a host can drive real windows through a
// whole game deterministically.
class TimeSource {
public:
    using WakeHandler = std::function<void()>;

    TimeSource() = default;
    TimeSource(const TimeSource&) = delete;
    TimeSource& operator=(const TimeSource&) = delete;
    virtual ~TimeSource() = default;

    // Game milliseconds since the program started.
    std::int64_t now() const { return clock_.gameAt(realNow()); }
    // One wake when game time reaches `due`, replacing any earlier request; nothing means: do
    // not wake at all.
    virtual void wakeAt(std::optional<std::int64_t> due);

    double speed() const { return clock_.speed(); }
    bool paused() const { return clock_.paused(); }
    // The wake asked for follows: later when slowed down, none while paused. These are not
    // requests of the front end's own, so a host counting those does not see them.
    void setSpeed(double speed);
    void setPaused(bool paused);

    void setWakeHandler(WakeHandler handler) { handler_ = std::move(handler); }

protected:
    // Real milliseconds since the program started.
    virtual std::int64_t realNow() const = 0;
    // One wake at the real moment `due`, replacing any earlier one; nothing: none.
    virtual void wakeAtReal(std::optional<std::int64_t> due) = 0;

    void wake() const {
        if (handler_) handler_();
    }

private:
    void scheduleWake();

    WakeHandler handler_;
    ScaledClock clock_;
    std::optional<std::int64_t> due_; // game time
};

// Wall-clock time, woken by one precise single-shot timer, so an idle game never wakes.
class RealTime final : public TimeSource {
public:
    RealTime();
    // Real milliseconds until the requested wake, or nothing when none is asked for.
    std::optional<int> timeToWake() const {
        return timer_.isActive() ? std::optional<int>(timer_.remainingTime()) : std::nullopt;
    }

protected:
    std::int64_t realNow() const override { return elapsed_.elapsed(); }
    void wakeAtReal(std::optional<std::int64_t> due) override;

private:
    QElapsedTimer elapsed_;
    QTimer timer_;
};

// Real time that moves only when a test host moves it.
class ManualTime : public TimeSource {
public:
    // Moves real time forward to `ms`, delivering every requested wake on the way at its time.
    void advanceTo(std::int64_t ms);
    void advanceBy(std::int64_t ms) { advanceTo(realNow_ + ms); }
    // Real milliseconds: the same as now() at speed 1 and never paused.
    std::int64_t realNow() const override { return realNow_; }
    // The real moment of the requested wake.
    std::optional<std::int64_t> pendingWake() const { return due_; }

protected:
    void wakeAtReal(std::optional<std::int64_t> due) override { due_ = due; }

private:
    std::int64_t realNow_ = 0;
    std::optional<std::int64_t> due_;
};

} // namespace zorvik::ui
