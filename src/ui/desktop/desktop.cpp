#include "ui/desktop/desktop.h"

#include "ui/desktop/wayland_desktop.h"
#include "ui/desktop/x11_desktop.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace zorvik::ui {

namespace {
// Offscreen, or an X server without a window manager: the windows go where they are put.
class PlainDesktop final : public Desktop {
public:
    PlainDesktop()
        : Desktop(Kind::NoWindowManager) {}
};

bool onWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}
} // namespace

std::unique_ptr<Desktop> Desktop::forPlatform() {
    if (onWayland()) return std::make_unique<WaylandDesktop>(Kind::WaylandServerDecorations);
    if (QGuiApplication::platformName() == QLatin1String("xcb")) return X11Desktop::make();
    return std::make_unique<PlainDesktop>();
}

std::unique_ptr<Desktop> Desktop::ofKind(Kind kind) {
    switch (kind) {
    case Kind::WaylandServerDecorations:
    case Kind::WaylandClientDecorations:
        return std::make_unique<WaylandDesktop>(kind);
    case Kind::X11FollowsHints:
    case Kind::X11IgnoresHints:
        // What an X11 window manager does shows only on a real one.
        if (auto x11 = X11Desktop::make()) return x11;
        break;
    case Kind::NoWindowManager:
        break;
    }
    return std::make_unique<PlainDesktop>();
}

std::vector<DesktopWindow*> Desktop::byActivation() const {
    return windows_ ? windows_->byActivation() : std::vector<DesktopWindow*>{};
}

void Desktop::adopt(DesktopWindow&) {}

void Desktop::place(DesktopWindow& window) {
    // Qt knows the frame once the window was shown.
    const QWindow* handle = window.widget().windowHandle();
    centre(window, handle ? handle->frameMargins() : QMargins());
}

void Desktop::centre(DesktopWindow& window, const QMargins& frame) {
    QWidget& widget = window.widget();
    const QScreen* s = widget.screen() ? widget.screen() : QGuiApplication::primaryScreen();
    if (!s) return;
    // The frame is centred in the screen less its panels.
    const QRect available = s->availableGeometry();
    const QSize framed = widget.size().grownBy(frame);
    const QPoint frameTopLeft(available.x() + (available.width() - framed.width()) / 2,
                              available.y() + (available.height() - framed.height()) / 2);
    // The client area's place, which means the same whether or not the window was shown before.
    widget.setGeometry(QRect(frameTopLeft + QPoint(frame.left(), frame.top()), widget.size()));
}

void Desktop::showing(DesktopWindow&, DesktopWindow*) {}

void Desktop::activated(DesktopWindow&) {}

void Desktop::setAcceptsKeyboard(DesktopWindow&, bool) {}

void Desktop::takeKeyboardBack(DesktopWindow& window) {
    window.widget().raise();
    window.widget().activateWindow();
}

void Desktop::takeKeyboardForKey(DesktopWindow& window) {
    window.widget().raise();
    window.widget().activateWindow();
}

void Desktop::forget(DesktopWindow&) {}

} // namespace zorvik::ui
