#pragma once

#include "toolkit/window.h"
#include "ui/front/window_events.h"

#include <vector>

class QKeyEvent;

namespace zorvik::ui {

// Where a key pressed in a game window goes: a level window's keys for playing by ear to the
// front end, never to the game; every other key to the game as the characters it types.
class WindowKeys {
public:
    WindowKeys(const WindowDesign& design, WindowId id, WindowEvents& events)
        : design_(design)
        , id_(id)
        , events_(events) {}

    // The characters a key press types. Enter is carriage return whichever Enter key it was.
    static std::vector<char16_t> typedCodes(const QKeyEvent& event);

    // True where the key was a command for playing by ear and is used up.
    bool tookCommand(const QKeyEvent& event) const;
    void type(const std::vector<char16_t>& codes) const;

private:
    const WindowDesign& design_;
    WindowId id_;
    WindowEvents& events_;
};

} // namespace zorvik::ui
