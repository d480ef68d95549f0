#include "ui/desktop/wayland_window_rules.h"

#include "ui/front/game_window.h"
#include "ui/desktop/own_title_bar.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace zorvik::ui {

namespace {
bool isLevel(WindowId id) {
    return id == WindowId::Level1 || id == WindowId::Level2 || id == WindowId::Level3;
}

std::vector<GameWindow*> gameWindows() {
    std::vector<GameWindow*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = dynamic_cast<GameWindow*>(widget)) windows.push_back(window);
    return windows;
}
} // namespace

WaylandWindowRules::WaylandWindowRules(QApplication& app) {
    app.installEventFilter(this);
    for (QScreen* screen : QGuiApplication::screens()) watchScreen(screen);
    QObject::connect(&app, &QGuiApplication::screenAdded, this,
                     [this](QScreen* screen) { watchScreen(screen); });
}

void WaylandWindowRules::watchScreen(QScreen* screen) {
    // A new scale changes the screen's size in logical pixels.
    QObject::connect(screen, &QScreen::geometryChanged, this, [this] { rescale(); });
}

bool WaylandWindowRules::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Expose) {
        if (auto* handle = qobject_cast<QWindow*>(watched)) exposed(*handle);
        return false;
    }
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show) {
        if (auto* window = dynamic_cast<GameWindow*>(watched)) {
            if (event->type() == QEvent::WindowActivate)
                activated(*window);
            else
                showing(*window);
        }
    }
    return false;
}

std::vector<GameWindow*> WaylandWindowRules::byActivation() const {
    std::vector<GameWindow*> shown;
    for (GameWindow* window : gameWindows())
        if (window->isVisible()) shown.push_back(window);
    auto rank = [this](const GameWindow* w) {
        return std::find_if(activationOrder_.begin(), activationOrder_.end(),
                            [w](const QPointer<GameWindow>& p) { return p.data() == w; }) -
               activationOrder_.begin();
    };
    std::stable_sort(shown.begin(), shown.end(),
                     [&](const GameWindow* a, const GameWindow* b) { return rank(a) < rank(b); });
    return shown;
}

void WaylandWindowRules::activated(GameWindow& window) {
    // Only enabled windows count: a disabled one hands the keyboard back (FrontEnd).
    if (!window.isEnabled()) return;
    std::erase_if(activationOrder_,
                  [&window](const QPointer<GameWindow>& p) { return !p || p.data() == &window; });
    activationOrder_.insert(activationOrder_.begin(), QPointer<GameWindow>(&window));
}

void WaylandWindowRules::exposed(QWindow& handle) {
    // Qt has put its own decorations around the window once it has frame margins: a Wayland
    // client's surface holds no frame of the compositor's.
    if (handle.frameMargins().isNull()) return;
    for (GameWindow* window : gameWindows())
        if (window->windowHandle() == &handle && !window->ownTitleBar()) {
            takeDecorationsFromQt(*window);
            window->drawOwnTitleBar();
        }
}

void WaylandWindowRules::showing(GameWindow& window) {
    if (window.id() != WindowId::GameOver || !window.windowHandle()) return;
    // The window's toplevel is made as it is shown, with the parent it has then: the level the
    // player was in last, which is the one that died (Level 3 is still enabled then).
    for (GameWindow* level : byActivation()) {
        if (isLevel(level->id()) && level->windowHandle()) {
            window.windowHandle()->setTransientParent(level->windowHandle());
            return;
        }
    }
    window.windowHandle()->setTransientParent(nullptr);
}

void WaylandWindowRules::rescale() {
    // Qt takes a window's scale from its screen only when it makes the native window: the
    // window is made anew, at its screen's present scale. The one last active comes back last,
    // so that it keeps the keyboard.
    std::vector<GameWindow*> windows = byActivation();
    std::reverse(windows.begin(), windows.end());
    for (GameWindow* window : windows) {
        QWindow* handle = window->windowHandle();
        const QScreen* screen = window->screen();
        if (!handle || !screen ||
            qFuzzyCompare(handle->devicePixelRatio(), screen->devicePixelRatio()))
            continue;
        const bool active = window->isActiveWindow();
        window->hide();
        handle->destroy();
        window->show();
        if (active) window->activateWindow();
    }
}

} // namespace zorvik::ui
