#include "event.h"

namespace zorvik::fuzz {

void deliver(Game& game, const Event& e) {
    switch (e.kind) {
    case EventKind::Click:
        game.click(e.window, e.control);
        break;
    case EventKind::Type:
        game.type(e.window, e.code);
        break;
    case EventKind::CloseRequest:
        game.closeRequest(e.window);
        break;
    case EventKind::SetFocus:
        game.setFocus(e.window, e.control);
        break;
    case EventKind::Advance:
    case EventKind::Leap:
        game.advanceTo(e.target);
        break;
    case EventKind::Resume:
        game.resumeAfterStall(e.target);
        break;
    }
}

std::string describe(const Event& e) {
    const std::string w(windowName(e.window));
    switch (e.kind) {
    case EventKind::Click:
        return "click " + w + "." + e.control;
    case EventKind::Type:
        return "type " + std::to_string(int(e.code)) + " into " + w;
    case EventKind::CloseRequest:
        return "close request on " + w;
    case EventKind::SetFocus:
        return "focus " + w + "." + e.control;
    case EventKind::Advance:
        return "advance to " + std::to_string(e.target);
    case EventKind::Leap:
        return "leap to " + std::to_string(e.target);
    case EventKind::Resume:
        return "resume after a stall at " + std::to_string(e.target);
    }
    return {};
}

} // namespace zorvik::fuzz
