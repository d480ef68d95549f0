#include "ui/front/window_set.h"

namespace zorvik::ui {

WindowSet::WindowSet(const Game& game, WindowEvents& events, CalmDisplay& calm, Desktop& desktop,
                     std::function<GameWindow*()> alertOwner)
    : game_(game)
    , events_(events)
    , calm_(calm)
    , desktop_(desktop)
    , alertOwner_(std::move(alertOwner)) {}

bool WindowSet::shownByGame(WindowId id) const {
    const LiveState* live = game_.window(id).liveOrNull();
    return live && live->visible;
}

void WindowSet::refresh(WindowId id, std::span<const Happening> happened) {
    const LiveState* live = game_.window(id).liveOrNull();
    Shown& shown = shown_[std::size_t(index(id))];
    auto& window = windows_[std::size_t(index(id))];
    if (!live || !live->visible) {
        if (live != shown.placedFor) shown.placedFor = nullptr;
        shown.visible = false;
        if (window) {
            if (live) showState(*window, *live, happened);
            window->hide();
        }
        return;
    }
    GameWindow& real = realWindow(id);
    showState(real, *live, happened);
    const bool opened = live != shown.placedFor;
    // Centred on every coming on screen: a window manager may move a window it takes off.
    if (opened || !shown.visible) {
        desktop_.place(real);
        shown.placedFor = live;
    }
    // Only a window that has just come on screen takes the focus. The game shows windows that
    // are already visible again and again (the game-over window at every death tick): those come
    // to the front, so a click on the dead board cannot bury them, but must not steal the focus
    // from another window, where a second level may be in play.
    if (opened || !shown.visible) {
        desktop_.showing(real, real.design().role == WindowRole::Alert ? alertOwner_() : nullptr);
        real.show();
        real.raise();
        real.activateWindow();
    } else if (live->shows != shown.shows) {
        real.raise();
    }
    shown.visible = true;
    shown.shows = live->shows;
}

void WindowSet::showState(GameWindow& window, const LiveState& live,
                          std::span<const Happening> happened) {
    const bool wasEnabled = window.isEnabled();
    window.showState(live, happened);
    if (window.isEnabled() != wasEnabled) desktop_.setAcceptsKeyboard(window, live.enabled);
}

GameWindow& WindowSet::realWindow(WindowId id) {
    auto& window = windows_[std::size_t(index(id))];
    if (!window) {
        window = std::make_unique<GameWindow>(game_, id, events_, calm_);
        desktop_.adopt(*window);
    }
    return *window;
}

void WindowSet::hideAll() {
    for (auto& window : windows_)
        if (window) window->hide();
}

void WindowSet::clear() {
    for (auto& window : windows_) {
        if (window) desktop_.forget(*window);
        window.reset();
    }
}

} // namespace zorvik::ui
