#pragma once

#include "toolkit/window.h"

#include <span>

namespace zorvik {

class Game;

enum class WindowOp { Open, Hide, Close };

// One window operation of a fixed sequence: a button's navigation or a level's exit.
struct WindowStep {
    WindowOp op;
    WindowId window;
};

void runSteps(Game& game, std::span<const WindowStep> steps);

} // namespace zorvik
