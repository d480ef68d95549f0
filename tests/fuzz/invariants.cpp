/*
 * Judges one event at a time by comparing the game before it with the game after it, and turns
 * every broken rule into a line of text. checkEvent wraps the two states in a CheckContext and
 * passes it to one function per group of rules; they share its list of failures and raise the
 * caller's milestone counts. The rules about the clock and the end come first, and they are the
 * only ones applied to a game that had already ended. Several groups rely on pressedButton, which
 * works out from the earlier state whether the event really pressed a button. The level windows'
 * own rules come last, through checkLevels.
 */
#include "invariants.h"

#include "board_facts.h"
#include "check_context.h"
#include "engine/palette.h"
#include "levels/level3/level3.h"
#include "state_diff.h"

#include <algorithm>

namespace zorvik::fuzz {

namespace {
using W = WindowId;
using S = WindowState;

// The two key codes that press the focused button, in windows whose design has no key handler of
// its own.
constexpr char16_t kEnter = 13, kSpace = 32;
constexpr Color kGameOverDesign = system_color::buttonFace;
// The position is also the level's index: retry() compares it with an index into levels(), so both
// must keep the same order.
constexpr std::array<int, 3> kMarkers{5, 6, 8}; // palette entries, Levels 1 to 3
// Runs parallel to kDifficultyWords: button i has to write word i, so reordering one list means
// reordering the other.
constexpr std::array<std::string_view, 4> kDifficultyButtons{"cmdEasy", "cmdModerate", "cmdHard",
                                                             "cmdInsane"};
// Looked up by the position of the word in kDifficultyWords and compared exactly, capitals
// included.
constexpr std::array<std::string_view, 4> kEchoes{"Easy!", "Moderate!", "Hard!", "insane!"};

// Null stands for a window that is not open, and the callers use it as their test for that.
const LiveState* liveOf(const Game& g, WindowId w) {
    return g.window(w).liveOrNull();
}

std::string name(WindowId w) {
    return std::string(windowName(w));
}

void clockAndEnd(CheckContext& c) {
    // The maximum covers a request for a moment already past: at 500, an event asking for 300 must
    // leave the clock at 500, and one asking for 800 must bring it to 800.
    const std::int64_t expected =
        c.event.movesClock() ? std::max(c.before.now(), c.event.time) : c.before.now();
    if (c.after.now() != expected)
        c.fail("the clock moves only with time, to the moment asked, never back",
               std::to_string(c.before.now()) + " to " + std::to_string(c.after.now()));
    if (c.before.ended() && !c.after.ended()) c.fail("the end is final");
    if (!c.after.ended()) return;
    // Counts only the step from running to ended, because this function also runs for events
    // delivered after the end.
    if (!c.before.ended()) ++c.reached.ends;
    for (WindowId w : kAllWindows)
        if (c.after.window(w).isOpen()) c.fail("the end closes every window", name(w));
    if (c.after.clock().nextDue()) c.fail("the end stops every timer");
    // The event that ends the game may still change the state; only from the next one on must both
    // sides be equal.
    if (c.before.ended())
        if (auto d = firstDifference(c.before, c.after); !d.empty())
            c.fail("after the end nothing changes", d);
}

// Events that move time pass through here unjudged, since playerCouldCause() answers true for
// every kind it does not list.
void ignoredEvents(CheckContext& c) {
    if (c.before.ended() || c.playerCouldCause()) return;
    if (auto d = firstDifference(c.before, c.after); !d.empty())
        c.fail("an event no player could cause changes nothing", d);
}

void windowsOnScreen(CheckContext& c) {
    // The end closes every window, so the rules below would all fail on a game that has just
    // ended.
    if (c.after.ended()) return;
    if (!c.after.window(W::Title).isOpen()) c.fail("the title window is never closed");
    if (c.before.window(W::Settings).isOpen() && !c.after.window(W::Settings).isOpen())
        c.fail("the settings holder is never closed");
    if (c.after.window(W::Settings).isShown()) c.fail("the settings holder is never shown");
    // Being open is not enough here: a hidden window is open but gives the player nothing to act
    // on.
    if (std::none_of(kAllWindows.begin(), kAllWindows.end(),
                     [&](WindowId w) { return c.after.window(w).isShown(); }))
        c.fail("some window is always on screen");
}

void timersBelongToOpenWindows(CheckContext& c) {
    // A copy to strike timers from: once each open window's timers are destroyed in it, whatever
    // is still due belongs to no window.
    Clock rest = c.after.clock();
    for (WindowId w : kAllWindows) {
        const LiveState* live = liveOf(c.after, w);
        if (!live) continue;
        for (TimerId t : live->timers) {
            // Since the timers of earlier windows are already struck out, a timer listed by two
            // windows fails here as well.
            if (!rest.exists(t)) c.fail("an open window's timers exist", name(w));
            rest.destroy(t);
        }
    }
    if (rest.nextDue()) c.fail("every running timer belongs to an open window");
    for (WindowId w : kAllWindows) {
        const LiveState* was = liveOf(c.before, w);
        // A window closed and opened again within one event is not the same opening, so its old
        // timers are still looked for.
        if (!was || sameOpening(c.before, c.after, w)) continue;
        for (TimerId t : was->timers)
            if (c.after.clock().exists(t))
                c.fail("a closed window's timers stop for good", name(w));
    }
}

void counters(CheckContext& c) {
    for (const LevelFacts& level : levels()) {
        const Window &was = c.before.window(level.window), &is = c.after.window(level.window);
        // Variables are read from the window and not from its live state, so closed windows are
        // compared too.
        if (was.variables() != is.variables()) {
            if (!c.event.movesClock())
                c.fail("counters move only with their timers' ticks", name(level.window));
            // The window must be closed on both sides to be judged: one that closed during the
            // event may have ticked before it did.
            if (!was.isOpen() && !is.isOpen())
                c.fail("a closed window's timers never tick", name(level.window));
        }
        for (const CyclicCounter& k : level.counters) {
            const std::int16_t old = was.variable(k.variable), v = is.variable(k.variable);
            const auto what = [&] {
                return name(level.window) + "." +
                       std::string(is.design().variables[std::size_t(k.variable)]) + " " +
                       std::to_string(old) + " to " + std::to_string(v);
            };
            if (v < 0 || v >= k.length) c.fail("a phase counter stays in its range", what());
            // Values below the reset are allowed only on the way up from the start. With a reset
            // to 2, going from 5 to 1 fails, while 0 to 1 passes because the old value had not
            // reached 2 yet.
            if (k.resetTo > 0 && old >= k.resetTo && v < k.resetTo)
                c.fail("a counter reset after its last waypoint never falls below the reset",
                       what());
            // Over a longer stretch of time a counter can tick many times, so the single step is
            // demanded only within one instant.
            if (c.singleInstant() && v != old && v != k.next(old))
                c.fail("a counter moves on by one per tick", what());
        }
    }
    // The walker's counter has its own range check here. It stops at 13 because the fourteenth
    // phase writes 0 instead of 14.
    const std::int16_t walker = c.after.window(W::Level3).variable(level3::walkerCounter);
    if (walker < 0 || walker > 13)
        c.fail("the walker's counter stays from 0 to 13", std::to_string(walker));
}

void difficulty(CheckContext& c) {
    const std::string_view was = difficultyWord(c.before), is = difficultyWord(c.after);
    // An empty word is accepted at this point; the check further down reports it if the event was
    // what cleared it.
    if (!is.empty() &&
        std::find(kDifficultyWords.begin(), kDifficultyWords.end(), is) == kDifficultyWords.end())
        c.fail("the difficulty word is one of the four", is);
    const auto pressed = c.pressedButton();
    for (std::size_t i = 0; i < kDifficultyButtons.size(); ++i)
        if (c.event.window == W::Select && pressed == kDifficultyButtons[i] &&
            is != kDifficultyWords[i])
            c.fail("a difficulty button writes its word", kDifficultyButtons[i]);
    // After the end the settings holder is closed and the word reads as empty, which must not
    // count as clearing it.
    if (c.after.ended() || was == is) return;
    if (is.empty()) c.fail("nothing clears the difficulty word");
    if (c.event.window != W::Select || !pressed)
        c.fail("only a difficulty button sets the difficulty word", is);
}

void selectWindow(CheckContext& c) {
    const LiveState* select = liveOf(c.after, W::Select);
    // A hidden select window is still checked; only a closed one has no controls to look at.
    if (!select) return;
    const WindowDesign& d = c.after.window(W::Select).design();
    // The name must be one of the design's controls, because the index is used without a test for
    // "not found".
    const auto control = [&](std::string_view n) -> const ControlState& {
        return select->controls[std::size_t(d.controlIndex(n))];
    };
    // Label1 serves as the reference; the three level buttons are each compared with it, so they
    // must all be shown or all hidden.
    const bool shown = control("Label1").visible;
    for (std::string_view n : {"cmdLevel1", "cmdLevel2", "cmdLevel3"})
        if (control(n).visible != shown)
            c.fail("the level buttons and LEVEL SELECT appear together", n);
    const std::string& echo = control("txt1").text;
    // Equality is the failure: text while the buttons are hidden, or no text while they are shown.
    if (echo.empty() == shown) c.fail("the echo text appears with the level buttons", echo);
    // With no known word in force the search gives end(), and then any echo at all is wrong. The
    // second word, for instance, demands "Moderate!".
    const auto word =
        std::find(kDifficultyWords.begin(), kDifficultyWords.end(), difficultyWord(c.after));
    if (!echo.empty() && (word == kDifficultyWords.end() ||
                          echo != kEchoes[std::size_t(word - kDifficultyWords.begin())]))
        c.fail("the echo text names the difficulty in force", echo);
}

bool isMarker(Color bg) {
    return std::any_of(kMarkers.begin(), kMarkers.end(),
                       [&](int m) { return bg == kPalette[std::size_t(m)]; });
}

void gameOverWindow(CheckContext& c) {
    const LiveState* gameOver = liveOf(c.after, W::GameOver);
    if (!gameOver) return;
    // This holds for a hidden window too, which may have either kind of colour; the next check is
    // stricter once it is on screen.
    if (!isMarker(gameOver->background) && gameOver->background != kGameOverDesign)
        c.fail("the game-over colour is a death marker or its design");
    if (gameOver->visible && !isMarker(gameOver->background))
        c.fail("a game-over window on screen shows a death marker");
}

// The first button in tab order that is shown, or the window itself.
int firstInTabOrder(const Window& w) {
    const auto& controls = w.design().controls;
    // -1 stands for the window itself, the same value a live window's focus has when no control
    // holds it. On equal tab indexes the control listed earlier in the design wins.
    int first = -1;
    for (std::size_t i = 0; i < controls.size(); ++i)
        if (controls[i].canTakeFocus() && w.live().controls[i].visible &&
            (first < 0 || controls[i].tabIndex < controls[std::size_t(first)].tabIndex))
            first = int(i);
    return first;
}

void focus(CheckContext& c) {
    for (WindowId w : kAllWindows) {
        const LiveState *was = liveOf(c.before, w), *is = liveOf(c.after, w);
        if (!is) continue;
        const auto& controls = c.after.window(w).design().controls;
        // A focus of -1 wraps to a huge index here, so the sign has to be tested before this value
        // is used.
        const auto f = std::size_t(is->focus);
        if (is->focus >= 0 &&
            (f >= controls.size() || !controls[f].canTakeFocus() || !is->controls[f].visible))
            c.fail("the focus is on a shown button or on the window itself", name(w));
        // A window that was not open before, or was open but never shown, gets its focus on this
        // event, so there is no earlier focus to keep.
        const bool firstShow = is->visible && (!was || !was->shownBefore);
        if (firstShow && is->focus != firstInTabOrder(c.after.window(w)))
            c.fail("a window shown for the first time focuses its first button in tab order",
                   name(w));
        // A click or a focus move puts the focus on its control; nothing else moves it, hiding
        // and showing again included. A window re-created hidden starts with none.
        const bool recreated = was && was->shownBefore && !is->shownBefore;
        // The focus must have landed on the very control the event names; a click elsewhere does
        // not excuse a moved focus.
        const bool movedHere =
            c.event.window == w &&
            (c.event.kind == EventKind::Click || c.event.kind == EventKind::Focus) &&
            is->focus == c.after.window(w).design().controlIndex(c.event.control);
        if (was && !firstShow && !recreated && !movedHere && was->focus != is->focus)
            c.fail("a window keeps its focus until the player moves it", name(w));
    }
}

// The window states a button leaves behind, whatever stood before, and the windows it
// leaves as they were.
struct Navigation {
    WindowId window;
    std::string_view button;
    // Windows named neither here nor in `untouched` are not judged; the settings holder is in no
    // row.
    std::vector<std::pair<WindowId, WindowState>> after;
    // These must keep their state and, if open, also the same opening.
    std::vector<WindowId> untouched;
    bool ends = false;
};

const std::vector<Navigation>& navigationTable() {
    // The windows that Back and the four difficulty buttons leave alone.
    const std::vector<WindowId> levelsAndGameOver{W::Level1, W::Level2, W::GameOver, W::Level3};
    // Built on the first call and kept, since it runs through the same rows for every event.
    static const std::vector<Navigation> table{
        {W::Title,
         "cmdStart",
         {{W::Select, S::Shown},
          {W::Title, S::Hidden},
          {W::Level1, S::Closed},
          {W::Level2, S::Closed}},
         {W::GameOver, W::Level3}},
        {W::Title, "cmdExit", {}, {}, true},
        {W::Select, "cmdBack", {{W::Title, S::Shown}, {W::Select, S::Hidden}}, levelsAndGameOver},
        {W::Select,
         "cmdLevel1",
         {{W::Level1, S::Shown}, {W::Select, S::Closed}},
         {W::Level2, W::GameOver, W::Level3}},
        {W::Select,
         "cmdLevel2",
         {{W::Level2, S::Shown}, {W::Select, S::Closed}},
         {W::Level1, W::GameOver, W::Level3}},
        {W::Select,
         "cmdLevel3",
         {{W::Level3, S::Shown}, {W::Select, S::Closed}},
         {W::Level1, W::Level2, W::GameOver}},
        {W::Select, "cmdEasy", {{W::Select, S::Shown}}, levelsAndGameOver},
        {W::Select, "cmdModerate", {{W::Select, S::Shown}}, levelsAndGameOver},
        {W::Select, "cmdHard", {{W::Select, S::Shown}}, levelsAndGameOver},
        {W::Select, "cmdInsane", {{W::Select, S::Shown}}, levelsAndGameOver},
        {W::GameOver,
         "cmdExit",
         {{W::Level1, S::Closed},
          {W::Level2, S::Closed},
          {W::Title, S::Shown},
          {W::GameOver, S::Closed},
          {W::Level3, S::Closed}},
         {W::Select}},
        {W::GameOver, "cmdExit2", {}, {}, true},
    };
    return table;
}

void navigation(CheckContext& c) {
    const auto pressed = c.pressedButton();
    if (!pressed) return;
    // A button without a row, such as cmdRetry, passes through unjudged; retry() covers that one.
    for (const Navigation& n : navigationTable()) {
        if (n.window != c.event.window || n.button != *pressed) continue;
        const std::string what = name(n.window) + "." + std::string(n.button);
        // Cuts both ways: a button that should end the game must do so, and every other button in
        // the table must not.
        if (c.after.ended() != n.ends)
            c.fail("Exit and EXIT GAME, and only they, end the game", what);
        for (auto [w, state] : n.after)
            if (c.after.window(w).state() != state)
                c.fail("each button leaves the windows as its actions say", what + ": " + name(w));
        // Comparing states alone would miss a window that was closed and opened again, since it
        // ends up in the state it began with.
        for (WindowId w : n.untouched)
            if (c.before.window(w).state() != c.after.window(w).state() ||
                (c.before.window(w).isOpen() && !sameOpening(c.before, c.after, w)))
                c.fail("a button leaves alone the windows its steps do not name",
                       what + ": " + name(w));
    }
}

void retry(CheckContext& c) {
    if (c.event.window != W::GameOver || c.pressedButton() != "cmdRetry") return;
    // Read from the earlier state, because a retry puts the game-over window back in its design
    // colour or closes it.
    const Color marker = c.before.window(W::GameOver).live().background;
    std::optional<std::size_t> branch;
    // If no marker matches, the branch stays empty, and the loop below then demands that no level
    // is opened or closed.
    for (std::size_t l = 0; l < kMarkers.size(); ++l)
        if (marker == kPalette[std::size_t(kMarkers[l])]) branch = l;
    for (std::size_t l = 0; l < levels().size(); ++l) {
        const WindowId w = levels()[l].window;
        const LiveState* is = liveOf(c.after, w);
        const bool wasOpen = c.before.window(w).isOpen();
        const bool reopened = is && !sameOpening(c.before, c.after, w);
        if (branch == l) {
            if (!reopened || !is->visible || !is->enabled)
                c.fail("RETRY LEVEL opens the marked level afresh", name(w));
            ++c.reached.retries[l];
        } else if (reopened || wasOpen != (is != nullptr)) {
            c.fail("exactly one retry branch runs, the marked level's", name(w));
        }
    }
    const LiveState* gameOver = liveOf(c.after, W::GameOver);
    // Branches count from 0, so 2 is Level 3.
    if (branch == 2 && gameOver) c.fail("a Level 3 retry leaves the game-over window closed");
    if (branch && *branch < 2 &&
        (!gameOver || gameOver->visible || gameOver->background != kGameOverDesign))
        c.fail("a Level 1 or 2 retry leaves the game-over window hidden, in its design colour");
}
} // namespace

// Only records the failure and goes on, so one event can report several broken rules. The text
// reads: rule, what was seen in brackets, then the input.
void CheckContext::fail(std::string_view rule, std::string_view seen) {
    std::string s(rule);
    if (!seen.empty()) s += " (" + std::string(seen) + ")";
    found_.push_back(s + ", after " + describe(input));
}

// Judged on the earlier state throughout, because the press itself may hide or close the window or
// the button.
std::optional<std::string_view> CheckContext::pressedButton() const {
    if (event.kind != EventKind::Click && event.kind != EventKind::Key) return std::nullopt;
    if (!reachable(before, event.window)) return std::nullopt;
    const WindowDesign& d = before.window(event.window).design();
    const LiveState& live = before.window(event.window).live();
    int control = -1;
    if (event.kind == EventKind::Click)
        control = d.controlIndex(event.control);
    else if (!d.onKey && (event.code == kEnter || event.code == kSpace))
        control = live.focus;
    // Negative for a control name the design lacks, for a key that presses nothing, and for a
    // focus on the window itself.
    if (control < 0) return std::nullopt;
    const ControlDesign& cd = d.controls[std::size_t(control)];
    // A label, a button without a click handler or a hidden button takes no press.
    if (cd.kind != ControlKind::Button || !cd.onClick ||
        !live.controls[std::size_t(control)].visible)
        return std::nullopt;
    return cd.name;
}

bool CheckContext::playerCouldCause() const {
    const Window& w = before.window(event.window);
    switch (event.kind) {
    case EventKind::Click:
        return pressedButton().has_value();
    case EventKind::Key:
        // Where the window handles keys itself, any key code counts, even one that turns out to
        // change nothing.
        return reachable(before, event.window) && (w.design().onKey || pressedButton());
    case EventKind::Focus: {
        if (!reachable(before, event.window)) return false;
        const int control = w.design().controlIndex(event.control);
        return control >= 0 && w.design().controls[std::size_t(control)].canTakeFocus() &&
               w.live().controls[std::size_t(control)].visible;
    }
    case EventKind::CloseRequest:
        // Only an enabled window on screen can be asked to close, and a level window without a
        // close box is left only through the level's own events.
        return reachable(before, event.window) &&
               !(levelFacts(event.window) && !w.design().closeBox);
    // The remaining kinds are not the player's doing and may change the state, so ignoredEvents()
    // must not judge them.
    default:
        return true;
    }
}

// The word is kept as the caption of the settings window. The result is a view into `g` and must
// not outlive it; it is empty when that window is closed.
std::string_view difficultyWord(const Game& g) {
    const LiveState* holder = liveOf(g, W::Settings);
    return holder ? std::string_view(holder->caption) : std::string_view();
}

std::vector<std::string> checkEvent(const Game& before, const Input& input, const Game& after,
                                    Milestones& reached) {
    CheckContext c(before, input, after, reached);
    clockAndEnd(c);
    // clockAndEnd() has already compared the whole state in this case, so the other rules have
    // nothing to add.
    if (before.ended()) return c.take();
    ignoredEvents(c);
    windowsOnScreen(c);
    timersBelongToOpenWindows(c);
    counters(c);
    difficulty(c);
    selectWindow(c);
    gameOverWindow(c);
    focus(c);
    navigation(c);
    retry(c);
    checkLevels(c);
    return c.take();
}

} // namespace zorvik::fuzz
