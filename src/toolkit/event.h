#pragma once

#include "toolkit/window.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zorvik {

// Everything that can happen to a game from outside it. Every driver (the desktop front end,
// an input log, the fuzzer, the real-window test host) turns its input into these and hands
// them to Game::deliver, so any run of one driver can be replayed by another.
enum class EventKind : std::uint8_t {
    Click,        // a click on a button
    Key,          // a typed character
    CloseRequest, // the window's close box
    Focus,        // the player moved the focus to a control, as by Tab or a click
    Advance,      // the clock runs to `time`, every tick due on the way included
    Resume,       // the clock resumes at `time` after a stall: each timer that missed a whole
                  // period ticks once, then runs on its period from `time`
};

struct Event {
    EventKind kind = EventKind::Advance;
    WindowId window = WindowId::Title; // Click, Key, CloseRequest, Focus
    std::string control;               // Click, Focus: the control's design name
    char16_t code = 0;                 // Key
    std::int64_t time = 0;             // Advance, Resume: the moment the clock runs to

    bool movesClock() const { return kind == EventKind::Advance || kind == EventKind::Resume; }

    static Event click(WindowId window, std::string_view control) {
        return {EventKind::Click, window, std::string(control), 0, 0};
    }
    static Event key(WindowId window, char16_t code) {
        return {EventKind::Key, window, {}, code, 0};
    }
    static Event closeRequest(WindowId window) {
        return {EventKind::CloseRequest, window, {}, 0, 0};
    }
    static Event focus(WindowId window, std::string_view control) {
        return {EventKind::Focus, window, std::string(control), 0, 0};
    }
    static Event advance(std::int64_t ms) {
        return {EventKind::Advance, WindowId::Title, {}, 0, ms};
    }
    static Event resume(std::int64_t ms) { return {EventKind::Resume, WindowId::Title, {}, 0, ms}; }

    bool operator==(const Event&) const = default;
};

} // namespace zorvik
