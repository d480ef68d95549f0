/*
 * Tells in words where two games first differ, going from coarse to fine: whether they ended, then
 * window by window its state, its variables and, if open, its live contents. An opening is
 * identified by its timers' slots and generations, so a window closed and opened again counts as
 * another opening even if it looks the same.
 */
#include "state_diff.h"

#include <algorithm>
#include <cmath>

namespace zorvik::fuzz {

bool sameTimers(const std::vector<TimerId>& a, const std::vector<TimerId>& b) {
    // Lists of different lengths are unequal; two empty ones are equal.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](TimerId x, TimerId y) {
        return x.slot == y.slot && x.generation == y.generation;
    });
}

bool sameOpening(const Game& a, const Game& b, WindowId w) {
    const LiveState *la = a.window(w).liveOrNull(), *lb = b.window(w).liveOrNull();
    return la && lb && sameTimers(la->timers, lb->timers);
}

std::string where(const Piece& p) {
    const auto number = [](float v) {
        // Converting a float outside the range of int64 is undefined, so infinities, NaN and huge
        // values are printed as floats. The others lose their fraction: 1750.5 reads 1750.
        return std::isfinite(v) && std::abs(v) < 1e15f ? std::to_string(std::int64_t(v))
                                                       : std::to_string(v);
    };
    return p.name + " at (" + number(p.left) + ", " + number(p.top) + ")";
}

namespace {
std::string pieceDifference(const Piece& a, const Piece& b) {
    if (a.left != b.left || a.top != b.top) return where(a) + " moved";
    if (a.visible != b.visible) return a.name + (b.visible ? " shown" : " hidden");
    if (a.fill != b.fill) return a.name + " recoloured";
    return {};
}

std::string liveDifference(const Game& a, const Game& b, WindowId id) {
    const Window& w = a.window(id);
    // Both windows must be open. firstDifference() sees to this by comparing their states before
    // it asks whether the first is open.
    const LiveState &la = w.live(), &lb = b.window(id).live();
    // Comes first because the later comparisons go by index and suppose the same opening.
    if (!sameTimers(la.timers, lb.timers)) return "re-created";
    if (la.enabled != lb.enabled) return "enabled or disabled";
    if (la.focus != lb.focus) return "focus";
    if (la.caption != lb.caption) return "caption";
    if (la.background != lb.background) return "background";
    for (std::size_t c = 0; c < la.controls.size(); ++c)
        if (la.controls[c].visible != lb.controls[c].visible ||
            la.controls[c].text != lb.controls[c].text)
            return std::string(w.design().controls[c].name);
    for (std::size_t p = 0; p < la.pieces.size(); ++p)
        if (auto d = pieceDifference(la.pieces[p], lb.pieces[p]); !d.empty()) return d;
    for (int t = 0; t < int(la.timers.size()); ++t)
        if (a.timerEnabled(id, t) != b.timerEnabled(id, t) ||
            a.timerInterval(id, t) != b.timerInterval(id, t))
            return std::string(w.design().timers[std::size_t(t)].name);
    return {};
}
} // namespace

std::string firstDifference(const Game& a, const Game& b) {
    if (a.ended() != b.ended()) return "the end";
    for (WindowId id : kAllWindows) {
        const Window &wa = a.window(id), &wb = b.window(id);
        const std::string name(windowName(id));
        if (wa.state() != wb.state()) return name + " opened, closed, shown or hidden";
        if (wa.variables() != wb.variables()) return name + "'s counters";
        if (!wa.isOpen()) continue;
        if (auto d = liveDifference(a, b, id); !d.empty()) return name + ": " + d;
    }
    return {};
}

} // namespace zorvik::fuzz
