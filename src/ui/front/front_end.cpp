#include "ui/front/front_end.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>

namespace zorvik::ui {

namespace {
constexpr std::uint32_t kAllWindowBits = (1u << kWindowCount) - 1;
}

FrontEnd::FrontEnd(Game game, TimeSource& time, bool calm, std::unique_ptr<Desktop> desktop)
    : game_(std::move(game))
    , time_(time)
    , calm_(calm)
    , desktop_(desktop ? std::move(desktop) : Desktop::forPlatform()) {
    desktop_->attach(this);
    time_.setWakeHandler([this] { wake(); });
    game_.keepHappenings(true);
    // The game's clock is brought to the time source's now before anything is shown.
    catchUp();
    refresh(game_.takeChanges() | kAllWindowBits);
    std::vector<const WindowDesign*> designs;
    for (WindowId id : kAllWindows) designs.push_back(&game_.window(id).design());
    for (const auto& window : windows_)
        if (window && window->isVisible()) {
            fontPreload_ = std::make_unique<FontPreload>(designs, *window);
            break;
        }
}

FrontEnd::~FrontEnd() {
    time_.setWakeHandler({});
    time_.wakeAt(std::nullopt);
    desktop_->attach(nullptr);
    for (auto& window : windows_) {
        if (window) desktop_->forget(*window);
        window.reset();
    }
}

void FrontEnd::setSound(Sound* sound) {
    sound_ = sound;
    commands_.setSound(sound);
}

void FrontEnd::wake() {
    catchUp();
    refresh(game_.takeChanges());
}

void FrontEnd::deliver(const Event& event) {
    catchUp();
    game_.deliver(event);
    refresh(game_.takeChanges());
}

bool FrontEnd::shownByGame(WindowId id) const {
    const LiveState* live = game_.window(id).liveOrNull();
    return live && live->visible;
}

void FrontEnd::activated(WindowId id) {
    GameWindow& window = *this->window(id);
    if (!window.isEnabled()) {
        GameWindow* target = keyboardOwner(id);
        if (!target) return;
        // Deferred until the desktop is done with the activation under way, which a compositor
        // would otherwise finish after ours. By then the player may have closed the window.
        const WindowId targetId = target->id();
        QTimer::singleShot(0, target, [this, target, targetId] {
            if (shownByGame(targetId) && target->isVisible()) desktop_->takeKeyboardBack(*target);
        });
        return;
    }
    shown_[std::size_t(index(id))].activatedAt = ++activations_;
    desktop_->activated(window);
}

std::vector<DesktopWindow*> FrontEnd::byActivation() const {
    std::vector<GameWindow*> shown;
    for (const auto& window : windows_)
        if (window && window->isVisible()) shown.push_back(window.get());
    std::stable_sort(shown.begin(), shown.end(), [this](const GameWindow* a, const GameWindow* b) {
        return shown_[std::size_t(index(a->id()))].activatedAt >
               shown_[std::size_t(index(b->id()))].activatedAt;
    });
    return std::vector<DesktopWindow*>(shown.begin(), shown.end());
}

GameWindow* FrontEnd::levelInLast() const {
    for (DesktopWindow* window : byActivation())
        if (window->design().role == WindowRole::Level) return static_cast<GameWindow*>(window);
    return nullptr;
}

GameWindow* FrontEnd::keyboardOwner(WindowId disabled) const {
    GameWindow* owner = nullptr;
    std::uint64_t latest = 0;
    for (WindowId other : kAllWindows) {
        const LiveState* live = game_.window(other).liveOrNull();
        const Shown& shown = shown_[std::size_t(index(other))];
        if (other == disabled || !live || !live->visible || !live->enabled || !window(other))
            continue;
        if (!owner || shown.activatedAt > latest) {
            owner = window(other);
            latest = shown.activatedAt;
        }
    }
    return owner;
}

void FrontEnd::keyOnDisabledWindow(WindowId id, const QKeyEvent& key) {
    GameWindow* target = keyboardOwner(id);
    if (!target) return;
    desktop_->takeKeyboardForKey(*target);
    target->takeKey(key);
}

void FrontEnd::refresh(std::uint32_t changed) {
    game_.takeHappenings(happened_);
    if (game_.ended()) {
        finish();
        return;
    }
    // What happened is told before any window comes or goes: a death's cause before the
    // game-over window it opens.
    for (auto& window : windows_)
        if (window) window->reading().follow(happened_);
    for (WindowId id : kAllWindows)
        if (changed & (1u << index(id))) refreshWindow(id);
    commands_.follow();
    showHeldPictures();
    if (sound_) sound_->heard(game_, happened_);
}

// Pictures the calm display held back go on screen as soon as it lets them; the front end
// wakes for that moment as well as for the game's next timer, and the game is not told.
void FrontEnd::showHeldPictures() {
    std::optional<std::int64_t> due = game_.nextDue();
    for (auto& window : windows_) {
        if (!window || !window->pictureHeld()) continue;
        window->showHeldPicture();
        if (!window->pictureHeld()) continue;
        const std::int64_t next = calm_.nextChangeAt();
        due = due ? std::min(*due, next) : next;
    }
    time_.wakeAt(due);
}

void FrontEnd::refreshWindow(WindowId id) {
    const LiveState* live = game_.window(id).liveOrNull();
    Shown& shown = shown_[std::size_t(index(id))];
    auto& window = windows_[std::size_t(index(id))];
    if (!live || !live->visible) {
        if (live != shown.placedFor) shown.placedFor = nullptr;
        shown.visible = false;
        if (window) {
            if (live) showState(*window, *live);
            window->hide();
        }
        return;
    }
    GameWindow& real = realWindow(id);
    showState(real, *live);
    const bool opened = live != shown.placedFor;
    // Centred on every coming on screen: a window manager may move a window it takes off.
    if (opened || !shown.visible) {
        desktop_->place(real);
        shown.placedFor = live;
    }
    // Only a window that has just come on screen takes the focus. The game shows windows that
    // are already visible again and again (the game-over window at every death tick): those come
    // to the front, so a click on the dead board cannot bury them, but must not steal the focus
    // from another window, where a second level may be in play.
    if (opened || !shown.visible) {
        desktop_->showing(real, real.design().role == WindowRole::Alert ? levelInLast() : nullptr);
        real.show();
        real.raise();
        real.activateWindow();
    } else if (live->shows != shown.shows) {
        real.raise();
    }
    shown.visible = true;
    shown.shows = live->shows;
}

void FrontEnd::showState(GameWindow& window, const LiveState& live) {
    const bool wasEnabled = window.isEnabled();
    window.showState(live, happened_);
    if (window.isEnabled() != wasEnabled) desktop_->setAcceptsKeyboard(window, live.enabled);
}

GameWindow& FrontEnd::realWindow(WindowId id) {
    auto& window = windows_[std::size_t(index(id))];
    if (!window) {
        window = std::make_unique<GameWindow>(game_, id, *this, calm_);
        desktop_->adopt(*window);
    }
    return *window;
}

void FrontEnd::finish() {
    time_.wakeAt(std::nullopt);
    for (auto& window : windows_)
        if (window) window->hide();
    QCoreApplication::exit(0);
}

} // namespace zorvik::ui
