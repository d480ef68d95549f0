#pragma once

// Shared by the checks of the screens and of the level windows: one event, the game on
// either side of it, and what has been found.

#include "invariants.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvik::fuzz {

class CheckContext {
public:
    CheckContext(const Game& before, const Input& input, const Game& after, Milestones& reached)
        : before(before)
        , input(input)
        , event(input.event)
        , after(after)
        , reached(reached) {}

    const Game& before;
    const Input& input;
    const Event& event;
    const Game& after;
    Milestones& reached;

    void fail(std::string_view rule, std::string_view seen = {});
    std::vector<std::string> take() { return std::move(found_); }

    // False after a leap or a stall, when a timer may have ticked many times.
    bool singleInstant() const { return !input.leap && event.kind != EventKind::Resume; }
    // The button whose click handler the event runs, if it reaches one.
    std::optional<std::string_view> pressedButton() const;
    // Whether a player could have caused the event: anything else must change nothing.
    bool playerCouldCause() const;
    bool typedInto(WindowId w) const {
        return event.kind == EventKind::Key && event.window == w && reachable(before, w);
    }

    static bool reachable(const Game& g, WindowId w) {
        return !g.ended() && g.window(w).isShown() && g.window(w).live().enabled;
    }

private:
    std::vector<std::string> found_;
};

std::string_view difficultyWord(const Game& g);

void checkLevels(CheckContext& c);

} // namespace zorvik::fuzz
