/*
 * Moves the game forward by catching up its clock, delivering any event and handing the collected
 * changes to the callback.
 */
#include "ui/front/event_pump.h"

namespace zorvik::ui {

EventPump::EventPump(Game& game, TimeSource& time, Changed changed)
    : game_(game)
    , time_(time)
    , changed_(std::move(changed)) {
    time_.setWakeHandler([this] { wake(); });
}

EventPump::~EventPump() {
    // The handler captures this pump, so it is emptied before the pending wake is cancelled.
    time_.setWakeHandler({});
    time_.wakeAt(std::nullopt);
}

void EventPump::start(std::uint32_t also) {
    catchUp();
    changed_(game_.takeChanges() | also);
}

void EventPump::wake() {
    catchUp();
    changed_(game_.takeChanges());
}

void EventPump::deliver(const Event& event) {
    catchUp();
    game_.deliver(event);
    changed_(game_.takeChanges());
}

} // namespace zorvik::ui
