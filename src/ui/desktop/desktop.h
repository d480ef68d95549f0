#pragma once

#include "ui/desktop/desktop_window.h"

#include <QMargins>

#include <memory>

namespace zorvik::ui {

// Everything that one desktop does differently from another, behind one object: the window
// frames and the game's own title bar, placement, how a window takes the keyboard back, which
// window stays above which, and how the program ends. Chosen once for the platform the program
// runs on; what shows only on the first window (whether an X11 window manager follows the hints,
// whether a Wayland compositor leaves the decorations to the client) settles its kind once, then.
// No call waits on the desktop: answers that come later are taken as they come.
class Desktop {
public:
    enum class Kind {
        NoWindowManager,          // offscreen, or an X server alone: nothing frames the windows
        X11FollowsHints,          // frames as the window hints ask
        X11IgnoresHints,          // offers minimise and maximise whatever the hints say
        WaylandServerDecorations, // the compositor frames the windows
        WaylandClientDecorations, // the client must, where Qt would frame them wrong
    };

    // The desktop that the running application is on; call once the application object exists.
    static std::unique_ptr<Desktop> forPlatform();
    // A desktop that behaves as one of `kind` on whatever platform runs (for tests: offscreen,
    // a Wayland desktop's ways). An X11 kind gives the X11 desktop, which learns its kind from
    // the window manager, and needs the X11 platform.
    static std::unique_ptr<Desktop> ofKind(Kind kind);

    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;
    virtual ~Desktop() = default;

    Kind kind() const { return kind_; }
    // The windows whose order the desktop may need; until set, it sees none.
    void attach(const DesktopWindows* windows) { windows_ = windows; }

    // A window just made: it asks for its frame.
    virtual void adopt(DesktopWindow& window);
    // Centres the window's frame on its screen, as far as the frame is known; a window whose
    // frame becomes known later is moved once then.
    virtual void place(DesktopWindow& window);
    // The window is about to come on screen; `parent` is the level it tells of, for an alert.
    virtual void showing(DesktopWindow& window, DesktopWindow* parent);
    // The window was made active.
    virtual void activated(DesktopWindow& window);
    // Whether the desktop may give the window the keyboard (a disabled window may not).
    virtual void setAcceptsKeyboard(DesktopWindow& window, bool accepts);
    // The window takes the keyboard back from a disabled window that the desktop made active.
    virtual void takeKeyboardBack(DesktopWindow& window);
    // The window takes the keyboard for a key typed elsewhere: the key press is the recent input
    // a desktop wants to see before it lets a client move the keyboard.
    void takeKeyboardForKey(DesktopWindow& window);
    // The window is going away.
    virtual void forget(DesktopWindow& window);
    // Ends the program with `status` once the game has ended and its windows are gone.
    virtual int finish(int status) { return status; }

protected:
    explicit Desktop(Kind kind)
        : kind_(kind) {}
    void settle(Kind kind) { kind_ = kind; }
    std::vector<DesktopWindow*> byActivation() const;
    // Centres the frame of a window that `frame` surrounds.
    static void centre(DesktopWindow& window, const QMargins& frame);

private:
    Kind kind_;
    const DesktopWindows* windows_ = nullptr;
};

} // namespace zorvik::ui
