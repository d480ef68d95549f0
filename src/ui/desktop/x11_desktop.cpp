#include "ui/desktop/x11_desktop.h"

#include <QCoreApplication>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace zorvik::ui {

std::unique_ptr<X11Desktop> X11Desktop::make() {
    std::optional<x11::Connection> x = x11::Connection::ofQt();
    if (!x) return nullptr;
    return std::unique_ptr<X11Desktop>(new X11Desktop(std::move(*x)));
}

X11Desktop::X11Desktop(x11::Connection x)
    : Desktop(x.windowManagerRuns() ? Kind::X11FollowsHints : Kind::NoWindowManager)
    , x_(std::move(x)) {
    QCoreApplication::instance()->installNativeEventFilter(this);
}

X11Desktop::~X11Desktop() {
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeNativeEventFilter(this);
}

X11Desktop::Framed* X11Desktop::find(xcb_window_t id) {
    const auto it = std::find_if(windows_.begin(), windows_.end(),
                                 [id](const Framed& f) { return f.id == id; });
    return it == windows_.end() ? nullptr : &*it;
}

X11Desktop::Framed& X11Desktop::framed(DesktopWindow& window) {
    const auto id = xcb_window_t(window.widget().winId());
    if (Framed* f = find(id)) return *f;
    return windows_.emplace_back(Framed{&window, id, std::nullopt, false});
}

void X11Desktop::adopt(DesktopWindow& window) {
    Framed& f = framed(window);
    const bool ownBar = kind() == Kind::X11IgnoresHints;
    x_.setDecorations(f.id, window.design().closeBox, !ownBar);
    if (ownBar) window.drawOwnTitleBar();
    // The answer comes as a property change, before or after the window is first placed.
    else if (x_.supports(x_.atoms().requestFrameExtents))
        x_.requestFrameExtents(f.id);
}

void X11Desktop::forget(DesktopWindow& window) {
    std::erase_if(windows_, [&window](const Framed& f) { return f.window == &window; });
}

QMargins X11Desktop::logical(DesktopWindow& window, const x11::FrameExtents& e) {
    const qreal ratio = window.widget().devicePixelRatioF();
    const auto px = [ratio](std::uint32_t v) { return int(v / ratio + 0.5); };
    return QMargins(px(e[0]), px(e[2]), px(e[1]), px(e[3]));
}

QMargins X11Desktop::expectedFrame(Framed& f) const {
    // A window with its own title bar asked for no frame.
    if (f.window->hasOwnTitleBar()) return QMargins();
    if (const auto own = x_.frameExtents(f.id)) return logical(*f.window, *own);
    if (lastFrame_) return logical(*f.window, *lastFrame_);
    const QWindow* handle = f.window->widget().windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

void X11Desktop::centre(Framed& f, const QMargins& frame) {
    Desktop::centre(*f.window, frame);
    f.placedFor = frame;
}

void X11Desktop::place(DesktopWindow& window) {
    Framed& f = framed(window);
    centre(f, expectedFrame(f));
}

void X11Desktop::frameSaid(Framed& f) {
    const std::optional<x11::FrameExtents> extents = x_.frameExtents(f.id);
    if (!extents) return; // taken away, to be said anew
    if (!f.window->hasOwnTitleBar()) lastFrame_ = *extents;
    const QMargins frame = logical(*f.window, *extents);
    // Only a window on screen is moved; one placed later reads its frame then.
    if (!f.placedFor || !f.window->widget().isVisible()) return;
    if (f.placeWhenFramed || *f.placedFor != frame) {
        f.placeWhenFramed = false;
        centre(f, frame);
    }
}

void X11Desktop::activated(DesktopWindow& window) {
    if (hintsChecked_ || kind() == Kind::NoWindowManager) return;
    if (!x_.supports(x_.atoms().allowedActions)) {
        hintsChecked_ = true;
        return;
    }
    // By the time it hands a window the keyboard, the window manager has read all its hints
    // (under load, metacity first lists actions that it takes back once it has read them).
    const Framed& f = framed(window);
    const std::vector<xcb_atom_t> allowed = x_.allowedActions(f.id);
    if (allowed.empty())
        awaitingActions_ = f.id;
    else
        checkHintsFollowed(allowed);
}

void X11Desktop::checkHintsFollowed(const std::vector<xcb_atom_t>& allowed) {
    hintsChecked_ = true;
    awaitingActions_.reset();
    // The hints forbid both on every window.
    const x11::Atoms& a = x_.atoms();
    const bool ignored = std::any_of(allowed.begin(), allowed.end(), [&a](xcb_atom_t action) {
        return action == a.actionMinimize || action == a.actionMaximizeHorz ||
               action == a.actionMaximizeVert;
    });
    if (!ignored) return;
    settle(Kind::X11IgnoresHints);
    for (Framed& f : windows_) {
        x_.setDecorations(f.id, f.window->design().closeBox, false);
        f.window->drawOwnTitleBar();
        // A window on screen grows by its bar and is centred as it will be framed, then once
        // more when the window manager has taken its frame away.
        if (f.window->widget().isVisible()) {
            centre(f, QMargins());
            f.placeWhenFramed = true;
        }
    }
}

void X11Desktop::setAcceptsKeyboard(DesktopWindow& window, bool accepts) {
    if (!window.widget().windowHandle()) return;
    x_.setAcceptsFocus(framed(window).id, accepts);
}

bool X11Desktop::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & ~0x80) != XCB_PROPERTY_NOTIFY) return false;
    const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
    Framed* f = find(change->window);
    if (!f || change->state != XCB_PROPERTY_NEW_VALUE) return false;
    if (change->atom == x_.atoms().frameExtents) {
        frameSaid(*f);
    } else if (change->atom == x_.atoms().allowedActions && awaitingActions_ == f->id) {
        const std::vector<xcb_atom_t> allowed = x_.allowedActions(f->id);
        if (!allowed.empty()) checkHintsFollowed(allowed);
    }
    return false; // Qt reads them too
}

} // namespace zorvik::ui
