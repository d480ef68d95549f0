#include "level_facts.h"
#include "levels/level1/level1.h"
#include "levels/level2/level2.h"
#include "play.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace zorvik::test {

namespace {
// A level open on "easy" in which only one patrol timer ticks, so that a test sees the checks
// of that timer alone.
Play withOnlyTimer(const LevelFacts& l, const TimerFacts& only) {
    Play play;
    play.openLevel(l.window);
    for (const TimerFacts& t : l.movers())
        if (t.timer != only.timer) play.game.setTimerEnabled(l.window, t.timer, false);
    return play;
}

void tickOnce(Play& play) {
    play.game.advanceTo(*play.game.nextDue());
}

void hideGems(Play& play, const LevelFacts& l) {
    for (int g : l.gems) play.game.piece(l.window, g).visible = false;
}

std::string describe(const LevelFacts& l, const TimerFacts& t) {
    return std::string(windowName(l.window)) + " " + std::string(t.name);
}

// Window actions written as the finishing table has them: "close Form1; open Form2".
std::vector<WindowAction> actions(std::string_view text) {
    std::vector<WindowAction> out;
    std::istringstream in{std::string(text)};
    for (std::string op, window; in >> op >> window;) {
        if (window.ends_with(';')) window.pop_back();
        out.push_back({op == "open" ? WindowOp::Open : WindowOp::Close, *windowByName(window)});
    }
    return out;
}
} // namespace

// Googa contact, checked for every timer against every Googa of its level: the hero waits on
// the cell where the Googa stands once the timer's move is done.
TEST(TickChecks, EachTimerTestsItsOwnGoogaList) {
    for (const LevelFacts* level : {&level1Facts(), &level2Facts()}) {
        const LevelFacts& l = *level;
        for (const TimerFacts& t : l.movers()) {
            for (int googa : l.googas) {
                Play play = withOnlyTimer(l, t);
                Game probe = play.game;
                probe.advanceTo(*probe.nextDue());
                const Piece& there = probe.piece(l.window, googa);
                play.place(l.window, l.hero, there.left, there.top);
                tickOnce(play);
                const bool listed = std::count(t.contact.begin(), t.contact.end(), googa) > 0;
                EXPECT_EQ(play.deathArmed(l.window, l.deathTimer), listed)
                    << describe(l, t) << " and " << there.name;
            }
        }
    }
}

// The door shows once every gem of the list is hidden, and only at a tick of a revealing timer.
// Level 1's sliver Shape1 is no gem: it stays shown and does not hold the door back.
TEST(TickChecks, DoorRevealByTimer) {
    for (const LevelFacts* level : {&level1Facts(), &level2Facts()}) {
        const LevelFacts& l = *level;
        for (const TimerFacts& t : l.movers()) {
            Play play = withOnlyTimer(l, t);
            hideGems(play, l);
            EXPECT_FALSE(play.piece(l.window, l.door).visible) << describe(l, t);
            tickOnce(play);
            EXPECT_EQ(play.piece(l.window, l.door).visible, t.reveals) << describe(l, t);

            if (!t.reveals) continue;
            for (int left : l.gems) { // any one gem left keeps the door hidden
                Play partly = withOnlyTimer(l, t);
                hideGems(partly, l);
                partly.game.piece(l.window, left).visible = true;
                for (int i = 0; i < 3; ++i) tickOnce(partly);
                EXPECT_FALSE(partly.piece(l.window, l.door).visible)
                    << describe(l, t) << " with " << partly.piece(l.window, left).name;
            }
        }
    }
}

// The hero placed on the door's cell (no key press, so no barrier arms the death timer).
TEST(TickChecks, DoorExitByTimerAndDoorState) {
    struct Row {
        const LevelFacts& level;
        std::string_view timer;
        bool doorShown, gemsTaken, exits;
    };
    const Row rows[] = {
        {level1Facts(), "Googa2Tmr", true, false, true},
        {level1Facts(), "Googa2Tmr", false, false, false},
        {level1Facts(), "GoogaTmr", true, false, true},
        {level1Facts(), "GoogaTmr", false, false, false},
        // The reveal runs before the exit, so a tick that shows the door also lets the hero out.
        {level1Facts(), "Googa2Tmr", false, true, true},
        {level1Facts(), "GoogaTmr", false, true, true},
        {level2Facts(), "GppgaTmr2", true, false, true},
        {level2Facts(), "GppgaTmr2", false, false, true},
        {level2Facts(), "Googa4tmr", true, false, false},
        {level2Facts(), "Googa4tmr", false, false, false},
        {level2Facts(), "GoogaTmr", true, false, false},
        {level2Facts(), "GoogaTmr", false, false, false},
    };
    for (const Row& r : rows) {
        const TimerFacts& t = r.level.timer(r.timer);
        const std::string what = describe(r.level, t) + (r.doorShown ? ", door shown" : "") +
                                 (r.gemsTaken ? ", gems taken" : "");
        Play play = withOnlyTimer(r.level, t);
        const Piece& door = play.piece(r.level.window, r.level.door);
        play.place(r.level.window, r.level.hero, door.left, door.top);
        play.game.piece(r.level.window, r.level.door).visible = r.doorShown;
        if (r.gemsTaken) hideGems(play, r.level);
        tickOnce(play); // an exit comes at the first tick or not at all
        EXPECT_EQ(play.state(r.level.window), r.exits ? WindowState::Closed : WindowState::Shown)
            << what;
        if (!r.exits) {
            tickOnce(play);
            tickOnce(play);
            EXPECT_EQ(play.state(r.level.window), WindowState::Shown) << what;
        }
        EXPECT_EQ(play.state(r.level.next), r.exits ? WindowState::Shown : WindowState::Closed)
            << what;
        EXPECT_FALSE(play.deathArmed(r.level.window, r.level.deathTimer)) << what;
    }
}

TEST(LevelExits, EachTimerFinishesInItsOwnOrder) {
    const auto same = [](std::span<const WindowAction> got, const std::vector<WindowAction>& want) {
        return std::equal(
            got.begin(), got.end(), want.begin(), want.end(),
            [](WindowAction a, WindowAction b) { return a.op == b.op && a.window == b.window; });
    };
    EXPECT_TRUE(same(level1::kExitByGooga2Timer, actions("close Form1; open Form2; close Form5")));
    EXPECT_TRUE(same(level1::kExitByGooga1Timer, actions("open Form2; close Form1; close Form5")));
    EXPECT_TRUE(same(level2::kExitByGooga3Timer, actions("close Form2; open Form7")));
}

// Each exit run for real, with the game-over window closed, hidden or shown beforehand: the
// Level 1 exits always close it, the Level 2 exit leaves it as it was. The closed level's timers
// never tick again: its counters stand still from then on.
TEST(LevelExits, WhatEachExitDoesToTheGameOverWindow) {
    struct Row {
        const LevelFacts& level;
        std::string_view timer;
    };
    const Row rows[] = {
        {level1Facts(), "Googa2Tmr"}, {level1Facts(), "GoogaTmr"}, {level2Facts(), "GppgaTmr2"}};
    for (const Row& r : rows) {
        for (WindowState before : {WindowState::Closed, WindowState::Hidden, WindowState::Shown}) {
            const TimerFacts& t = r.level.timer(r.timer);
            const std::string what =
                describe(r.level, t) + ", game-over window " + testing::PrintToString(before);
            Play play = withOnlyTimer(r.level, t);
            if (before == WindowState::Hidden) play.game.background(WindowId::GameOver);
            if (before == WindowState::Shown) play.game.open(WindowId::GameOver);
            ASSERT_EQ(play.state(WindowId::GameOver), before) << what;
            const Piece& door = play.piece(r.level.window, r.level.door);
            play.place(r.level.window, r.level.hero, door.left, door.top);
            play.game.piece(r.level.window, r.level.door).visible = true;
            tickOnce(play);

            ASSERT_EQ(play.state(r.level.window), WindowState::Closed) << what;
            EXPECT_EQ(play.state(r.level.next), WindowState::Shown) << what;
            const WindowState after =
                r.level.window == WindowId::Level1 ? WindowState::Closed : before;
            EXPECT_EQ(play.state(WindowId::GameOver), after) << what;

            const std::int16_t counter = play.variable(r.level.window, t.counter);
            play.advance(3000);
            EXPECT_EQ(play.variable(r.level.window, t.counter), counter) << what;
        }
    }
}

// Level 1, "easy": both patrol timers fall due together every 250 ms. The hero steps onto
// imgGooga's starting cell; whether it is caught depends on which timer runs first.
TEST(TimerOrders, SteppingOntoAGoogasCellOnLevel1) {
    for (TimerOrder order : {TimerOrder::Forward, TimerOrder::Reverse}) {
        Play play(order);
        play.openLevel(WindowId::Level1);
        play.place(WindowId::Level1, level1::hero, 1000, 4500);
        play.type(WindowId::Level1, "4"); // onto (500, 4500), where imgGooga stands
        ASSERT_FALSE(play.deathArmed(WindowId::Level1, level1::deathTimer)); // keys test no Googa
        play.advance(250);
        // Forward: Googa2Tmr (set first by the load handler) runs first and finds imgGooga still
        // there. Reverse: GoogaTmr first moves imgGooga on, and neither check finds it.
        const bool googa2TmrFirst = order == TimerOrder::Forward;
        EXPECT_EQ(play.deathArmed(WindowId::Level1, level1::deathTimer), googa2TmrFirst);
        if (googa2TmrFirst) continue;

        // The survivor is caught when imgGooga comes round to its starting cell at tick 14.
        play.advance(250 * 12);
        EXPECT_FALSE(play.deathArmed(WindowId::Level1, level1::deathTimer));
        play.advance(250);
        EXPECT_TRUE(play.deathArmed(WindowId::Level1, level1::deathTimer));
    }
}

// Level 1 with every gem gone: the step onto the door arms the death timer through Barrier(25).
// Stepping right after the opening, the death tick (100 ms) comes before the first patrol tick
// (250 ms), which reveals the door and leaves; stepping at 450 ms the exit at 500 ms comes first.
TEST(TimerOrders, SteppingOntoTheShownDoorOnLevel1) {
    for (TimerOrder order : {TimerOrder::Forward, TimerOrder::Reverse}) {
        for (bool deathFirst : {true, false}) {
            const std::string what =
                std::string(order == TimerOrder::Forward ? "forward" : "reverse") +
                (deathFirst ? ", death first" : ", exit first");
            Play play(order);
            play.openLevel(WindowId::Level1);
            hideGems(play, level1Facts());
            if (!deathFirst) play.advance(450);
            play.place(WindowId::Level1, level1::hero, 500, 3500);
            play.type(WindowId::Level1, "4");
            ASSERT_TRUE(play.deathArmed(WindowId::Level1, level1::deathTimer)) << what;
            if (deathFirst) {
                play.advance(100);
                EXPECT_EQ(play.state(WindowId::GameOver), WindowState::Shown) << what;
                EXPECT_FALSE(play.window(WindowId::Level1).live().enabled) << what;
                EXPECT_FALSE(play.piece(WindowId::Level1, level1::door).visible) << what;
            }
            play.advance(deathFirst ? 150 : 50);
            EXPECT_EQ(play.state(WindowId::Level1), WindowState::Closed) << what;
            EXPECT_EQ(play.state(WindowId::Level2), WindowState::Shown) << what;
            EXPECT_EQ(play.state(WindowId::GameOver), WindowState::Closed) << what;
            play.advance(1000); // the closed level's armed death timer never ticks
            EXPECT_EQ(play.state(WindowId::GameOver), WindowState::Closed) << what;
        }
    }
}

// With a gem left the door stays hidden: the step onto it ends in the death sequence alone.
TEST(TimerOrders, SteppingOntoTheHiddenDoorOnLevel1) {
    for (TimerOrder order : {TimerOrder::Forward, TimerOrder::Reverse}) {
        Play play(order);
        play.openLevel(WindowId::Level1);
        hideGems(play, level1Facts());
        play.game.piece(WindowId::Level1, level1::gem3).visible = true;
        play.place(WindowId::Level1, level1::hero, 500, 3500);
        play.type(WindowId::Level1, "4");
        play.advance(5000);
        EXPECT_EQ(play.state(WindowId::Level1), WindowState::Shown);
        EXPECT_FALSE(play.window(WindowId::Level1).live().enabled);
        EXPECT_EQ(play.state(WindowId::GameOver), WindowState::Shown);
        EXPECT_EQ(play.state(WindowId::Level2), WindowState::Closed);
        EXPECT_GE(play.variable(WindowId::Level1, level1::googa1Counter), 1); // still walking
    }
}

// Level 2 with every gem still there and the door hidden: the step onto the door's cell arms
// the death timer through Barrier(82), and the next GppgaTmr2 tick leaves all the same. Where
// the death sequence came first, the game-over window stays open beside Level 3.
TEST(TimerOrders, SteppingOntoTheDoorCellOnLevel2) {
    struct Row {
        std::string_view what;
        TimerOrder order;
        int stepAt;         // ms after the opening
        bool gameOverShown; // once Level 3 is open
    };
    const Row rows[] = {
        {"death tick first, forward", TimerOrder::Forward, 0, true},
        {"death tick first, reverse", TimerOrder::Reverse, 0, true},
        {"exit first, forward", TimerOrder::Forward, 200, false},
        {"exit first, reverse", TimerOrder::Reverse, 200, false},
        // Stepping at 150 ms the death timer falls due at 250 ms together with GppgaTmr2.
        {"together, forward: the older countdown first", TimerOrder::Forward, 150, false},
        {"together, reverse: the death tick first", TimerOrder::Reverse, 150, true},
    };
    for (const Row& r : rows) {
        Play play(r.order);
        play.openLevel(WindowId::Level2); // GppgaTmr2 every 250 ms
        play.advance(r.stepAt);
        play.place(WindowId::Level2, level2::hero, 3500, 2500);
        play.type(WindowId::Level2, "4");
        ASSERT_TRUE(play.deathArmed(WindowId::Level2, level2::deathTimer)) << r.what;
        play.advance(249 - r.stepAt);
        ASSERT_EQ(play.state(WindowId::Level2), WindowState::Shown) << r.what;
        EXPECT_FALSE(play.piece(WindowId::Level2, level2::door).visible) << r.what;
        for (int g : level2Facts().gems)
            EXPECT_TRUE(play.piece(WindowId::Level2, g).visible) << r.what;

        play.advance(1);
        EXPECT_EQ(play.state(WindowId::Level2), WindowState::Closed) << r.what;
        EXPECT_EQ(play.state(WindowId::Level3), WindowState::Shown) << r.what;
        EXPECT_EQ(play.state(WindowId::GameOver),
                  r.gameOverShown ? WindowState::Shown : WindowState::Closed)
            << r.what;
        if (r.gameOverShown) {
            EXPECT_EQ(play.game.background(WindowId::GameOver), Color::rgb(128, 128, 0)) << r.what;
        }
    }
}

// After a catch the Googas walk on and the checks keep running behind the game-over window;
// the hero, away from the door, stays on the dead level.
TEST(TimerOrders, ChecksRunOnBehindTheGameOverWindow) {
    for (TimerOrder order : {TimerOrder::Forward, TimerOrder::Reverse}) {
        Play play(order);
        play.openLevel(WindowId::Level2);
        play.place(WindowId::Level2, level2::hero, 7000, 1500); // imgGooga4's first waypoint
        play.advance(150);
        ASSERT_TRUE(play.deathArmed(WindowId::Level2, level2::deathTimer));
        play.advance(100);
        ASSERT_EQ(play.state(WindowId::GameOver), WindowState::Shown);

        hideGems(play, level2Facts());
        play.advance(250);
        EXPECT_TRUE(play.piece(WindowId::Level2, level2::door).visible);
        play.advance(5000);
        // 22 ticks at 5500 ms: waypoints 1 to 14, back to 2, then 8 more round the ring.
        EXPECT_EQ(play.variable(WindowId::Level2, level2::googa3Counter), 10);
        EXPECT_EQ(play.state(WindowId::Level2), WindowState::Shown);
        EXPECT_EQ(play.state(WindowId::Level3), WindowState::Closed);
    }
}

} // namespace zorvik::test
