/*
 * Carries out window operations on the game: a fixed sequence in the order given, or one close
 * with the title window as fallback.
 */
#include "toolkit/window_actions.h"

#include "toolkit/game.h"

#include <algorithm>

namespace zorvik {

void runActions(Game& game, std::span<const WindowAction> actions) {
    for (const WindowAction& action : actions) {
        switch (action.op) {
        case WindowOp::Open:
            game.open(action.window);
            break;
        case WindowOp::Hide:
            game.hide(action.window);
            break;
        case WindowOp::Close:
            game.close(action.window);
            break;
        }
    }
}

void closeKeepingAWindowShown(Game& game, WindowId id) {
    game.close(id);
    // Asked after the close, to see what that left; an open but hidden window does not count as
    // shown.
    const bool anyShown = std::any_of(kAllWindows.begin(), kAllWindows.end(),
                                      [&](WindowId w) { return game.window(w).isShown(); });
    if (!anyShown) game.open(WindowId::Title);
}

} // namespace zorvik
