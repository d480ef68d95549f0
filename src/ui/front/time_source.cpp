/*
 * Game time is a straight line from a base pair of real and game moments, and each change of speed
 * or pause starts a new line where the old one ends. The wake request is kept in game time and
 * turned into a real moment again after each such change.
 */
#include "ui/front/time_source.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zorvik::ui {

std::int64_t ScaledClock::gameAt(std::int64_t real) const {
    if (paused_ || real <= realBase_) return gameBase_;
    // Rounded down: at speed 0.25, 7 real milliseconds past the base give 1 game millisecond.
    return gameBase_ + std::int64_t(std::floor(double(real - realBase_) * speed_));
}

std::optional<std::int64_t> ScaledClock::realWhen(std::int64_t game) const {
    if (paused_) return std::nullopt;
    if (game <= gameBase_) return realBase_;
    // At speed 0.25, a moment 3 game milliseconds past the base is 12 real ones away.
    std::int64_t real = realBase_ + std::int64_t(std::ceil(double(game - gameBase_) / speed_));
    // The division may round either way by a millisecond.
    while (gameAt(real) < game) ++real;
    while (real > realBase_ && gameAt(real - 1) >= game) --real;
    return real;
}

void ScaledClock::rebase(std::int64_t real) {
    // The game base must come first, while the old real base, speed and pause still hold; while
    // paused it stays put, which drops the paused stretch.
    gameBase_ = gameAt(real);
    realBase_ = std::max(realBase_, real);
}

void ScaledClock::setSpeed(double speed, std::int64_t real) {
    rebase(real);
    // A lower bound above zero also keeps the division in realWhen() sound.
    speed_ = std::clamp(speed, kMinSpeed, kMaxSpeed);
}

void ScaledClock::setPaused(bool paused, std::int64_t real) {
    rebase(real);
    paused_ = paused;
}

void TimeSource::wakeAt(std::optional<std::int64_t> due) {
    due_ = due;
    scheduleWake();
}

void TimeSource::setSpeed(double speed) {
    clock_.setSpeed(speed, realNow());
    scheduleWake();
}

void TimeSource::setPaused(bool paused) {
    clock_.setPaused(paused, realNow());
    scheduleWake();
}

void TimeSource::scheduleWake() {
    // A pause cancels the real wake but leaves due_ alone, so resuming can ask for it again.
    wakeAtReal(due_ ? clock_.realWhen(*due_) : std::nullopt);
}

RealTime::RealTime() {
    elapsed_.start();
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] { wake(); });
}

void RealTime::wakeAtReal(std::optional<std::int64_t> due) {
    if (!due) {
        timer_.stop();
        return;
    }
    // A moment already past becomes a wait of 0, and the wake then comes from the event loop, not
    // from inside this call.
    const std::int64_t wait = std::max<std::int64_t>(0, *due - realNow());
    timer_.start(int(std::min<std::int64_t>(wait, std::numeric_limits<int>::max())));
}

void ManualTime::advanceTo(std::int64_t ms) {
    // Each wake may ask for the next one, so the request is read anew after every wake.
    while (due_ && *due_ <= ms) {
        realNow_ = std::max(realNow_, *due_);
        // Cleared before the handler runs, so that a request made in it survives and a handler
        // that asks for nothing ends the loop.
        due_.reset();
        wake();
    }
    realNow_ = std::max(realNow_, ms);
}

} // namespace zorvik::ui
