#pragma once

#include <cstdint>
#include <optional>

namespace zorvik::ui {

// The calm display, for players whom flashing colours can harm: colours on screen change at
// most three times a second, whatever the game does meanwhile. The game itself is neither
// slowed nor changed. A window whose next change would change a colour too soon keeps a
// snapshot of what it shows, and when the gate opens again it shows the game's state as it is
// then. Changes that change no colour (a step, a Googa's move) are never held back. It may be
// switched on and off while the game runs (the desktop's setting changed): the next colour
// change follows the new choice, still counting from the last change on screen.
class CalmDisplay {
public:
    // The shortest time between two colour changes on screen, in milliseconds: no second can
    // hold more than three, even when a frame reaches the screen some milliseconds late.
    static constexpr std::int64_t kGapMs = 350;

    explicit CalmDisplay(bool on)
        : on_(on) {}

    bool on() const { return on_; }
    void setOn(bool on) { on_ = on; }

    // Whether a change of colours may go on screen at `now` (milliseconds of the game's
    // clock); when it may, it counts as the latest change, also while the calm display is off.
    // Changes that go on screen at the same moment, in one or several windows, are one change.
    bool mayChangeColours(std::int64_t now);
    // When a snapshot held now may give way to the game.
    std::int64_t nextChangeAt() const;

private:
    bool on_;
    std::optional<std::int64_t> lastChange_;
};

} // namespace zorvik::ui
