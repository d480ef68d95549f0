#pragma once

#include "ui/front/wake_schedule.h"
#include "ui/front/window_set.h"

namespace zorvik::ui {

// How the program ends once the game has: no more wakes, every window off screen, and the
// event loop told to return.
class GameExit {
public:
    GameExit(WakeSchedule& wakes, WindowSet& windows)
        : wakes_(wakes)
        , windows_(windows) {}

    void leave();

private:
    WakeSchedule& wakes_;
    WindowSet& windows_;
};

} // namespace zorvik::ui
