#pragma once

#include "toolkit/game.h"
#include "ui/front/window_set.h"

#include <array>
#include <cstdint>
#include <vector>

namespace zorvik::ui {

// The order in which the player made the game's enabled windows active: where the keyboard
// goes back to from a disabled window, which level an alert tells of, and which window the
// desktop keeps above which.
class ActivationOrder {
public:
    ActivationOrder(const Game& game, const WindowSet& windows)
        : game_(game)
        , windows_(windows) {}

    // An enabled window was made active.
    void madeActive(WindowId id) { activatedAt_[std::size_t(index(id))] = ++activations_; }

    // The real windows on screen, the one made active last first.
    std::vector<DesktopWindow*> byActivation() const;
    // The enabled game window on screen that the player was in last, apart from `disabled`.
    GameWindow* keyboardOwner(WindowId disabled) const;
    // The level on screen that the player was in last: the one an alert tells of.
    GameWindow* levelInLast() const;

private:
    std::uint64_t activatedAt(WindowId id) const { return activatedAt_[std::size_t(index(id))]; }

    const Game& game_;
    const WindowSet& windows_;
    std::array<std::uint64_t, kWindowCount> activatedAt_{};
    std::uint64_t activations_ = 0;
};

} // namespace zorvik::ui
