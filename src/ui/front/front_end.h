#pragma once

#include "toolkit/event.h"
#include "toolkit/game.h"
#include "ui/desktop/desktop.h"
#include "ui/front/activation_order.h"
#include "ui/front/calm_display.h"
#include "ui/front/event_pump.h"
#include "ui/front/game_exit.h"
#include "ui/front/game_window.h"
#include "ui/front/player_commands.h"
#include "ui/front/time_source.h"
#include "ui/front/wake_schedule.h"
#include "ui/front/window_events.h"
#include "ui/front/window_set.h"
#include "ui/sound/sound.h"
#include "ui/widgets/font_preload.h"

#include <memory>
#include <string_view>
#include <vector>

class QKeyEvent;

namespace zorvik::ui {

// Runs one game on the desktop. Every shown window of the game is a real top-level window;
// clicks, typed characters, focus changes and close requests go to the game, and the game's
// timers run on the time source. After each event delivered to the game, the windows that it
// changed are brought in line and repainted, so the player sees the result of a whole handler
// at once. The front end holds no rule of the game, and only puts together the parts that do
// one job each: the event pump, the window set, the activation order, the wakes that the calm
// display adds, the sound, the fonts and the exit. What the desktop does differently, the
// desktop object does.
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
    GameWindow* window(WindowId id) const { return windows_.window(id); }
    CalmDisplay& calmDisplay() { return calm_; }
    // Null where the game starts with no window on screen.
    const FontPreload* fontPreload() const { return fontPreload_.get(); }
    // What the player hears: it reads the boards after every refresh; the S key of a level
    // window turns it on and off. Null for none.
    void setSound(Sound* sound);

    // Events from the windows: see EventPump.
    void click(WindowId id, std::string_view control) override {
        pump_.deliver(Event::click(id, control));
    }
    void type(WindowId id, char16_t code) override {
        if (!commands_.holdsKeysOf(id)) pump_.deliver(Event::key(id, code));
    }
    void closeRequest(WindowId id) override { pump_.deliver(Event::closeRequest(id)); }
    // Playing by ear: carried out by the front end, the game never hears of it.
    bool command(WindowId id, PlayerCommand command) override {
        return window(id) && commands_.run(*window(id), command);
    }
    bool paused() const { return commands_.paused(); }
    // The desktop has already moved its focus and the game draws nothing for it.
    void focusChanged(WindowId id, std::string_view control) override {
        pump_.deliverQuietly(Event::focus(id, control));
    }
    // An enabled window made active is where the player is. A disabled one (a click on a dead
    // board) hands the keyboard back to the enabled game window the player was in last.
    void activated(WindowId id) override;
    // The key goes to that same window, which is asked again to take the keyboard.
    void keyOnDisabledWindow(WindowId id, const QKeyEvent& key) override;
    bool ending() const override { return game_.ended(); }

    std::vector<DesktopWindow*> byActivation() const override { return activation_.byActivation(); }

private:
    // Brings the changed windows in line with the game, each told what happened.
    void refresh(std::uint32_t changed);

    Game game_;
    TimeSource& time_;
    CalmDisplay calm_;
    std::unique_ptr<Desktop> desktop_;
    WindowSet windows_;
    ActivationOrder activation_{game_, windows_};
    WakeSchedule wakes_{game_, time_, calm_};
    GameExit exit_{wakes_, windows_};
    // What happened since the last refresh; its buffer is kept from one refresh to the next.
    std::vector<Happening> happened_;
    PlayerCommands commands_{game_, time_};
    EventPump pump_;
    std::unique_ptr<FontPreload> fontPreload_;
    Sound* sound_ = nullptr;
};

} // namespace zorvik::ui
