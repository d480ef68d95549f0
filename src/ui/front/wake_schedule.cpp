/*
 * Asks for a single wake at the earlier of the game's next timer and, while a snapshot is held,
 * the calm display's next change.
 */
#include "ui/front/wake_schedule.h"

#include <algorithm>

namespace zorvik::ui {

void WakeSchedule::follow(const WindowSet& windows) {
    std::optional<std::int64_t> due = game_.nextDue();
    for (const auto& window : windows.all()) {
        if (!window || !window->snapshotHeld()) continue;
        window->showHeldSnapshot();
        // Still held after the try, so it needs a wake.
        if (!window->snapshotHeld()) continue;
        const std::int64_t next = calm_.nextChangeAt();
        due = due ? std::min(*due, next) : next;
    }
    time_.wakeAt(due);
}

} // namespace zorvik::ui
