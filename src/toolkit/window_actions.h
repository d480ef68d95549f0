#pragma once

#include "toolkit/window.h"

#include <span>

namespace zorvik {

class Game;

enum class WindowOp { Open, Hide, Close };

// One window operation of a fixed sequence: a button's navigation or a level's exit.
struct WindowAction {
    WindowOp op;
    WindowId window;
};

void runActions(Game& game, std::span<const WindowAction> actions);

// Closes a window as by the close operation; if that leaves no window on screen, the title
// window comes back, so the player is never left with nothing to click.
void closeKeepingAWindowShown(Game& game, WindowId id);

} // namespace zorvik
