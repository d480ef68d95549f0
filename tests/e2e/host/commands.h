#pragma once

#include "ui/front/front_end.h"
#include "watched_time.h"

#include <QSocketNotifier>

#include <string>
#include <string_view>

namespace zorvik::testhost {

// The driver's commands, one a line on standard input, each answered by one line:
//
//     step <ms>    moves the clock to ms, every timer due on the way included   -> at <ms>
//     state        -> state <the whole game as one line of JSON, as zorvik-replay prints it>
//
// The clock that step moves is the host's real time; the answer is the game's time, the same
// unless the player paused the game or slowed it down. A bad command, or the end of the input
// before the game has ended, ends the host with a non-zero status.
class Commands final {
public:
    Commands(const ui::FrontEnd& frontEnd, WatchedTime& time);

private:
    void readAvailable();
    // False for a bad command, after which nothing more is read.
    bool run(std::string_view command);

    const ui::FrontEnd& frontEnd_;
    WatchedTime& time_;
    QSocketNotifier notifier_;
    std::string pending_;
};

} // namespace zorvik::testhost
