/*
 * Turns outside events and due timer ticks into calls of the handlers named in the window designs,
 * and carries out the window operations those handlers ask for. A design is the fixed template;
 * create copies it into a live state, which handlers then change and close takes away. Player
 * input first passes reachable, while ticks come from the clock in due order and also run on
 * hidden or disabled windows. State closed while a handler runs is parked in retired_ until
 * finishEvent, so each path that runs a handler must end there.
 */
#include "toolkit/game.h"

#include <algorithm>
#include <utility>

namespace zorvik {

namespace {
// Expands to one Window per design, in array order. Windows are later looked up by WindowId, so
// the design at position i must be the one whose id has the value i, and no pointer may be null.
template <std::size_t... I>
std::array<Window, kWindowCount> makeWindows(const Game::Designs& d, std::index_sequence<I...>) {
    return {Window(*d[I])...};
}

constexpr char16_t kEnter = 13;
constexpr char16_t kSpace = 32;
} // namespace

Game::Game(const Designs& designs, TimerOrder order)
    : windows_(makeWindows(designs, std::make_index_sequence<kWindowCount>{}))
    , clock_(order) {}

// ---- events ----

bool Game::reachable(WindowId id) const {
    // The order of the tests matters: live() is valid only on an open window, so isShown() has to
    // come before the look at enabled.
    const Window& w = window(id);
    return !ended_ && w.isShown() && w.live().enabled;
}

void Game::deliver(const Event& e) {
    switch (e.kind) {
    case EventKind::Click:
        onClick(e.window, e.control);
        break;
    case EventKind::Key:
        onKey(e.window, e.code);
        break;
    case EventKind::CloseRequest:
        onCloseRequest(e.window);
        break;
    case EventKind::Focus:
        onFocus(e.window, e.control);
        break;
    case EventKind::Advance:
        runTicksUntil(e.time);
        break;
    case EventKind::Resume:
        // Moves long overdue timers up to e.time first, so that the run below ticks them once.
        // With an interval of 100 and a tick due at 1000, a resume at 5000 gives one tick at 5000
        // and the next at 5100; a plain Advance would give 41 ticks.
        clock_.skipMissedTicks(e.time);
        runTicksUntil(e.time);
        break;
    }
}

void Game::onClick(WindowId id, std::string_view control) {
    if (!reachable(id)) return;
    const WindowDesign& d = window(id).design();
    const int c = d.controlIndex(control);
    if (c < 0) return;
    const ControlDesign& cd = d.controls[std::size_t(c)];
    if (cd.kind != ControlKind::Button || !cd.onClick) return;
    if (!live(id).controls[std::size_t(c)].visible) return;
    live(id).focus = c; // a clicked button takes the focus, as on any desktop
    changed(id);
    // The handler may close this very window, so live(id) must not be used after this call. The
    // early returns above need no finishEvent, since no handler has run by then.
    cd.onClick(*this);
    finishEvent();
}

void Game::onKey(WindowId id, char16_t code) {
    if (!reachable(id)) return;
    const WindowDesign& d = window(id).design();
    if (d.onKey) {
        changed(id);
        d.onKey(*this, code);
    } else if (code == kEnter || code == kSpace) {
        // Without a key handler, Enter and Space press the focused control. Going through onClick
        // repeats its checks, so a focused control that is not a button, or has been hidden since,
        // does nothing.
        const int f = live(id).focus;
        if (f >= 0) onClick(id, d.controls[std::size_t(f)].name);
    }
    finishEvent();
}

void Game::onCloseRequest(WindowId id) {
    // Only a window on screen has a frame to close it by, and a disabled window takes no input:
    // a dead level must not be closed under its death sequence.
    if (!reachable(id)) return;
    // Nothing is closed by default: without a handler the request has no effect and the window
    // stays open.
    if (auto handler = window(id).design().onCloseRequest) handler(*this);
    finishEvent();
}

void Game::onFocus(WindowId id, std::string_view control) {
    if (!reachable(id)) return;
    const WindowDesign& d = window(id).design();
    const int c = d.controlIndex(control);
    if (c < 0 || !d.controls[std::size_t(c)].canTakeFocus()) return;
    if (!live(id).controls[std::size_t(c)].visible) return;
    live(id).focus = c;
}

void Game::runTicksUntil(std::int64_t ms) {
    // Ticks are taken one at a time because a handler may start, stop or destroy timers, or end
    // the game. With intervals of 400 and 1000 started at 0, a run to 1000 ticks at 400, 800 and
    // 1000, and the clock reads the tick's own time during each handler.
    while (!ended_) {
        const std::optional<TimerKey> key = clock_.popDue(ms);
        if (!key) break;
        // The key is the one create gave the timer: the window's index and the timer's position in
        // the design.
        const auto id = WindowId(key->owner);
        changed(id);
        window(id).design().timers[std::size_t(key->index)].onTick(*this);
        finishEvent();
    }
    // Covers the stretch after the last tick; a time earlier than now leaves the clock where it
    // is.
    clock_.settle(ms);
}

std::optional<std::int64_t> Game::nextDue() const {
    if (ended_) return std::nullopt;
    return clock_.nextDue();
}

// ---- window operations ----

void Game::create(Window& w) {
    // Does not run the load handler; load adds that. A window first created by a property access
    // therefore stays without its onLoad call, even when opened later, until it is closed and
    // opened again. Enabled timers start counting here, before the window is shown.
    const WindowDesign& d = w.design();
    auto live = std::make_unique<LiveState>();
    live->pieces = d.pieces;
    live->controls.reserve(d.controls.size());
    for (const ControlDesign& c : d.controls)
        live->controls.push_back({c.visible, std::string(c.text)});
    live->timers.reserve(d.timers.size());
    for (std::size_t i = 0; i < d.timers.size(); ++i)
        live->timers.push_back(
            clock_.create({index(d.id), int(i)}, d.timers[i].interval, d.timers[i].enabled));
    live->background = d.background;
    live->caption = std::string(d.caption);
    w.live_ = std::move(live);
    deathCauses_[std::size_t(index(d.id))].reset();
    windowChanged(d.id, happened::WindowChange::Opened);
}

// Picks the lowest tabIndex among the visible controls that can take the focus. The strict
// comparison lets the earlier control win a tie: of tab indexes 7, 2, 2 the second control is
// chosen. With no candidate the focus is -1, which onKey tests for. As shownBefore is set, hiding
// and showing again keeps the player's focus.
void Game::takeFirstFocus(Window& w) {
    LiveState& live = w.live();
    live.shownBefore = true;
    const auto& controls = w.design().controls;
    int best = -1;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (!controls[i].canTakeFocus() || !live.controls[i].visible) continue;
        if (best < 0 || controls[i].tabIndex < controls[std::size_t(best)].tabIndex) best = int(i);
    }
    live.focus = best;
}

void Game::load(Window& w) {
    create(w);
    if (w.design().onLoad) w.design().onLoad(*this);
}

// Leaves the timers running. The window counts as changed even if it was hidden already, but
// Hidden is reported only when it really leaves the screen.
void Game::hide(WindowId id) {
    Window& w = window(id);
    if (!w.isOpen()) return;
    changed(id);
    LiveState& l = w.live();
    if (!l.visible) return;
    l.visible = false;
    windowChanged(id, happened::WindowChange::Hidden);
}

void Game::close(WindowId id) {
    Window& w = window(id);
    if (!w.isOpen()) return;
    // The timers go first, while their handles can still be read from the live state; a destroyed
    // timer cannot deliver a tick to the closed window.
    for (TimerId t : w.live().timers) clock_.destroy(t);
    // The state is moved, not freed, as the running handler may still hold references into it.
    retired_.keep(std::move(w.live_));
    windowChanged(id, happened::WindowChange::Closed);
}

void Game::enable(WindowId id) {
    if (!window(id).isOpen()) return;
    changed(id);
    LiveState& l = live(id);
    if (l.enabled) return;
    l.enabled = true;
    windowChanged(id, happened::WindowChange::Enabled);
}

// Shuts out the player's input by way of reachable, but not the timers, so a disabled level can
// still play out its ticks.
void Game::disable(WindowId id) {
    if (!window(id).isOpen()) return;
    changed(id);
    LiveState& l = live(id);
    if (!l.enabled) return;
    l.enabled = false;
    windowChanged(id, happened::WindowChange::Disabled);
}

void Game::end() {
    // Runs before ended_ is set; closing the windows also destroys their timers and reports Closed
    // for each one that was open.
    for (WindowId id : kAllWindows) close(id);
    ended_ = true;
}

// ---- what happened ----

void Game::keepHappenings(bool keep) {
    keepHappenings_ = keep;
    if (!keep) happenings_.clear();
}

void Game::moveKept(WindowId id, int index, float left, float top) {
    Piece& p = piece(id, index);
    // Copied before p is overwritten, since p refers to the live piece and the old place is needed
    // for the report.
    const happened::Place from = happened::placeOf(p);
    p.left = left;
    p.top = top;
    if (from != happened::Place{left, top})
        report(happened::PieceMoved{id, index, from, {left, top}});
}

void Game::setVisibleKept(WindowId id, int index, bool visible) {
    Piece& p = piece(id, index);
    if (p.visible == visible) return;
    p.visible = visible;
    if (visible)
        report(happened::PieceShown{id, index});
    else
        report(happened::PieceHidden{id, index});
}

void Game::setFillKept(WindowId id, int index, Color fill) {
    Piece& p = piece(id, index);
    if (p.fill == fill) return;
    const Color from = p.fill;
    p.fill = fill;
    report(happened::PieceRecoloured{id, index, from, fill});
}

// ---- properties ----

std::string_view Game::caption(WindowId id) {
    // The view points into the live state, so it must not be kept past a setCaption or the closing
    // of the window.
    return ensureCreated(id).caption;
}

void Game::setCaption(WindowId id, std::string_view caption) {
    ensureCreated(id).caption = std::string(caption);
    changed(id);
}

void Game::setControlVisible(WindowId id, int control, bool visible) {
    ensureCreated(id).controls[std::size_t(control)].visible = visible;
    changed(id);
}

void Game::setControlText(WindowId id, int control, std::string_view text) {
    ensureCreated(id).controls[std::size_t(control)].text = std::string(text);
    changed(id);
}

void Game::setTimerEnabled(WindowId id, int timer, bool enabled) {
    if (window(id).isOpen()) clock_.setEnabled(live(id).timers[std::size_t(timer)], enabled);
}

void Game::setTimerInterval(WindowId id, int timer, int ms) {
    if (window(id).isOpen()) clock_.setInterval(live(id).timers[std::size_t(timer)], ms);
}

bool Game::timerEnabled(WindowId id, int timer) const {
    // A const query cannot create the window, so a closed one answers false here, and 0 or nothing
    // in the two queries below.
    const LiveState* live = window(id).liveOrNull();
    return live && clock_.enabled(live->timers[std::size_t(timer)]);
}

int Game::timerInterval(WindowId id, int timer) const {
    const LiveState* live = window(id).liveOrNull();
    return live ? clock_.interval(live->timers[std::size_t(timer)]) : 0;
}

std::optional<std::int64_t> Game::timerDue(WindowId id, int timer) const {
    const LiveState* live = window(id).liveOrNull();
    if (ended_ || !live) return std::nullopt;
    return clock_.due(live->timers[std::size_t(timer)]);
}

} // namespace zorvik
