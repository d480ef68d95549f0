#pragma once

#include "toolkit/game.h"
#include "ui/front/calm_display.h"
#include "ui/front/time_source.h"
#include "ui/front/window_set.h"

namespace zorvik::ui {

// When the front end is woken: for the game's next timer, and for the moment the calm display
// lets a held snapshot go on screen. The game is not told of the second.
class WakeSchedule {
public:
    WakeSchedule(const Game& game, TimeSource& time, const CalmDisplay& calm)
        : game_(game)
        , time_(time)
        , calm_(calm) {}

    // After every refresh: snapshots the calm display now lets through go on screen, and the
    // next wake is asked for.
    void follow(const WindowSet& windows);
    // No more wakes.
    void stop() { time_.wakeAt(std::nullopt); }

private:
    const Game& game_;
    TimeSource& time_;
    const CalmDisplay& calm_;
};

} // namespace zorvik::ui
