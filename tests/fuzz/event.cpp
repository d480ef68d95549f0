/*
 * Turns an input into the short phrase that CheckContext::fail puts at the end of a broken rule,
 * so that a finding names the event it followed.
 */
#include "event.h"

namespace zorvik::fuzz {

std::string describe(const Input& input) {
    const Event& e = input.event;
    const std::string w(windowName(e.window));
    switch (e.kind) {
    case EventKind::Click:
        return "click " + w + "." + e.control;
    case EventKind::Key:
        return "type " + std::to_string(int(e.code)) + " into " + w;
    case EventKind::CloseRequest:
        return "close request on " + w;
    case EventKind::Focus:
        return "focus " + w + "." + e.control;
    case EventKind::Advance:
        return (input.leap ? "leap to " : "advance to ") + std::to_string(e.time);
    case EventKind::Resume:
        return "resume after a stall at " + std::to_string(e.time);
    }
    // No default case above, so a compiler that warns of unhandled enumerators points here.
    return {};
}

} // namespace zorvik::fuzz
