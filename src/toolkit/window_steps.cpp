#include "toolkit/window_steps.h"

#include "toolkit/game.h"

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

} // namespace zorvik
