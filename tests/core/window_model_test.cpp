/*
 * Tests how windows open, hide, close, take input and keep focus, and what happens when a handler
 * closes the window it runs in. Most tests drive the real screens through Play; the two
 * HandlerSafety tests build a Game on the minimal designs of BareWindows and read what their
 * handlers wrote to a shared log. Underneath lies the difference between a hidden window, which
 * keeps its live state and ticking timers, and a closed one, which is built again from its design
 * when next opened or when a property is accessed.
 */
#include "levels/level1/level1.h"
#include "play.h"
#include "screens/game_over.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace zorvik::test {

namespace {
constexpr char16_t kEnter = 13;
constexpr char16_t kSpace = 32;

using W = WindowId;

// One log for the whole program, since the handlers are plain functions with nowhere else to
// write. BareWindows clears it, so a test must build that before running any handler.
std::vector<std::string>& handlerLog() {
    static std::vector<std::string> log;
    return log;
}

// Closes the handler's own window while holding a reference into its pieces, then goes on using
// that reference: the live state must outlive the handler.
void closeOwnWindowAndRunOn(Game& game) {
    Piece& piece = game.piece(W::Level1, 0);
    game.close(W::Level1);
    // The bare piece starts at left 0, so the logged value of 500 shows that the write went
    // through after the close.
    piece.left += 500;
    handlerLog().push_back("closer ran on, left " + std::to_string(int(piece.left)));
}
void logOther(Game&) {
    // This entry tells whether the second timer still ran in the tick in which the first one
    // closed the window.
    handlerLog().push_back("other");
}

// Seven bare windows; the first (the Level 1 slot) holds one piece, a button and two timers due
// together, the first of which closes that window.
struct BareWindows {
    // The Game receives pointers into this array, so a BareWindows object has to be declared
    // before its Game and outlive it.
    std::array<WindowDesign, kWindowCount> designs;

    BareWindows() {
        for (WindowId id : kAllWindows) designs[std::size_t(index(id))].id = id;
        WindowDesign& form1 = designs[std::size_t(index(W::Level1))];
        form1.pieces.resize(1);
        form1.controls.resize(1);
        form1.controls[0].name = "cmdClose";
        form1.controls[0].onClick = &closeOwnWindowAndRunOn;
        // Equal intervals make both timers due at the same moment, so only the TimerOrder decides
        // which handler goes first.
        form1.timers = {{"closer", 100, true, &closeOwnWindowAndRunOn},
                        {"other", 100, true, &logOther}};
        handlerLog().clear();
    }
    Game::Designs pointers() const {
        Game::Designs p{};
        // Each design was stored under index(id), so copying slot by slot keeps the order that
        // Game::Designs expects.
        for (std::size_t i = 0; i < designs.size(); ++i) p[i] = &designs[i];
        return p;
    }
};

} // namespace

TEST(WindowOperations, OpenHideCloseAndTheirEffectOnLiveStateAndTimers) {
    using namespace level1;
    Play play;
    play.openLevel(W::Level1);
    Game& game = play.game;
    ASSERT_EQ(play.state(W::Level1), WindowState::Shown);
    EXPECT_EQ(game.timerInterval(W::Level1, googa1Timer), 250); // the load handler ran
    // The key and the odd interval mark the live state: the hero moves from top 500 to 1000, gem1
    // disappears, and 77 differs from the 250 set on loading. Any re-creation of the window would
    // undo these marks.
    play.type(W::Level1, "2");
    game.setTimerInterval(W::Level1, googa1Timer, 77);

    game.hide(W::Level1);
    EXPECT_EQ(play.state(W::Level1), WindowState::Hidden);
    const std::int16_t stepBefore = play.variable(W::Level1, googa1Counter);
    // 77 ms is one interval of the changed timer, hence exactly one more step on the counter.
    play.advance(77);
    EXPECT_EQ(play.variable(W::Level1, googa1Counter), stepBefore + 1) << "hidden, still ticking";

    game.open(W::Level1); // already open: only shown, nothing re-created, no load handler
    EXPECT_EQ(play.state(W::Level1), WindowState::Shown);
    EXPECT_EQ(play.piece(W::Level1, hero).top, 1000.0f);
    EXPECT_FALSE(play.piece(W::Level1, gem1).visible);
    EXPECT_EQ(game.timerInterval(W::Level1, googa1Timer), 77);

    game.close(W::Level1);
    EXPECT_EQ(play.state(W::Level1), WindowState::Closed);
    EXPECT_FALSE(game.timerEnabled(W::Level1, googa1Timer));
    const std::int16_t stepAtClose = play.variable(W::Level1, googa1Counter);
    // At 77 ms a running timer would tick twelve times in this span.
    play.advance(1000);
    EXPECT_EQ(play.variable(W::Level1, googa1Counter), stepAtClose) << "closed, never ticks";
    game.close(W::Level1); // closing a closed window is harmless
    game.hide(W::Level1);
    EXPECT_EQ(play.state(W::Level1), WindowState::Closed);

    // Written while the window is closed, to show that opening it does not reset window variables
    // as it resets pieces and timers.
    game.variable(W::Level1, googa2Counter) = 9;
    game.open(W::Level1); // from closed: everything from the design, then the load handler
    // Equality with the design covers the marks made above: the hero is back on its starting cell
    // and gem1 is visible again.
    EXPECT_EQ(game.window(W::Level1).live().pieces, design().pieces);
    EXPECT_EQ(game.timerInterval(W::Level1, googa1Timer), 250);
    EXPECT_FALSE(game.timerEnabled(W::Level1, deathTimer));
    EXPECT_TRUE(game.window(W::Level1).live().enabled);
    EXPECT_EQ(play.variable(W::Level1, googa1Counter), stepAtClose) << "counters outlive closing";
    EXPECT_EQ(play.variable(W::Level1, googa2Counter), 9);
}

TEST(WindowOperations, ADisabledWindowTakesNoInputButItsTimersTick) {
    using namespace level1;
    Play play;
    play.openLevel(W::Level1);
    play.game.disable(W::Level1);
    // This key is dropped, not queued: after enabling, one more "2" brings the hero to top 1000,
    // whereas a queued key would have made it 1500.
    play.type(W::Level1, "2");
    EXPECT_EQ(play.piece(W::Level1, hero).top, 500.0f);
    play.advance(250);
    EXPECT_EQ(play.variable(W::Level1, googa1Counter), 1);
    play.game.enable(W::Level1);
    play.type(W::Level1, "2");
    EXPECT_EQ(play.piece(W::Level1, hero).top, 1000.0f);
}

TEST(WindowOperations, NoClickOrKeyReachesADisabledOrHiddenWindow) {
    Play play;
    play.game.disable(W::Title);
    play.click(W::Title, "cmdStart");
    play.game.type(W::Title, kEnter);
    EXPECT_EQ(play.state(W::Select), WindowState::Closed);
    play.game.enable(W::Title);
    play.click(W::Title, "cmdStart");
    ASSERT_EQ(play.state(W::Title), WindowState::Hidden);
    // The same two kinds of input against a hidden window. Had the click on cmdExit got through,
    // the game would have ended.
    play.click(W::Title, "cmdExit");
    play.game.type(W::Title, kSpace);
    EXPECT_FALSE(play.game.ended());
    EXPECT_EQ(play.state(W::Select), WindowState::Shown);
}

TEST(WindowProperties, AReadOrWriteOnAClosedWindowRecreatesItHidden) {
    struct Case {
        const char* what;
        WindowId window;
        std::function<void(Game&)> access;
    };
    const Case cases[] = {
        {"read the game-over background", W::GameOver,
         [](Game& g) { EXPECT_EQ(g.background(W::GameOver), screens::gameOver().background); }},
        {"write the game-over background", W::GameOver,
         [](Game& g) { g.setBackground(W::GameOver, Color::rgb(1, 2, 3)); }},
        {"read the settings caption", W::Settings,
         [](Game& g) { EXPECT_EQ(g.caption(W::Settings), ""); }},
        {"write the settings caption", W::Settings,
         [](Game& g) { g.setCaption(W::Settings, "hard"); }},
    };
    // Each access gets its own Play, because the first read or write changes the window from
    // closed to hidden.
    for (const Case& c : cases) {
        Play play;
        ASSERT_EQ(play.state(c.window), WindowState::Closed) << c.what;
        c.access(play.game);
        EXPECT_EQ(play.state(c.window), WindowState::Hidden) << c.what;
    }

    Play play;
    play.game.setBackground(W::GameOver, Color::rgb(1, 2, 3));
    play.game.setCaption(W::Settings, "hard");
    play.game.open(W::GameOver); // open, so only shown: the written colour stays
    EXPECT_EQ(play.game.background(W::GameOver), Color::rgb(1, 2, 3));
    EXPECT_EQ(play.game.caption(W::Settings), "hard");
}

// The after lists give the state of all seven windows, so a side effect on an unrelated window
// fails too. In that order Title is third, Select fourth and the game-over window sixth.
TEST(KeyboardFocus, EnterOrSpaceActivatesTheFirstButtonInTabOrderOfAFreshWindow) {
    struct Case {
        const char* what;
        std::function<void(Play&)> reach;
        WindowId window;
        std::vector<WindowState> after; // in WindowId order
    };
    using S = WindowState;
    const Case cases[] = {
        {"title: Start",
         [](Play&) {},
         W::Title,
         {S::Closed, S::Closed, S::Hidden, S::Shown, S::Closed, S::Closed, S::Closed}},
        {"select: Back to Title",
         [](Play& p) { p.click(W::Title, "cmdStart"); },
         W::Select,
         {S::Closed, S::Closed, S::Shown, S::Hidden, S::Closed, S::Closed, S::Closed}},
        {"game over: EXIT TO TITLE",
         [](Play& p) {
             // Only this case needs a level: the game-over window is reached by dying in it, and
             // its first button then leaves Level 1 closed and the title shown.
             p.openLevel(W::Level1);
             p.dieFromStart(W::Level1);
         },
         W::GameOver,
         {S::Closed, S::Closed, S::Shown, S::Closed, S::Closed, S::Hidden, S::Closed}},
    };
    for (const Case& c : cases) {
        for (char16_t key : {kEnter, kSpace}) {
            // Activating the button leaves the tested window, so each key needs a fresh run.
            Play play;
            c.reach(play);
            play.game.type(c.window, u'a'); // any other character does nothing
            // Tab does not move the focus either; if it did, the key below would activate a
            // different button.
            play.game.type(c.window, u'\t');
            play.game.type(c.window, key);
            EXPECT_EQ(play.states(), c.after) << c.what << ", key " << int(key);
        }
    }
}

TEST(KeyboardFocus, AWindowShownAgainGivesTheFocusBackToTheControlThatHadIt) {
    Play play;
    play.click(W::Title, "cmdStart");
    play.click(W::Select, "cmdEasy");
    // Clicking cmdBack gives it the focus and hides the window, which is the state the second
    // Start returns to.
    play.click(W::Select, "cmdBack");
    play.click(W::Title, "cmdStart");
    // The level buttons are visible now and Level 1 comes first in tab order, but the focus is
    // still on the button that hid the window.
    play.game.type(W::Select, kEnter);
    EXPECT_EQ(play.state(W::Title), WindowState::Shown);
    EXPECT_EQ(play.state(W::Level1), WindowState::Closed);
}

TEST(KeyboardFocus, OnlyVisibleButtonsTakeTheFocusAndTheFocusedOneIsActivated) {
    Play play;
    play.click(W::Title, "cmdStart");
    // A refused setFocus leaves the focus where it was. cmdLevel1 is refused because the level
    // buttons are not visible until a difficulty is picked, and the last name matches no control.
    for (const char* refused : {"Text1", "Label2", "txt1", "cmdLevel1", "noSuchControl"})
        play.game.setFocus(W::Select, refused);
    play.game.type(W::Select, kSpace);
    EXPECT_EQ(play.state(W::Title), WindowState::Shown) << "focus stayed on Back to Title";

    play.click(W::Title, "cmdStart");
    play.game.setFocus(W::Select, "cmdInsane");
    play.game.type(W::Select, kEnter);
    // The chosen difficulty is kept as the caption of the settings window, so the caption proves
    // that cmdInsane was the button activated.
    EXPECT_EQ(play.game.caption(W::Settings), "insane");
    // Picking a difficulty has made the level buttons visible, so this one now takes the focus.
    play.game.setFocus(W::Select, "cmdLevel2");
    play.game.type(W::Select, kSpace);
    EXPECT_EQ(play.state(W::Level2), WindowState::Shown);
}

TEST(KeyboardFocus, ARecreatedGameOverWindowStartsAgainFromTabOrder) {
    Play play;
    play.openLevel(W::Level1);
    play.dieFromStart(W::Level1);
    // Moves the focus off the first button, so that a focus surviving the re-creation would show
    // up as a retry.
    play.game.setFocus(W::GameOver, "cmdRetry");
    play.game.closeRequest(W::GameOver); // the next death tick opens it afresh
    play.advance(100);
    ASSERT_EQ(play.state(W::GameOver), WindowState::Shown);
    play.game.type(W::GameOver, kEnter);
    EXPECT_EQ(play.state(W::Title), WindowState::Shown) << "EXIT TO TITLE, not RETRY LEVEL";
    // A retry would have left Level 1 open.
    EXPECT_EQ(play.state(W::Level1), WindowState::Closed);
}

TEST(HandlerSafety, AClickHandlerThatClosesItsOwnWindowRunsOnToItsLastStep) {
    const BareWindows bare;
    Game game(bare.pointers());
    game.open(W::Level1);
    // No time has passed since the opening, so the log entry can only come from the click and not
    // from the timer that shares its handler.
    game.click(W::Level1, "cmdClose");
    EXPECT_EQ(game.window(W::Level1).state(), WindowState::Closed);
    EXPECT_EQ(handlerLog(), std::vector<std::string>{"closer ran on, left 500"});
    game.click(W::Level1, "cmdClose"); // closed: no click reaches it
    EXPECT_EQ(handlerLog().size(), 1u);
}

TEST(HandlerSafety, ATickThatClosesItsWindowStopsTheTimersDueWithIt) {
    struct Case {
        TimerOrder order;
        std::vector<std::string> log;
    };
    // Forward runs the closer first, and the window it closes takes the other timer's pending tick
    // with it. In reverse the other timer has already logged by the time the closer runs.
    const Case cases[] = {
        {TimerOrder::Forward, {"closer ran on, left 500"}},
        {TimerOrder::Reverse, {"other", "closer ran on, left 500"}},
    };
    for (const Case& c : cases) {
        const BareWindows bare;
        Game game(bare.pointers(), c.order);
        game.open(W::Level1);
        // This span covers ten intervals of 100 ms, yet the closer may appear only once, since its
        // window is closed from the first tick on.
        game.advanceTo(1000);
        EXPECT_EQ(handlerLog(), c.log);
        EXPECT_EQ(game.window(W::Level1).state(), WindowState::Closed);
        // With the only opened window closed, no timer is left to fall due.
        EXPECT_EQ(game.nextDue(), std::nullopt);
    }
}

} // namespace zorvik::test
