#pragma once

#include "toolkit/window.h"
#include "ui/front/player_keys.h"

#include <string_view>

class QKeyEvent;

namespace zorvik::ui {

// What a game window reports to whoever runs the game: the player's clicks, typed characters,
// focus changes and close requests, and what the desktop did to the window.
class WindowEvents {
public:
    virtual void click(WindowId id, std::string_view control) = 0;
    virtual void type(WindowId id, char16_t code) = 0;
    virtual void focusChanged(WindowId id, std::string_view control) = 0;
    virtual void closeRequest(WindowId id) = 0;
    // A key of a level window for playing by ear; false when it means nothing there now.
    virtual bool command(WindowId id, PlayerCommand command) = 0;
    // The desktop made the window active, enabled or not.
    virtual void activated(WindowId id) = 0;
    // A key was typed in a disabled window that kept the keyboard all the same (the desktop
    // would not let it go).
    virtual void keyOnDisabledWindow(WindowId id, const QKeyEvent& key) = 0;
    // True once the game has ended: windows may then close for good.
    virtual bool ending() const = 0;

protected:
    ~WindowEvents() = default;
};

} // namespace zorvik::ui
