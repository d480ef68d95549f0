#include "ui/front/time_source.h"

#include <algorithm>
#include <limits>

namespace zorvik::ui {

RealTime::RealTime() {
    elapsed_.start();
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] { wake(); });
}

void RealTime::wakeAt(std::optional<std::int64_t> due) {
    if (!due) {
        timer_.stop();
        return;
    }
    const std::int64_t wait = std::max<std::int64_t>(0, *due - now());
    timer_.start(int(std::min<std::int64_t>(wait, std::numeric_limits<int>::max())));
}

void SteppedTime::stepTo(std::int64_t ms) {
    // Each wake may ask for the next one, so the request is read anew after every wake.
    while (due_ && *due_ <= ms) {
        now_ = std::max(now_, *due_);
        due_.reset();
        wake();
    }
    now_ = std::max(now_, ms);
}

} // namespace zorvik::ui
