#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace zorvik {

// Which of several timers due at the same instant runs first: the one whose countdown started
// first (Forward), or the exact opposite (Reverse), so that order-dependent outcomes can be
// tested both ways. Each tick starts a new countdown, so under Reverse two timers of one
// interval swap places at every tie: the rule is applied afresh at each instant, and a test that
// needs a given pair in a given order arranges it at the first tie after their countdowns start.
enum class TimerOrder { Forward, Reverse };

// A timer handle. The generation makes a handle of a destroyed timer inert, even after its
// slot has been reused.
struct TimerId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};

// What a timer belongs to, handed back when it falls due.
struct TimerKey {
    int owner = 0;
    int index = 0;
};

// Periodic timers on a virtual millisecond clock. Nothing here reads real time.
class Clock {
public:
    explicit Clock(TimerOrder order = TimerOrder::Forward)
        : order_(order) {}

    std::int64_t now() const { return now_; }
    TimerOrder order() const { return order_; }

    TimerId create(TimerKey key, int intervalMs, bool enabled);
    void destroy(TimerId id);

    // Enabling a stopped timer starts a countdown; enabling a running one leaves it alone.
    void setEnabled(TimerId id, bool enabled);
    // Setting the interval restarts the countdown of a running timer. An interval of 0 or less
    // keeps the timer from ticking at all.
    void setInterval(TimerId id, int intervalMs);
    bool enabled(TimerId id) const;
    int interval(TimerId id) const;
    // When a running timer ticks next; nothing for a stopped one.
    std::optional<std::int64_t> due(TimerId id) const;
    bool exists(TimerId id) const { return find(id) != nullptr; }

    // The earliest due time of any running timer.
    std::optional<std::int64_t> nextDue() const;

    // Takes the next tick due at or before `until`: moves the clock to its due time, starts the
    // timer's next countdown and returns whose tick it is. Returns nothing once no tick is due;
    // the caller then calls settle(until).
    std::optional<TimerKey> popDue(std::int64_t until);
    void settle(std::int64_t until) {
        if (until > now_) now_ = until;
    }

    // After a stall (a suspended machine, a stopped process), lets every timer that missed a
    // whole period tick once, at `until`, instead of once per missed period.
    void skipMissedTicks(std::int64_t until);

private:
    // The due time of a timer that does not run: finding the tick due next then tests one time
    // for each slot that is not due, running or not.
    static constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();

    struct Slot {
        TimerKey key;
        std::uint32_t generation = 0;
        bool alive = false;
        bool enabled = false;
        int interval = 0;
        std::int64_t due = kNever;
        std::uint64_t started = 0; // when the running countdown started, in start order
    };

    // The helpers below are defined here, inline, as the clock's hot path calls them for every
    // slot at every tick.
    Slot* find(TimerId id) {
        if (id.slot >= slots_.size()) return nullptr;
        Slot& s = slots_[id.slot];
        return s.alive && s.generation == id.generation ? &s : nullptr;
    }
    const Slot* find(TimerId id) const { return const_cast<Clock*>(this)->find(id); }
    static bool running(const Slot& s) { return s.alive && s.enabled && s.interval > 0; }
    // Starts a new countdown; one that does not run is never due.
    void restart(Slot& s) {
        s.due = running(s) ? now_ + s.interval : kNever;
        s.started = ++starts_;
    }
    bool runsBefore(const Slot& a, const Slot& b) const {
        if (a.due != b.due) return a.due < b.due;
        return order_ == TimerOrder::Forward ? a.started < b.started : a.started > b.started;
    }

    TimerOrder order_;
    std::int64_t now_ = 0;
    std::uint64_t starts_ = 0;
    std::vector<Slot> slots_;
};

} // namespace zorvik
