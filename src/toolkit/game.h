#pragma once

#include "toolkit/clock.h"
#include "toolkit/event.h"
#include "toolkit/happening.h"
#include "toolkit/random.h"
#include "toolkit/window.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace zorvik {

// The seven windows, the virtual clock and the random source, with the window operations that
// every handler calls and the events that drive them. One thread, one event at a time: each
// handler runs to its end before the next event is delivered. A copy, taken between events, is
// a whole independent run from the same moment.
class Game {
public:
    using Designs = std::array<const WindowDesign*, kWindowCount>;

    explicit Game(const Designs& designs, TimerOrder order = TimerOrder::Forward);

    // The one way in. An event a player could not have caused (a click on a hidden window, a
    // clock that would go back) is ignored.
    void deliver(const Event& event);

    // Shorthands for deliver.
    void click(WindowId window, std::string_view control) {
        deliver(Event::click(window, control));
    }
    void type(WindowId window, char16_t code) { deliver(Event::key(window, code)); }
    void closeRequest(WindowId window) { deliver(Event::closeRequest(window)); }
    void setFocus(WindowId window, std::string_view control) {
        deliver(Event::focus(window, control));
    }
    void advanceTo(std::int64_t ms) { deliver(Event::advance(ms)); }
    void resumeAfterStall(std::int64_t ms) { deliver(Event::resume(ms)); }

    std::optional<std::int64_t> nextDue() const;
    std::int64_t now() const { return clock_.now(); }
    bool ended() const { return ended_; }
    const Window& window(WindowId id) const { return windows_[std::size_t(id)]; }
    const Clock& clock() const { return clock_; }
    // Windows whose look or state changed since the last call, one bit per window. While no
    // happenings are kept, a piece set to what it already was counts too.
    std::uint32_t takeChanges() { return std::exchange(changes_, 0u); }

    // What happened, in order, is kept only once someone asks for it: the proof tools and the
    // solver run without. takeHappenings hands over what was kept since the last call and keeps
    // the buffer handed in for the next ones, so that a steady game allocates nothing for them.
    void keepHappenings(bool keep);
    bool keepsHappenings() const { return keepHappenings_; }
    void takeHappenings(std::vector<Happening>& into) {
        into.clear();
        std::swap(into, happenings_);
    }
    // A fact of the rules (a step, a gem, a death, ...); its window counts as changed. Inline,
    // and taking the fact's own type, so that a game nobody listens to pays only for the bit.
    template <class Fact> void report(const Fact& fact) {
        changed(fact.window);
        if (keepHappenings_) [[unlikely]]
            keep(fact);
    }

    // Window operations.
    // Inline, with the rare parts out of line: a death tick opens the game-over window, already
    // on screen, once per barrier.
    void open(WindowId id) {
        if (ended_) return;
        Window& w = window(id);
        if (!w.isOpen()) [[unlikely]]
            load(w);
        if (w.isOpen()) show(w);
    }
    void hide(WindowId id);
    void close(WindowId id);
    void enable(WindowId id);
    void disable(WindowId id);
    void end();

    // Access for handlers. live() is only valid while the window is open.
    Window& window(WindowId id) { return windows_[std::size_t(id)]; }
    LiveState& live(WindowId id) { return window(id).live(); }
    Piece& piece(WindowId id, int piece) { return live(id).pieces[std::size_t(piece)]; }
    std::int16_t& variable(WindowId id, int var) { return window(id).variable(var); }
    Random& random() { return random_; }

    // A rule changes a piece through these, so that the change is reported; piece() is for
    // reading and for a test's set-up. Nothing is reported when nothing changes. Only a game
    // whose happenings are kept compares (out of line); one that nobody listens to just sets
    // the piece and counts its window as changed, as cheaply as a plain assignment.
    void movePiece(WindowId id, int index, float left, float top) {
        if (keepHappenings_) [[unlikely]]
            return moveKept(id, index, left, top);
        Piece& p = piece(id, index);
        p.left = left;
        p.top = top;
        changed(id);
    }
    void setPieceVisible(WindowId id, int index, bool visible) {
        if (keepHappenings_) [[unlikely]]
            return setVisibleKept(id, index, visible);
        piece(id, index).visible = visible;
        changed(id);
    }
    void setPieceFill(WindowId id, int index, Color fill) {
        if (keepHappenings_) [[unlikely]]
            return setFillKept(id, index, fill);
        piece(id, index).fill = fill;
        changed(id);
    }

    // What armed a level's death timer, kept for the death tick; forgotten when the window is
    // created anew.
    void setDeathCause(WindowId id, happened::DeathCause cause) {
        deathCauses_[std::size_t(index(id))] = cause;
    }
    std::optional<happened::DeathCause> deathCause(WindowId id) const {
        return deathCauses_[std::size_t(index(id))];
    }

    // Window properties. Reading or writing one on a closed window first re-creates the
    // window, hidden.
    Color background(WindowId id) { return ensureCreated(id).background; }
    // Inline: a death tick sets the game-over window's colour once per barrier.
    void setBackground(WindowId id, Color color) {
        ensureCreated(id).background = color;
        changed(id);
    }
    std::string_view caption(WindowId id);
    void setCaption(WindowId id, std::string_view caption);
    void setControlVisible(WindowId id, int control, bool visible);
    void setControlText(WindowId id, int control, std::string_view text);

    // A window's timers, by design index. On a closed window these do nothing.
    void setTimerEnabled(WindowId id, int timer, bool enabled);
    void setTimerInterval(WindowId id, int timer, int ms);
    bool timerEnabled(WindowId id, int timer) const;
    int timerInterval(WindowId id, int timer) const;
    // When the timer ticks next; nothing while it is stopped or its window closed.
    std::optional<std::int64_t> timerDue(WindowId id, int timer) const;

private:
    // Live states closed during the event being handled. Empty between events, so a copy of
    // the game starts with none.
    class Retired {
    public:
        Retired() = default;
        Retired(const Retired&) {}
        Retired& operator=(const Retired&) { return *this; }
        Retired(Retired&&) = default;
        Retired& operator=(Retired&&) = default;

        void keep(std::unique_ptr<LiveState> live) { states_.push_back(std::move(live)); }
        void release() { states_.clear(); }

    private:
        std::vector<std::unique_ptr<LiveState>> states_;
    };

    void onClick(WindowId id, std::string_view control);
    void onKey(WindowId id, char16_t code);
    void onCloseRequest(WindowId id);
    void onFocus(WindowId id, std::string_view control);
    void create(Window& w);
    // Creates the window and runs its load handler, which may close it again.
    void load(Window& w);
    void show(Window& w) {
        LiveState& live = w.live();
        const bool cameOnScreen = !live.visible;
        live.visible = true;
        ++live.shows;
        if (!live.shownBefore) [[unlikely]]
            takeFirstFocus(w);
        changed(w.id());
        if (cameOnScreen) windowChanged(w.id(), happened::WindowChange::Shown);
    }
    // The first show after creation: the first control in tab order that can take the focus.
    void takeFirstFocus(Window& w);
    void changed(WindowId id) { changes_ |= 1u << index(id); }
    // Out of line, with the fact passed by value: a rule that reports builds no Happening on
    // its own stack, so it needs no stack guard and stays as lean as before anything was kept.
    template <class Fact> [[gnu::noinline]] void keep(Fact fact) { happenings_.emplace_back(fact); }
    // The piece setters of a game whose happenings are kept: each compares the piece before
    // and after and reports a real change.
    void moveKept(WindowId id, int index, float left, float top);
    void setVisibleKept(WindowId id, int index, bool visible);
    void setFillKept(WindowId id, int index, Color fill);
    void windowChanged(WindowId id, happened::WindowChange change) {
        report(happened::WindowChanged{id, change});
    }
    // Every event ends here: live states closed during it are released only now, so a handler
    // that closes its own window can safely run on to its last action.
    void finishEvent() { retired_.release(); }
    void runTicksUntil(std::int64_t ms);
    LiveState& ensureCreated(WindowId id) {
        Window& w = window(id);
        if (!w.isOpen()) [[unlikely]]
            create(w);
        return w.live();
    }
    bool reachable(WindowId id) const;

    std::array<Window, kWindowCount> windows_;
    Clock clock_;
    Random random_;
    Retired retired_;
    std::uint32_t changes_ = 0;
    bool keepHappenings_ = false;
    std::vector<Happening> happenings_;
    std::array<std::optional<happened::DeathCause>, kWindowCount> deathCauses_{};
    bool ended_ = false;
};

} // namespace zorvik
