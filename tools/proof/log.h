#pragma once

// Input logs: what a player did, one event per line, at virtual milliseconds from program start.
//
//     zorvik-log 1                 the format version: optional, before the first event
//     250 click Form3 cmdStart     a click on a button of a window
//     900 key Form1 54             a typed character, by its code ("6")
//     950 close Form5              a close request, as by the close box
//     960 focus Form5 cmdRetry     the focus moved to a control, as by Tab
//     1200 wait                    nothing: the clock runs on to that time
//     61200 stall                  the clock resumes after a stall (a suspended machine): each
//                                  timer that missed a whole period ticks once, at that time
//
// `#` starts a comment, blank lines are ignored, times never decrease.

#include "toolkit/event.h"
#include "toolkit/game.h"

#include <cstddef>
#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvik::proof {

// The version of the format that this reader reads and the writers write.
inline constexpr int kLogVersion = 1;
inline constexpr std::string_view kVersionWord = "zorvik-log";

struct LogEvent {
    std::int64_t time = 0;
    Event event = Event::advance(0); // a wait or a stall moves the clock to `time` itself
    int line = 0;                    // where the event stands in its log, 0 if made in code
};

// The event at `time`: a wait when `event` is a clock move (its time is then `time`).
LogEvent logEvent(std::int64_t time, Event event);

struct LogError {
    int line = 0;
    std::string message;
};

struct ParsedLog {
    std::vector<LogEvent> events;
    std::optional<LogError> error; // the first bad line; the events are then incomplete
};

// A day of play. Later times are refused, so that no log can keep a replay busy for ages.
inline constexpr std::int64_t kMaxLogTime = 86'400'000;
inline constexpr std::size_t kMaxLineLength = 4096;

ParsedLog parseLog(std::istream& in);

// Runs the clock to the event's time, every tick due by then included, then delivers the event.
// A stall is the one exception: the clock jumps to its time as after a suspend.
void deliver(Game& game, const LogEvent& event);

// The event as one log line, without a line break: parseLog reads it back unchanged.
std::string formatEvent(const LogEvent& event);

// The first line of a log that names its version.
std::string versionLine();

} // namespace zorvik::proof
