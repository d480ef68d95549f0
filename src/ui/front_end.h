#pragma once

#include "toolkit/game.h"
#include "ui/game_window.h"
#include "ui/time_source.h"

#include <array>
#include <memory>
#include <string_view>

namespace zorvik::ui {

// Runs one game on the desktop. Every shown window of the game is a real top-level window;
// clicks, typed characters, focus changes and close requests go to the game, and the game's
// timers run on the time source. After each event delivered to the game, the windows that it
// changed are brought in line and repainted, so the player sees the result of a whole handler
// at once. The front end holds no rule of the game.
class FrontEnd {
public:
    FrontEnd(Game game, TimeSource& time);
    FrontEnd(const FrontEnd&) = delete;
    FrontEnd& operator=(const FrontEnd&) = delete;
    ~FrontEnd();

    const Game& game() const { return game_; }
    // The real window of a game window; null until the game first shows it.
    GameWindow* window(WindowId id) const { return windows_[std::size_t(index(id))].get(); }
    // True once the game has ended: windows may then close for good.
    bool ending() const { return game_.ended(); }

    // Events from the windows. Timers that fell due before the event run first.
    void click(WindowId id, std::string_view control);
    void type(WindowId id, char16_t code);
    void closeRequest(WindowId id);
    void focusChanged(WindowId id, std::string_view control);
    // A disabled window was made active (a click on a dead board): the keyboard goes to the
    // enabled game window that came to the front last.
    void disabledWindowActivated(WindowId id);

private:
    // What the real window last showed of a game window.
    struct Shown {
        // The live state that the window was last centred for; only ever null or the game
        // window's current live state, so a re-created window is always told apart.
        const LiveState* placedFor = nullptr;
        bool visible = false;
        std::uint32_t shows = 0;
        std::uint64_t broughtToFrontAt = 0; // in the order windows came to the front
    };

    void wake();
    void catchUp() { game_.resumeAfterStall(time_.now()); }
    template <class Event> void deliver(Event&& event);
    void refresh(std::uint32_t changed);
    void refreshWindow(WindowId id);
    void finish();

    Game game_;
    TimeSource& time_;
    std::array<std::unique_ptr<GameWindow>, kWindowCount> windows_;
    std::array<Shown, kWindowCount> shown_;
    std::uint64_t frontCount_ = 0;
};

} // namespace zorvik::ui
