#pragma once

#include <xcb/xcb.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// What an X11 window manager reads from the game's windows and says about them, beyond what Qt
// tells it: each a single request on Qt's own connection, none waiting for the window manager.
namespace zorvik::ui::x11 {

// Whether the X server that DISPLAY names answers. Qt aborts where it does not.
bool displayAnswers();

// The atoms the game reads and writes, interned once.
struct Atoms {
    xcb_atom_t motifHints, frameExtents, requestFrameExtents, allowedActions, supported;
    xcb_atom_t actionMinimize, actionMaximizeHorz, actionMaximizeVert;
};

// Left, right, top, bottom, in device pixels, as _NET_FRAME_EXTENTS holds them.
using FrameExtents = std::array<std::uint32_t, 4>;

// Qt's connection to the X server, and the window manager's features as it listed them.
class Connection {
public:
    // Nothing where the program is no X11 client.
    static std::optional<Connection> ofQt();

    const Atoms& atoms() const { return atoms_; }
    // Whether a window manager runs that lists `feature` in _NET_SUPPORTED.
    bool supports(xcb_atom_t feature) const;
    bool windowManagerRuns() const { return !supported_.empty(); }

    // Asks for a fixed frame with a title bar and a border, no minimise or maximise, and a close
    // button with its window menu only where the design has a close box; the window may be
    // moved. Without `titleBar`, no frame at all: the window draws its own title bar (some
    // window managers, kwin_x11, draw a whole frame or none, never a border alone).
    void setDecorations(xcb_window_t w, bool closeBox, bool titleBar) const;
    // Whether the window manager may give the window the keyboard (WM_HINTS input).
    void setAcceptsFocus(xcb_window_t w, bool accepts) const;
    // Asks the window manager to say, in _NET_FRAME_EXTENTS, what frame it will put round a
    // window not yet on screen; what it left there before goes first, being maybe stale.
    void requestFrameExtents(xcb_window_t w) const;
    // The frame the window manager says it puts round the window, if it has said.
    std::optional<FrameExtents> frameExtents(xcb_window_t w) const;
    // What the window manager lets the player do with the window; empty until it says.
    std::vector<xcb_atom_t> allowedActions(xcb_window_t w) const;

private:
    Connection(xcb_connection_t* c, const Atoms& atoms, std::vector<xcb_atom_t> supported)
        : c_(c)
        , atoms_(atoms)
        , supported_(std::move(supported)) {}

    xcb_connection_t* c_;
    Atoms atoms_;
    std::vector<xcb_atom_t> supported_;
};

} // namespace zorvik::ui::x11
