#pragma once

#include "toolkit/game.h"
#include "ui/desktop/desktop.h"
#include "ui/front/calm_display.h"
#include "ui/front/game_window.h"
#include "ui/front/window_events.h"

#include <array>
#include <functional>
#include <memory>
#include <span>

namespace zorvik::ui {

// The real windows of the game's windows, which follow the game's: each is made, and adopted
// by the desktop, when the game first shows it, and none is ever on screen for a game window
// that is not.
class WindowSet {
public:
    using Windows = std::array<std::unique_ptr<GameWindow>, kWindowCount>;
    // `alertOwner`: the level window an alert that comes on screen tells of, or null.
    WindowSet(const Game& game, WindowEvents& events, CalmDisplay& calm, Desktop& desktop,
              std::function<GameWindow*()> alertOwner);
    WindowSet(const WindowSet&) = delete;
    WindowSet& operator=(const WindowSet&) = delete;
    ~WindowSet() { clear(); }

    // The real window of a game window; null until the game first shows it.
    GameWindow* window(WindowId id) const { return windows_[std::size_t(index(id))].get(); }
    // Every slot, in window order; those never shown are null.
    const Windows& all() const { return windows_; }
    // Whether the game shows the window now.
    bool shownByGame(WindowId id) const;

    // Brings the real window of `id` in line with the game, told what happened.
    void refresh(WindowId id, std::span<const Happening> happened);
    void hideAll();
    // Every real window goes, the desktop told first.
    void clear();

private:
    // What the real window last showed of a game window.
    struct Shown {
        // The live state that the window was last centred for; only ever null or the game
        // window's current live state, so a re-created window is always told apart.
        const LiveState* placedFor = nullptr;
        bool visible = false;
        std::uint32_t shows = 0;
    };

    // Made, and adopted by the desktop, when the game first shows it.
    GameWindow& realWindow(WindowId id);
    void showState(GameWindow& window, const LiveState& live, std::span<const Happening> happened);

    const Game& game_;
    WindowEvents& events_;
    CalmDisplay& calm_;
    Desktop& desktop_;
    std::function<GameWindow*()> alertOwner_;
    Windows windows_;
    std::array<Shown, kWindowCount> shown_;
};

} // namespace zorvik::ui
