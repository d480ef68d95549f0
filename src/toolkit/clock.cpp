#include "toolkit/clock.h"

namespace zorvik {

TimerId Clock::create(TimerKey key, int intervalMs, bool enabled) {
    // The first dead slot is reused with its raised generation. If the timer {0, 0} is destroyed,
    // the next one here becomes {0, 1}, and find() rejects the old handle.
    std::uint32_t slot = 0;
    while (slot < slots_.size() && slots_[slot].alive) ++slot;
    if (slot == slots_.size()) slots_.emplace_back();
    Slot& s = slots_[slot];
    s.key = key;
    s.alive = true;
    s.enabled = enabled;
    s.interval = intervalMs;
    restart(s);
    return TimerId{slot, s.generation};
}

void Clock::destroy(TimerId id) {
    if (Slot* s = find(id)) {
        s->alive = false;
        s->due = kNever;
        ++s->generation;
    }
}

void Clock::setEnabled(TimerId id, bool enabled) {
    Slot* s = find(id);
    if (!s || s->enabled == enabled) return;
    s->enabled = enabled;
    if (enabled)
        restart(*s);
    else
        s->due = kNever;
}

void Clock::setInterval(TimerId id, int intervalMs) {
    Slot* s = find(id);
    if (!s) return;
    s->interval = intervalMs;
    restart(*s);
}

bool Clock::enabled(TimerId id) const {
    const Slot* s = find(id);
    return s && s->enabled;
}

int Clock::interval(TimerId id) const {
    const Slot* s = find(id);
    return s ? s->interval : 0;
}

std::optional<std::int64_t> Clock::due(TimerId id) const {
    const Slot* s = find(id);
    if (!s || !running(*s)) return std::nullopt;
    return s->due;
}

std::optional<std::int64_t> Clock::nextDue() const {
    std::optional<std::int64_t> due;
    for (const Slot& s : slots_)
        if (running(s) && (!due || s.due < *due)) due = s.due;
    return due;
}

std::optional<TimerKey> Clock::popDue(std::int64_t until) {
    Slot* next = nullptr;
    // The due time first: it rules out every slot not due, stopped ones too. A stopped one is
    // still ruled out by running() when `until` is as late as kNever.
    for (Slot& s : slots_)
        if (s.due <= until && running(s) && (!next || runsBefore(s, *next))) next = &s;
    if (!next) return std::nullopt;
    if (next->due > now_) now_ = next->due;
    restart(*next);
    return next->key;
}

// Take a period of 100 with a tick due at 250. Resuming at 400 moves that tick to 400 and the next
// to 500; resuming at 300 leaves it at 250, with the next at 350.
void Clock::skipMissedTicks(std::int64_t until) {
    // A timer that missed a whole period ticks once, at the wake-up, and counts its period from
    // there: a tick at a past instant would start countdowns that fall inside the gap again.
    // One that is merely late keeps its phase.
    for (Slot& s : slots_)
        if (running(s) && s.due + s.interval <= until) s.due = until;
}

} // namespace zorvik
