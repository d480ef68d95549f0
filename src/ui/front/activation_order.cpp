/*
 * Orders windows by a counter stamped on each activation, with 0 for a window never made active.
 * byActivation and levelInLast start from the real windows on screen, keyboardOwner from the
 * game's live states.
 */
#include "ui/front/activation_order.h"

#include <algorithm>

namespace zorvik::ui {

std::vector<DesktopWindow*> ActivationOrder::byActivation() const {
    std::vector<GameWindow*> shown;
    for (const auto& window : windows_.all())
        if (window && window->isVisible()) shown.push_back(window.get());
    // Windows never made active tie at 0 and keep their order in the set: stamps 3, 0, 5, 0 come
    // out as 5, 3, 0, 0.
    std::stable_sort(shown.begin(), shown.end(), [this](const GameWindow* a, const GameWindow* b) {
        return activatedAt(a->id()) > activatedAt(b->id());
    });
    return std::vector<DesktopWindow*>(shown.begin(), shown.end());
}

GameWindow* ActivationOrder::levelInLast() const {
    for (DesktopWindow* window : byActivation())
        if (window->design().role == WindowRole::Level) return static_cast<GameWindow*>(window);
    return nullptr;
}

GameWindow* ActivationOrder::keyboardOwner(WindowId disabled) const {
    GameWindow* owner = nullptr;
    std::uint64_t latest = 0;
    for (WindowId other : kAllWindows) {
        const LiveState* live = game_.window(other).liveOrNull();
        if (other == disabled || !live || !live->visible || !live->enabled ||
            !windows_.window(other))
            continue;
        // The first candidate is taken even with a stamp of 0; later ones need a strictly higher
        // stamp.
        if (!owner || activatedAt(other) > latest) {
            owner = windows_.window(other);
            latest = activatedAt(other);
        }
    }
    return owner;
}

} // namespace zorvik::ui
