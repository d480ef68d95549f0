#include "levels/level3/level3.h"
#include "play.h"

#include <gtest/gtest.h>

namespace zorvik::test {

namespace {
using namespace level3;
constexpr WindowId kL3 = WindowId::Level3;

int gemsShown(const Play& play) {
    int shown = 0;
    for (int i = 0; i < kGems; ++i) shown += play.piece(kL3, firstGem + i).visible ? 1 : 0;
    return shown;
}
} // namespace

// The squad Googas are caught on the cells of the step the tick has just made; a hero waiting
// on a squad Googa's present cell is gone from under it by then.
TEST(Level3Tick, SquadContactAfterTheSquadStep) {
    for (int g = 0; g < 5; ++g) {
        for (bool onNextCell : {true, false}) {
            Play play;
            play.openLevel(kL3);
            Play probe = play;
            probe.advance(250);
            const Piece& next = probe.piece(kL3, firstGooga + g);
            const Piece& now = play.piece(kL3, firstGooga + g);
            play.place(kL3, hero, onNextCell ? next.left : now.left,
                       onNextCell ? next.top : now.top);
            play.advance(250);
            EXPECT_EQ(play.deathArmed(kL3, deathTimer), onNextCell)
                << now.name << (onNextCell ? " on its next cell" : " on its present cell");
        }
    }
}

// The Level 3 tick sees the walker wherever its own timer last left it. With both falling due
// together, the hero on the walker's present cell is caught only if the Level 3 tick runs
// first; on the walker's next cell, only if the walker moves first.
TEST(Level3Tick, WalkerContactInBothTimerOrders) {
    for (TimerOrder order : {TimerOrder::Forward, TimerOrder::Reverse}) {
        for (bool onNextCell : {false, true}) {
            Play play(order);
            play.openLevel(kL3);
            const float top = onNextCell ? 2500 : 3000; // the walker's first step is up
            play.place(kL3, hero, 5500, top);
            play.advance(250);
            // The load handler sets googatmr first, so its countdown is the older one.
            const bool levelTickFirst = order == TimerOrder::Forward;
            EXPECT_EQ(play.deathArmed(kL3, deathTimer), levelTickFirst != onNextCell)
                << (levelTickFirst ? "Level 3 tick first" : "walker first")
                << (onNextCell ? ", next cell" : ", present cell");
        }
    }
}

// Level 3 takes gems in its tick, not on the key press, and one gem shows the door at once.
TEST(Level3Tick, OneGemTakenShowsTheDoorInTheSameTick) {
    for (TimerOrder order : {TimerOrder::Forward, TimerOrder::Reverse}) {
        Play play(order);
        play.openLevel(kL3);
        play.type(kL3, "2"); // onto imgGem(18) at (3500, 1500)
        ASSERT_EQ(play.piece(kL3, hero).top, 1500.0f);
        ASSERT_FALSE(play.deathArmed(kL3, deathTimer));
        EXPECT_TRUE(play.piece(kL3, firstGem + 18).visible);
        play.advance(249);
        EXPECT_TRUE(play.piece(kL3, firstGem + 18).visible);
        EXPECT_FALSE(play.piece(kL3, door).visible);
        play.advance(1);
        EXPECT_FALSE(play.piece(kL3, firstGem + 18).visible);
        EXPECT_TRUE(play.piece(kL3, door).visible);
        EXPECT_EQ(gemsShown(play), 18);
    }
}

// A gem crossed between two ticks stays; so does the door.
TEST(Level3Tick, AGemCrossedBetweenTicksStays) {
    Play play;
    play.openLevel(kL3);
    play.type(kL3, "28"); // onto imgGem(18) and back
    play.advance(250);
    EXPECT_EQ(gemsShown(play), 19);
    EXPECT_FALSE(play.piece(kL3, door).visible);
}

// The exit looks at positions only: the hero on the door's cell leaves through the hidden door
// with every gem still there.
TEST(Level3Tick, TheHiddenDoorLetsTheHeroOut) {
    Play play;
    play.openLevel(kL3);
    play.place(kL3, hero, 0, 5500);
    play.advance(249);
    ASSERT_EQ(play.state(kL3), WindowState::Shown);
    EXPECT_FALSE(play.piece(kL3, door).visible);
    EXPECT_EQ(gemsShown(play), 19);
    play.advance(1);
    EXPECT_EQ(play.state(kL3), WindowState::Closed);
    EXPECT_EQ(play.state(WindowId::Title), WindowState::Shown);
    EXPECT_EQ(play.state(WindowId::GameOver), WindowState::Closed);
}

// A hazard found by a tick does not end it: the same tick still takes the gem under the hero,
// shows the door and, with the door there too, leaves the level. A gem and the door are moved
// under the hero to meet each hazard on one cell.
TEST(Level3Tick, AHazardDoesNotStopTheRestOfTheTick) {
    struct Row {
        std::string_view hazard;
        float left, top;
        void (*arrange)(Play&);
    };
    const Row rows[] = {
        {"a squad Googa stepping onto the hero", 1500, 500, [](Play&) {}},
        {"the walker standing on the hero", 5500, 3000,
         [](Play& p) { p.game.setTimerEnabled(kL3, walkerTimer, false); }},
        {"a wall on a killing Left", 4500, 4000,
         [](Play& p) { p.game.setTimerEnabled(kL3, wallTimer, false); }},
    };
    for (const Row& r : rows) {
        Play play;
        play.openLevel(kL3);
        r.arrange(play);
        play.place(kL3, hero, r.left, r.top);
        play.place(kL3, firstGem + 0, r.left, r.top);

        Play doorElsewhere = play;
        doorElsewhere.advance(250);
        EXPECT_TRUE(doorElsewhere.deathArmed(kL3, deathTimer)) << r.hazard;
        EXPECT_FALSE(doorElsewhere.piece(kL3, firstGem + 0).visible) << r.hazard;
        EXPECT_TRUE(doorElsewhere.piece(kL3, door).visible) << r.hazard;

        Play doorHere = play;
        doorHere.place(kL3, door, r.left, r.top);
        doorHere.advance(250);
        EXPECT_EQ(doorHere.state(kL3), WindowState::Closed) << r.hazard;
        EXPECT_EQ(doorHere.state(WindowId::Title), WindowState::Shown) << r.hazard;
        doorHere.advance(1000); // the armed death timer went with the window
        EXPECT_EQ(doorHere.state(WindowId::GameOver), WindowState::Closed) << r.hazard;
    }
}

// The step onto the door's cell arms the death timer through Barrier(36) and Barrier(37); the
// next Level 3 tick leaves all the same. Where the death tick came first, the game-over window
// stays open beside the title window.
TEST(Level3Tick, DoorStepInBothTimerOrders) {
    struct Row {
        std::string_view what;
        TimerOrder order;
        int stepAt;
        bool gameOverShown;
    };
    const Row rows[] = {
        {"death tick first, forward", TimerOrder::Forward, 0, true},
        {"death tick first, reverse", TimerOrder::Reverse, 0, true},
        {"exit first, forward", TimerOrder::Forward, 200, false},
        {"exit first, reverse", TimerOrder::Reverse, 200, false},
        // Stepping at 150 ms the death timer falls due at 250 ms with the Level 3 tick.
        {"together, forward: the older countdown first", TimerOrder::Forward, 150, false},
        {"together, reverse: the death tick first", TimerOrder::Reverse, 150, true},
    };
    for (const Row& r : rows) {
        Play play(r.order);
        play.openLevel(kL3);
        play.advance(r.stepAt);
        play.place(kL3, hero, 500, 5500);
        play.type(kL3, "4");
        ASSERT_TRUE(play.deathArmed(kL3, deathTimer)) << r.what;
        play.advance(250 - r.stepAt);
        EXPECT_EQ(play.state(kL3), WindowState::Closed) << r.what;
        EXPECT_EQ(play.state(WindowId::Title), WindowState::Shown) << r.what;
        EXPECT_EQ(play.state(WindowId::GameOver),
                  r.gameOverShown ? WindowState::Shown : WindowState::Closed)
            << r.what;
        if (r.gameOverShown) {
            EXPECT_EQ(play.game.background(WindowId::GameOver), Color::rgb(128, 128, 128))
                << r.what;
        }
    }
}

} // namespace zorvik::test
