#include "ui/front/front_end.h"

#include "ui/front/font_start.h"

#include <QTimer>

namespace zorvik::ui {

namespace {
constexpr std::uint32_t kAllWindowBits = (1u << kWindowCount) - 1;
}

FrontEnd::FrontEnd(Game game, TimeSource& time, bool calm, std::unique_ptr<Desktop> desktop)
    : game_(std::move(game))
    , time_(time)
    , calm_(calm)
    , desktop_(desktop ? std::move(desktop) : Desktop::forPlatform())
    , windows_(game_, *this, calm_, *desktop_, [this] { return activation_.levelInLast(); })
    , pump_(game_, time_, [this](std::uint32_t changed) { refresh(changed); }) {
    desktop_->attach(this);
    game_.keepHappenings(true);
    // The game's clock is brought to the time source's now before anything is shown.
    pump_.start(kAllWindowBits);
    fontPreload_ = preloadFonts(game_, windows_);
}

// The windows go while the front end that their events reach is still whole.
FrontEnd::~FrontEnd() {
    desktop_->attach(nullptr);
    windows_.clear();
}

void FrontEnd::setSound(Sound* sound) {
    sound_ = sound;
    commands_.setSound(sound);
}

void FrontEnd::activated(WindowId id) {
    GameWindow& window = *this->window(id);
    if (!window.isEnabled()) {
        GameWindow* target = activation_.keyboardOwner(id);
        if (!target) return;
        // Deferred until the desktop is done with the activation under way, which a compositor
        // would otherwise finish after ours. By then the player may have closed the window.
        const WindowId targetId = target->id();
        QTimer::singleShot(0, target, [this, target, targetId] {
            if (windows_.shownByGame(targetId) && target->isVisible())
                desktop_->takeKeyboardBack(*target);
        });
        return;
    }
    activation_.madeActive(id);
    desktop_->activated(window);
}

void FrontEnd::keyOnDisabledWindow(WindowId id, const QKeyEvent& key) {
    GameWindow* target = activation_.keyboardOwner(id);
    if (!target) return;
    desktop_->takeKeyboardForKey(*target);
    target->takeKey(key);
}

void FrontEnd::refresh(std::uint32_t changed) {
    game_.takeHappenings(happened_);
    if (game_.ended()) {
        exit_.leave();
        return;
    }
    // What happened is told before any window comes or goes: a death's cause before the
    // game-over window it opens.
    for (const auto& window : windows_.all())
        if (window) window->reading().follow(happened_);
    for (WindowId id : kAllWindows)
        if (changed & (1u << index(id))) windows_.refresh(id, happened_);
    commands_.follow();
    wakes_.follow(windows_);
    if (sound_) sound_->heard(game_, happened_);
}

} // namespace zorvik::ui
