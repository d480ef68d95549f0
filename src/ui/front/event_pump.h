#pragma once

#include "toolkit/event.h"
#include "toolkit/game.h"
#include "ui/front/time_source.h"

#include <cstdint>
#include <functional>

namespace zorvik::ui {

// Takes the game from one event to the next: the game's clock first catches up with the time
// source, so timers that fell due before an event run first; then the event is delivered and
// what it changed is handed on. The time source's wakes, for the game's timers, go the same
// way without an event.
class EventPump {
public:
    // Called with the windows changed (a bit a window) after each event and wake.
    using Changed = std::function<void(std::uint32_t changed)>;

    EventPump(Game& game, TimeSource& time, Changed changed);
    EventPump(const EventPump&) = delete;
    EventPump& operator=(const EventPump&) = delete;
    // No wake after the pump is gone.
    ~EventPump();

    // The game's clock brought to the time source's now, then `also` handed on with what
    // changed: how the front end starts, with every window to be shown.
    void start(std::uint32_t also);
    void deliver(const Event& event);
    // For what the game draws nothing for: delivered at once, neither waiting for the clock
    // nor handing anything on.
    void deliverQuietly(const Event& event) { game_.deliver(event); }

private:
    // The time source may have jumped (a suspended machine, a stopped process): the clock
    // resumes as after a stall, the same event as a log's stall line.
    void catchUp() { game_.deliver(Event::resume(time_.now())); }
    void wake();

    Game& game_;
    TimeSource& time_;
    Changed changed_;
};

} // namespace zorvik::ui
