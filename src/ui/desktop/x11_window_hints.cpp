#include "ui/desktop/x11_window_hints.h"

#include <QGuiApplication>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <poll.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

namespace zorvik::ui::x11 {

namespace {
// The Motif window manager hints, as window managers read them from _MOTIF_WM_HINTS.
constexpr std::uint32_t kHintFunctions = 1u << 0;
constexpr std::uint32_t kHintDecorations = 1u << 1;
constexpr std::uint32_t kFunctionMove = 1u << 2;
constexpr std::uint32_t kFunctionClose = 1u << 5;
constexpr std::uint32_t kDecorationBorder = 1u << 1;
constexpr std::uint32_t kDecorationTitle = 1u << 3;
constexpr std::uint32_t kDecorationMenu = 1u << 4;

// WM_HINTS: flags, input, initial state, icon pixmap, icon window, icon x, icon y, icon mask,
// window group.
constexpr std::uint32_t kInputHint = 1u << 0;
constexpr std::size_t kWmHintsLength = 9;

// How long a window manager may take to say what frame it puts round a window, or what it
// lets the player do with it.
constexpr int kWindowManagerWaitMs = 300;

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template <class T> using Reply = std::unique_ptr<T, FreeDeleter>;

xcb_connection_t* qtConnection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t* c, std::string_view name) {
    Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, std::uint16_t(name.size()), name.data()), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

xcb_window_t rootOf(xcb_connection_t* c) {
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

// A property's 32-bit values, empty where the window has none. All of them: a window manager
// may list well over a hundred features in _NET_SUPPORTED (kwin_x11 does).
std::vector<std::uint32_t> cardinals(xcb_connection_t* c, xcb_window_t w, xcb_atom_t property,
                                     xcb_atom_t type) {
    constexpr std::uint32_t kMostValues = 1u << 16;
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        c, xcb_get_property(c, 0, w, property, type, 0, kMostValues), nullptr));
    if (!reply || reply->format != 32) return {};
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return std::vector<std::uint32_t>(values,
                                      values + xcb_get_property_value_length(reply.get()) / 4);
}

bool windowManagerSupports(xcb_connection_t* c, xcb_atom_t feature) {
    const auto supported = cardinals(c, rootOf(c), atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    return std::find(supported.begin(), supported.end(), feature) != supported.end();
}

// Waits on a private connection, so that Qt's own event queue is left alone, until the window
// manager has set `property` on `w` (as many 32-bit values as `count`, or any where it is 0).
// `ask` runs first, on that connection, once the window's property changes are watched.
std::vector<std::uint32_t> awaitProperty(xcb_window_t w, std::string_view property, xcb_atom_t type,
                                         std::size_t count,
                                         void (*ask)(xcb_connection_t*, xcb_window_t, xcb_atom_t)) {
    std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> own(
        xcb_connect(nullptr, nullptr), xcb_disconnect);
    xcb_connection_t* c = own.get();
    if (xcb_connection_has_error(c)) return {};
    const xcb_atom_t name = atom(c, property);
    const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(c, w, XCB_CW_EVENT_MASK, &mask);
    if (ask) ask(c, w, name);
    xcb_flush(c);

    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(kWindowManagerWaitMs);
    for (;;) {
        auto values = cardinals(c, w, name, type);
        if (count == 0 ? !values.empty() : values.size() == count) return values;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return {};
        // Sleep until any event of ours comes in (a property change on the window).
        pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
        if (xcb_generic_event_t* queued = xcb_poll_for_queued_event(c))
            std::free(queued);
        else
            poll(&fd, 1, int(left.count()));
        while (xcb_generic_event_t* event = xcb_poll_for_event(c)) std::free(event);
    }
}

// Asks the window manager what frame it will put round a window not yet on screen.
void requestFrameExtents(xcb_connection_t* c, xcb_window_t w, xcb_atom_t extents) {
    // What a window manager left on a window it took off screen may be stale (or zero).
    xcb_delete_property(c, w, extents);
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = w;
    message.type = atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    xcb_send_event(c, 0, rootOf(c),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
}
} // namespace

bool framesReported() {
    xcb_connection_t* c = qtConnection();
    return c && windowManagerSupports(c, atom(c, "_NET_FRAME_EXTENTS"));
}

bool displayAnswers() {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    const bool answers = xcb_connection_has_error(c) == 0;
    xcb_disconnect(c);
    return answers;
}

void setDecorations(QWidget& window, bool closeBox, bool titleBar) {
    xcb_connection_t* c = qtConnection();
    if (!c) return;
    const auto w = xcb_window_t(window.winId());
    // A window that draws its own title bar asks for no frame at all: some window managers
    // (kwin_x11) draw a whole frame or none, never a border alone.
    const std::uint32_t decorations =
        titleBar ? kDecorationBorder | kDecorationTitle | (closeBox ? kDecorationMenu : 0u) : 0u;
    const std::array<std::uint32_t, 5> hints{kHintFunctions | kHintDecorations,
                                             kFunctionMove | (closeBox ? kFunctionClose : 0u),
                                             decorations, 0, 0};
    // A window on screen is framed anew: the extents of its old frame go, so that frameExtents
    // waits for the new one.
    if (window.isVisible()) xcb_delete_property(c, w, atom(c, "_NET_FRAME_EXTENTS"));
    const xcb_atom_t motif = atom(c, "_MOTIF_WM_HINTS");
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, motif, motif, 32, std::uint32_t(hints.size()),
                        hints.data());
    xcb_flush(c);
}

bool ignoresFunctionHints(QWidget& window) {
    // The same window manager frames every window: one look at the first window on screen.
    static std::optional<bool> ignores;
    if (ignores) return *ignores;
    xcb_connection_t* c = qtConnection();
    if (!c || !windowManagerSupports(c, atom(c, "_NET_WM_ALLOWED_ACTIONS"))) return false;
    if (!window.isVisible()) return false;
    const auto allowed = awaitProperty(xcb_window_t(window.winId()), "_NET_WM_ALLOWED_ACTIONS",
                                       XCB_ATOM_ATOM, 0, nullptr);
    // The hints forbid both on every window.
    const std::array<xcb_atom_t, 3> forbidden{atom(c, "_NET_WM_ACTION_MINIMIZE"),
                                              atom(c, "_NET_WM_ACTION_MAXIMIZE_HORZ"),
                                              atom(c, "_NET_WM_ACTION_MAXIMIZE_VERT")};
    ignores = std::any_of(allowed.begin(), allowed.end(), [&](xcb_atom_t action) {
        return std::find(forbidden.begin(), forbidden.end(), action) != forbidden.end();
    });
    return *ignores;
}

void setAcceptsFocus(QWidget& window, bool accepts) {
    xcb_connection_t* c = qtConnection();
    if (!c || !window.windowHandle()) return;
    const auto w = xcb_window_t(window.winId());
    std::vector<std::uint32_t> hints = cardinals(c, w, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS);
    hints.resize(kWmHintsLength, 0);
    hints[0] |= kInputHint;
    hints[1] = accepts ? 1 : 0;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32,
                        std::uint32_t(hints.size()), hints.data());
    xcb_flush(c);
}

std::optional<QMargins> frameExtents(QWidget& window) {
    xcb_connection_t* c = qtConnection();
    if (!c) return std::nullopt;
    const auto w = xcb_window_t(window.winId());
    // Some window managers list the request as supported and never answer it: after one
    // unanswered request the frame is learnt only from windows on screen.
    static bool requestsAnswered = true;
    std::vector<std::uint32_t> extents;
    if (!framesReported()) {
        // No window manager, or one that does not say: nothing to wait for.
    } else if (window.isVisible()) {
        extents = awaitProperty(w, "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL, 4, nullptr);
    } else if (requestsAnswered &&
               windowManagerSupports(c, atom(c, "_NET_REQUEST_FRAME_EXTENTS"))) {
        // A round trip, so that the hints the frame depends on are in place before the ask.
        Reply<xcb_get_input_focus_reply_t>(
            xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
        extents = awaitProperty(w, "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL, 4, requestFrameExtents);
        requestsAnswered = extents.size() == 4;
    }
    if (extents.size() != 4) return std::nullopt;
    // Left, right, top, bottom, in device pixels.
    const qreal ratio = window.devicePixelRatioF();
    const auto logical = [ratio](std::uint32_t v) { return int(v / ratio + 0.5); };
    return QMargins(logical(extents[0]), logical(extents[2]), logical(extents[1]),
                    logical(extents[3]));
}

} // namespace zorvik::ui::x11
