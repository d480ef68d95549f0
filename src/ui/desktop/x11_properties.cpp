/*
 * Reads and writes X11 window properties over the connection that Qt already holds. ofQt interns
 * the atoms and reads the root window's _NET_SUPPORTED once; supports searches that stored list,
 * so a window manager that starts later shows up only in a new Connection. Reads block for the X
 * server's reply, while writes are queued and flushed. After requestFrameExtents the answer is
 * fetched by calling frameExtents later, which may still find nothing. displayAnswers stands
 * apart, on a connection of its own.
 */
#include "ui/desktop/x11_properties.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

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

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template <class T> using Reply = std::unique_ptr<T, FreeDeleter>;

xcb_window_t rootOf(xcb_connection_t* c) {
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

// A property's 32-bit values, empty where the window has none. All of them: a window manager
// may list well over a hundred features in _NET_SUPPORTED (kwin_x11 does).
std::vector<std::uint32_t> cardinals(xcb_connection_t* c, xcb_window_t w, xcb_atom_t property,
                                     xcb_atom_t type) {
    // Counted in 32-bit units, not bytes: at most 65,536 values, or 256 KiB.
    constexpr std::uint32_t kMostValues = 1u << 16;
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        c, xcb_get_property(c, 0, w, property, type, 0, kMostValues), nullptr));
    // A failed request gives no reply, and a missing property gives one with format 0; both come
    // out as an empty list.
    if (!reply || reply->format != 32) return {};
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    // The length is in bytes, so 16 bytes make 4 values; they are copied before the reply is
    // freed.
    return std::vector<std::uint32_t>(values,
                                      values + xcb_get_property_value_length(reply.get()) / 4);
}

// Every name asked at once, then every answer read: one round trip in all.
template <std::size_t N>
std::array<xcb_atom_t, N> intern(xcb_connection_t* c,
                                 const std::array<std::string_view, N>& names) {
    std::array<xcb_intern_atom_cookie_t, N> cookies{};
    for (std::size_t i = 0; i < N; ++i)
        cookies[i] = xcb_intern_atom(c, 0, std::uint16_t(names[i].size()), names[i].data());
    std::array<xcb_atom_t, N> atoms{};
    for (std::size_t i = 0; i < N; ++i) {
        Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(c, cookies[i], nullptr));
        atoms[i] = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }
    return atoms;
}
} // namespace

bool displayAnswers() {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    const bool answers = xcb_connection_has_error(c) == 0;
    // xcb_connect returns a connection object even on failure, and that one has to be disconnected
    // too.
    xcb_disconnect(c);
    return answers;
}

std::optional<Connection> Connection::ofQt() {
    auto* native =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* c = native ? native->connection() : nullptr;
    if (!c) return std::nullopt;
    // The order here must match the fields of Atoms: index 4 becomes atoms.supported, which is
    // then read from the root window.
    const auto a =
        intern<8>(c, {"_MOTIF_WM_HINTS", "_NET_FRAME_EXTENTS", "_NET_REQUEST_FRAME_EXTENTS",
                      "_NET_WM_ALLOWED_ACTIONS", "_NET_SUPPORTED", "_NET_WM_ACTION_MINIMIZE",
                      "_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT"});
    const Atoms atoms{a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]};
    return Connection(c, atoms, cardinals(c, rootOf(c), atoms.supported, XCB_ATOM_ATOM));
}

bool Connection::supports(xcb_atom_t feature) const {
    return std::find(supported_.begin(), supported_.end(), feature) != supported_.end();
}

void Connection::setDecorations(xcb_window_t w, bool closeBox, bool titleBar) const {
    const std::uint32_t decorations =
        titleBar ? kDecorationBorder | kDecorationTitle | (closeBox ? kDecorationMenu : 0u) : 0u;
    // The two flags make the next two fields count, so decorations of 0 mean no frame rather than
    // the default one. With a title bar and a close box the first three values are 3, 36 and 26;
    // with a title bar alone they are 3, 4 and 10.
    const std::array<std::uint32_t, 5> hints{kHintFunctions | kHintDecorations,
                                             kFunctionMove | (closeBox ? kFunctionClose : 0u),
                                             decorations, 0, 0};
    xcb_change_property(c_, XCB_PROP_MODE_REPLACE, w, atoms_.motifHints, atoms_.motifHints, 32,
                        std::uint32_t(hints.size()), hints.data());
    xcb_flush(c_);
}

void Connection::setAcceptsFocus(xcb_window_t w, bool accepts) const {
    // The property is replaced whole below, so its present values are read first to keep the other
    // hints.
    std::vector<std::uint32_t> hints = cardinals(c_, w, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS);
    // A missing property becomes nine zeros; the flag bits left clear mark the padded fields as
    // unset.
    hints.resize(kWmHintsLength, 0);
    hints[0] |= kInputHint;
    hints[1] = accepts ? 1 : 0;
    xcb_change_property(c_, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32,
                        std::uint32_t(hints.size()), hints.data());
    xcb_flush(c_);
}

void Connection::requestFrameExtents(xcb_window_t w) const {
    // Deleted before asking, so that frameExtents gives nothing until a new answer is written.
    xcb_delete_property(c_, w, atoms_.frameExtents);
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = w;
    message.type = atoms_.requestFrameExtents;
    // Sent to the root with these masks because the window manager listens there; message.window
    // names the window meant.
    xcb_send_event(c_, 0, rootOf(c_),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(c_);
}

std::optional<FrameExtents> Connection::frameExtents(xcb_window_t w) const {
    const auto values = cardinals(c_, w, atoms_.frameExtents, XCB_ATOM_CARDINAL);
    if (values.size() != 4) return std::nullopt;
    return FrameExtents{values[0], values[1], values[2], values[3]};
}

std::vector<xcb_atom_t> Connection::allowedActions(xcb_window_t w) const {
    return cardinals(c_, w, atoms_.allowedActions, XCB_ATOM_ATOM);
}

} // namespace zorvik::ui::x11
