#pragma once

// One event of a generated sequence, as a player or the machine could deliver it.

#include "toolkit/game.h"

#include <cstdint>
#include <string>

namespace zorvik::fuzz {

enum class EventKind : std::uint8_t {
    Click,
    Type,
    CloseRequest,
    SetFocus,
    Advance, // the clock runs to `target`, checked at every instant where a timer falls due
    Leap,    // the clock runs to `target` in one call, checked once at the end
    Resume,  // the machine wakes from a stall at `target`
};

struct Event {
    EventKind kind = EventKind::Advance;
    WindowId window = WindowId::Title;
    std::string control;     // Click, SetFocus
    char16_t code = 0;       // Type
    std::int64_t target = 0; // Advance, Leap, Resume: the moment to run to, in ms

    bool movesClock() const { return kind >= EventKind::Advance; }
};

// Delivers one event to the game. Advance is delivered whole here; a session splits it.
void deliver(Game& game, const Event& event);

std::string describe(const Event& event);

} // namespace zorvik::fuzz
