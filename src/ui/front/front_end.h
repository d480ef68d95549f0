#pragma once

#include "toolkit/event.h"
#include "toolkit/game.h"
#include "ui/desktop/desktop.h"
#include "ui/front/calm_display.h"
#include "ui/front/game_window.h"
#include "ui/front/player_commands.h"
#include "ui/front/time_source.h"
#include "ui/front/window_events.h"
#include "ui/sound/sound.h"
#include "ui/widgets/font_preload.h"

#include <array>
#include <memory>
#include <string_view>
#include <vector>

class QKeyEvent;

namespace zorvik::ui {

// Runs one game on the desktop. Every shown window of the game is a real top-level window;
// clicks, typed characters, focus changes and close requests go to the game, and the game's
// timers run on the time source. After each event delivered to the game, the windows that it
// changed are brought in line and repainted, so the player sees the result of a whole handler
// at once. The real windows follow the game's: none is ever shown for a game window that is
// not. The front end holds no rule of the game; what the desktop does differently, the desktop
// object does.
class FrontEnd final : public WindowEvents, public DesktopWindows {
public:
    // With `calm`, colours change on screen at most three times a second (see CalmDisplay).
    // Without a desktop, the one the application runs on.
    FrontEnd(Game game, TimeSource& time, bool calm = false,
             std::unique_ptr<Desktop> desktop = nullptr);
    FrontEnd(const FrontEnd&) = delete;
    FrontEnd& operator=(const FrontEnd&) = delete;
    ~FrontEnd();

    const Game& game() const { return game_; }
    Desktop& desktop() { return *desktop_; }
    // The real window of a game window; null until the game first shows it.
    GameWindow* window(WindowId id) const { return windows_[std::size_t(index(id))].get(); }
    CalmDisplay& calmDisplay() { return calm_; }
    // Null where the game starts with no window on screen.
    const FontPreload* fontPreload() const { return fontPreload_.get(); }
    // What the player hears: it reads the boards after every refresh; the S key of a level
    // window turns it on and off. Null for none.
    void setSound(Sound* sound);

    // Events from the windows: see deliver.
    void click(WindowId id, std::string_view control) override {
        deliver(Event::click(id, control));
    }
    void type(WindowId id, char16_t code) override {
        if (!commands_.holdsKeysOf(id)) deliver(Event::key(id, code));
    }
    void closeRequest(WindowId id) override { deliver(Event::closeRequest(id)); }
    // Playing by ear: carried out by the front end, the game never hears of it.
    bool command(WindowId id, PlayerCommand command) override {
        return window(id) && commands_.run(*window(id), command);
    }
    bool paused() const { return commands_.paused(); }
    // The desktop has already moved its focus and the game draws nothing for it, so this
    // neither waits for the clock nor repaints.
    void focusChanged(WindowId id, std::string_view control) override {
        game_.deliver(Event::focus(id, control));
    }
    // An enabled window made active is where the player is. A disabled one (a click on a dead
    // board) hands the keyboard back to the enabled game window the player was in last.
    void activated(WindowId id) override;
    // The key goes to that same window, which is asked again to take the keyboard.
    void keyOnDisabledWindow(WindowId id, const QKeyEvent& key) override;
    bool ending() const override { return game_.ended(); }

    std::vector<DesktopWindow*> byActivation() const override;

private:
    // What the real window last showed of a game window.
    struct Shown {
        // The live state that the window was last centred for; only ever null or the game
        // window's current live state, so a re-created window is always told apart.
        const LiveState* placedFor = nullptr;
        bool visible = false;
        std::uint32_t shows = 0;
        std::uint64_t activatedAt = 0; // in the order enabled windows were made active
    };

    // Whether the game shows the window now.
    bool shownByGame(WindowId id) const;
    // The enabled game window on screen that the player was in last, apart from `disabled`.
    GameWindow* keyboardOwner(WindowId disabled) const;
    // The level on screen that the player was in last: the one an alert tells of.
    GameWindow* levelInLast() const;
    void wake();
    // The clock first catches up with the time source, so timers that fell due before the
    // event run first; then the changed windows are brought in line.
    void deliver(const Event& event);
    // The time source may have jumped (a suspended machine, a stopped process): the clock
    // resumes as after a stall, the same event as a log's stall line.
    void catchUp() { game_.deliver(Event::resume(time_.now())); }
    // Brings the changed windows in line with the game, each told what happened.
    void refresh(std::uint32_t changed);
    void refreshWindow(WindowId id);
    // Made, and adopted by the desktop, when the game first shows it.
    GameWindow& realWindow(WindowId id);
    void showState(GameWindow& window, const LiveState& live);
    void showHeldPictures();
    void finish();

    Game game_;
    TimeSource& time_;
    CalmDisplay calm_;
    std::unique_ptr<Desktop> desktop_;
    std::array<std::unique_ptr<GameWindow>, kWindowCount> windows_;
    std::array<Shown, kWindowCount> shown_;
    // What happened since the last refresh; its buffer is kept from one refresh to the next.
    std::vector<Happening> happened_;
    std::uint64_t activations_ = 0;
    PlayerCommands commands_{game_, time_};
    // Made with the first window shown, and at work once that window's first frame is painted
    // and the player acts on it.
    std::unique_ptr<FontPreload> fontPreload_;
    Sound* sound_ = nullptr;
};

} // namespace zorvik::ui
