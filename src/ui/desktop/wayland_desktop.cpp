#include "ui/desktop/wayland_desktop.h"

#include "ui/desktop/own_title_bar.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace zorvik::ui {

WaylandDesktop::WaylandDesktop(Kind kind)
    : Desktop(kind) {
    for (QScreen* screen : QGuiApplication::screens()) watchScreen(screen);
    QObject::connect(qGuiApp, &QGuiApplication::screenAdded, this,
                     [this](QScreen* screen) { watchScreen(screen); });
}

void WaylandDesktop::watchScreen(QScreen* screen) {
    // A new scale changes the screen's size in logical pixels.
    QObject::connect(screen, &QScreen::geometryChanged, this, [this] { rescale(); });
}

void WaylandDesktop::adopt(DesktopWindow& window) {
    adopted_.push_back(&window);
    // Once the client is known to draw the decorations, a new window has the game's own bar
    // from the start.
    if (kind() == Kind::WaylandClientDecorations) drawOwnTitleBar(window);
    // Exposures go to the native window, which the widget keeps from now on.
    window.widget().winId();
    if (QWindow* handle = window.widget().windowHandle()) handle->installEventFilter(this);
}

void WaylandDesktop::forget(DesktopWindow& window) {
    std::erase(adopted_, &window);
}

void WaylandDesktop::drawOwnTitleBar(DesktopWindow& window) {
    if (window.hasOwnTitleBar()) return;
    takeDecorationsFromQt(window.widget());
    window.drawOwnTitleBar();
}

bool WaylandDesktop::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Expose)
        for (DesktopWindow* window : adopted_)
            if (window->widget().windowHandle() == watched) exposed(*window);
    return false;
}

void WaylandDesktop::exposed(DesktopWindow& window) {
    // Qt has put its own decorations round the window once it has frame margins: a Wayland
    // client's surface holds no frame of the compositor's.
    const QWindow* handle = window.widget().windowHandle();
    if (window.hasOwnTitleBar() || !handle || handle->frameMargins().isNull()) return;
    settle(Kind::WaylandClientDecorations);
    drawOwnTitleBar(window);
}

void WaylandDesktop::showing(DesktopWindow& window, DesktopWindow* parent) {
    // The window's toplevel is made as it is shown, with the parent it has then.
    window.widget().winId();
    QWindow* parentHandle = parent ? parent->widget().windowHandle() : nullptr;
    if (QWindow* handle = window.widget().windowHandle()) handle->setTransientParent(parentHandle);
}

void WaylandDesktop::takeKeyboardBack(DesktopWindow& window) {
    // A compositor lets no client raise a window, and may refuse to hand it the keyboard for a
    // click (GNOME does: the click's release counts as no recent input); a window mapped anew
    // comes on top, with the keyboard.
    QWidget& widget = window.widget();
    if (widget.isVisible()) {
        widget.hide();
        widget.show();
    }
    Desktop::takeKeyboardBack(window);
}

void WaylandDesktop::rescale() {
    // Qt takes a window's scale from its screen only when it makes the native window: the
    // window is made anew, at its screen's present scale. The one last active comes back last,
    // so that it keeps the keyboard.
    std::vector<DesktopWindow*> windows = byActivation();
    std::reverse(windows.begin(), windows.end());
    for (DesktopWindow* window : windows) {
        QWidget& widget = window->widget();
        QWindow* handle = widget.windowHandle();
        const QScreen* screen = widget.screen();
        if (!handle || !screen ||
            qFuzzyCompare(handle->devicePixelRatio(), screen->devicePixelRatio()))
            continue;
        const bool active = widget.isActiveWindow();
        widget.hide();
        handle->destroy();
        widget.show();
        if (active) widget.activateWindow();
    }
}

int WaylandDesktop::finish(int status) {
    // The game has nothing to save, and the compositor drops every window of a client that is
    // gone: the process ends at once, without Qt's teardown (in Qt 6.4 the main thread can wait
    // there for the Wayland event thread, which waits for a read that never finishes).
    std::fflush(nullptr);
    std::_Exit(status);
}

} // namespace zorvik::ui
