#pragma once

// Input logs: what a player did, one event per line, at virtual milliseconds from program start.
//
//     250 click Form3 cmdStart     a click on a button of a window
//     900 key Form1 54             a typed character, by its code ("6")
//     950 close Form5              a close request, as by the close box
//     1200 wait                    nothing: the clock runs on to that time
//
// `#` starts a comment, blank lines are ignored, times never decrease.

#include "toolkit/game.h"

#include <cstddef>
#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace zorvik::proof {

enum class EventKind { Click, Key, Close, Wait };

struct LogEvent {
    std::int64_t time = 0;
    EventKind kind = EventKind::Wait;
    WindowId window = WindowId::Title; // not used by Wait
    std::string control;               // Click only
    char16_t code = 0;                 // Key only
    int line = 0;                      // where the event stands in its log, 0 if made in code
};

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
void deliver(Game& game, const LogEvent& event);

// The event as one log line, without a line break: parseLog reads it back unchanged.
std::string formatEvent(const LogEvent& event);

} // namespace zorvik::proof
