/*
 * Drives the game's open, hide and close operations, either as a list run strictly in order or as
 * a single close that falls back to the title window.
 */
#include "toolkit/window_steps.h"

#include "toolkit/game.h"

#include <algorithm>

namespace zorvik {

void runSteps(Game& game, std::span<const WindowStep> steps) {
    for (const WindowStep& step : steps) {
        switch (step.op) {
        case WindowOp::Open:
            game.open(step.window);
            break;
        case WindowOp::Hide:
            game.hide(step.window);
            break;
        case WindowOp::Close:
            game.close(step.window);
            break;
        }
    }
}

void closeKeepingAWindowShown(Game& game, WindowId id) {
    game.close(id);
    // Asked after the close, so that its effect is counted; a window that is open but hidden does
    // not count as shown.
    const bool anyShown = std::any_of(kAllWindows.begin(), kAllWindows.end(),
                                      [&](WindowId w) { return game.window(w).isShown(); });
    if (!anyShown) game.open(WindowId::Title);
}

} // namespace zorvik
