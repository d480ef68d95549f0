#include "cell.h"
#include "levels/level3/level3.h"
#include "play.h"

#include <gtest/gtest.h>

#include <array>

namespace zorvik::test {

namespace {
using namespace level3;
constexpr int kWalker = firstGooga + 5;

struct LapTick {
    Cell cell;
    int counter;
};
// The walker's lap from its starting cell (5500, 3000): cell and counter after each tick.
constexpr std::array<LapTick, 20> kLap{{
    {{5500, 2500}, 1},  {{5500, 2000}, 2},  {{5500, 1500}, 3},  {{5500, 1000}, 4},
    {{6000, 1000}, 5},  {{6500, 1000}, 6},  {{7000, 1000}, 7},  {{7000, 1500}, 7},
    {{7000, 2000}, 7},  {{7000, 2500}, 7},  {{7000, 3000}, 7},  {{7000, 3500}, 7},
    {{7000, 4000}, 7},  {{7000, 4500}, 8},  {{6500, 4500}, 9},  {{6000, 4500}, 10},
    {{6000, 4000}, 11}, {{6000, 3500}, 12}, {{6000, 3000}, 13}, {{5500, 3000}, 0},
}};

Cell walkerCell(const Play& play) {
    const Piece& w = play.piece(WindowId::Level3, kWalker);
    return {w.left, w.top};
}

// One walker tick on "easy" (every 250 ms, like the other Level 3 timers).
void walkerTick(Play& play) {
    play.advance(250);
}

// Level 3 opened again, as a player does it, once the walker counter has first reached
// `counter` in a fresh run (counters 8 and up come only after the hold).
Play reopenedAt(int counter) {
    std::size_t tick = 0;
    while (kLap[tick].counter != counter) ++tick;
    Play play;
    play.openLevel(WindowId::Level3);
    play.advance(250 * int(tick + 1));
    play.dieAndRetry(WindowId::Level3, hero);
    return play;
}

// Runs the whole lap table from the tick after `from`, as it stands in a fresh run.
void expectLapFrom(Play& play, std::size_t from, const std::string& what) {
    for (std::size_t i = from; i < kLap.size(); ++i) {
        walkerTick(play);
        ASSERT_EQ(walkerCell(play), kLap[i].cell) << what << ", lap tick " << i + 1;
        ASSERT_EQ(play.variable(WindowId::Level3, walkerCounter), kLap[i].counter)
            << what << ", lap tick " << i + 1;
    }
}
} // namespace

TEST(Walker, TwoLapsFromTheStartingCell) {
    for (TimerOrder order : {TimerOrder::Forward, TimerOrder::Reverse}) {
        Play play(order);
        play.openLevel(WindowId::Level3);
        expectLapFrom(play, 0, "first lap");
        expectLapFrom(play, 0, "second lap");
    }
}

TEST(Walker, ReopenedWithCounterZeroRunsTheNormalLap) {
    Play play = reopenedAt(0);
    ASSERT_EQ(play.variable(WindowId::Level3, walkerCounter), 0);
    ASSERT_EQ(walkerCell(play), (Cell{5500, 3000}));
    expectLapFrom(play, 0, "after reopening");
}

// Stored counters 1 to 4: a shorter climb from the starting cell, still three steps right to
// Left 7000, then the hold step down to (7000, 4500), and the normal lap from there on.
TEST(Walker, ReopenedWithCounterOneToFourFindsItsLoopAgain) {
    for (int stored = 1; stored <= 4; ++stored) {
        const std::string what = "stored " + std::to_string(stored);
        Play play = reopenedAt(stored);
        ASSERT_EQ(play.variable(WindowId::Level3, walkerCounter), stored) << what;
        ASSERT_EQ(walkerCell(play), (Cell{5500, 3000})) << what;
        int ticks = 0;
        while (play.variable(WindowId::Level3, walkerCounter) != 8 && ticks < 20) {
            walkerTick(play);
            ++ticks;
        }
        ASSERT_EQ(walkerCell(play), (Cell{7000, 4500})) << what;
        EXPECT_LT(ticks, 14) << what << ": sooner than the normal lap's tick 14";
        expectLapFrom(play, 14, what + ", rest of the first lap");
        expectLapFrom(play, 0, what + ", next lap");
    }
}

// Stored counters 5 to 13: the hold step is reached on a column other than 7000, so the walker
// goes down one cell per tick for ever, with its counter stuck at 7.
TEST(Walker, ReopenedWithCounterFiveToThirteenRunsOff) {
    for (int stored = 5; stored <= 13; ++stored) {
        const std::string what = "stored " + std::to_string(stored);
        Play play = reopenedAt(stored);
        ASSERT_EQ(play.variable(WindowId::Level3, walkerCounter), stored) << what;
        // The longest way to the hold, from counter 8, takes 13 ticks and ends above the board.
        for (int i = 0; i < 40; ++i) walkerTick(play);
        const Cell at = walkerCell(play);
        EXPECT_TRUE(at.left == 6500 || at.left == 6000 || at.left == 5500) << what;
        EXPECT_GT(at.top, 6480) << what << ": below the window";
        for (int i = 0; i < 5; ++i) {
            const Cell before = walkerCell(play);
            walkerTick(play);
            EXPECT_EQ(walkerCell(play), (Cell{before.left, before.top + 500})) << what;
            EXPECT_EQ(play.variable(WindowId::Level3, walkerCounter), 7) << what;
        }
    }
}

// Counter 6: right to (6000, 3000), then down and on. Every later opening in the run finds the
// counter at 7 and the walker runs straight down from its starting cell.
TEST(Walker, RunOffRepeatsAtEveryLaterOpening) {
    Play play = reopenedAt(6);
    const Cell expected[] = {{6000, 3000}, {6000, 3500}, {6000, 4000}, {6000, 4500}, {6000, 5000}};
    for (const Cell& c : expected) {
        walkerTick(play);
        EXPECT_EQ(walkerCell(play), c);
    }
    for (int opening = 0; opening < 2; ++opening) {
        play.dieAndRetry(WindowId::Level3, hero);
        ASSERT_EQ(play.variable(WindowId::Level3, walkerCounter), 7);
        ASSERT_EQ(walkerCell(play), (Cell{5500, 3000}));
        for (float top : {3500.0f, 4000.0f, 4500.0f, 5000.0f, 5500.0f, 6000.0f, 6500.0f}) {
            walkerTick(play);
            EXPECT_EQ(walkerCell(play), (Cell{5500, top})) << "opening " << opening;
            EXPECT_EQ(play.variable(WindowId::Level3, walkerCounter), 7);
        }
    }
}

} // namespace zorvik::test
