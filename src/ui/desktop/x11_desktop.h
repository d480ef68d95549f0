#pragma once

#include "ui/desktop/desktop.h"
#include "ui/desktop/x11_properties.h"

#include <QAbstractNativeEventFilter>
#include <QMargins>

#include <optional>
#include <vector>

namespace zorvik::ui {

// An X11 desktop. The windows ask for a fixed frame with a title bar, a close button only where
// the design has a close box, and never minimise or maximise. A window manager that offers to
// minimise or maximise the first window made active all the same follows its own rules, not the
// hints: from then on every window asks for no frame and draws the game's own title bar.
// Nothing here waits for the window manager: what it says of a window (the frame it puts round
// it, what it lets the player do) is read from the property change that says it, so a window
// placed before its frame was known is moved once, when it becomes known.
class X11Desktop final : public Desktop, public QAbstractNativeEventFilter {
public:
    // Null where the program is no X11 client.
    static std::unique_ptr<X11Desktop> make();
    ~X11Desktop() override;

    void adopt(DesktopWindow& window) override;
    void place(DesktopWindow& window) override;
    void activated(DesktopWindow& window) override;
    void setAcceptsKeyboard(DesktopWindow& window, bool accepts) override;
    void forget(DesktopWindow& window) override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    struct Framed {
        DesktopWindow* window;
        xcb_window_t id;
        // The frame the window was last centred for, once it was.
        std::optional<QMargins> placedFor;
        // Centred again when the window manager next says its frame, whatever it is.
        bool placeWhenFramed = false;
    };

    explicit X11Desktop(x11::Connection x);
    Framed* find(xcb_window_t id);
    Framed& framed(DesktopWindow& window);
    // Left, top, right, bottom in logical pixels.
    static QMargins logical(DesktopWindow& window, const x11::FrameExtents& extents);
    // The best word on the frame round the window: its own, else the last one said.
    QMargins expectedFrame(Framed& f) const;
    void centre(Framed& f, const QMargins& frame);
    void frameSaid(Framed& f);
    void checkHintsFollowed(const std::vector<xcb_atom_t>& allowed);

    x11::Connection x_;
    std::vector<Framed> windows_;
    // The frame that the window manager last said it puts round a window of the game.
    std::optional<x11::FrameExtents> lastFrame_;
    bool hintsChecked_ = false;
    // The window whose allowed actions are awaited, to tell whether the hints are followed.
    std::optional<xcb_window_t> awaitingActions_;
};

} // namespace zorvik::ui
