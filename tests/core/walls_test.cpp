#include "levels/level3/level3.h"
#include "play.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zorvik::test {

namespace {
using namespace level3;
constexpr WindowId kL3 = WindowId::Level3;

float wallLeft(const Play& play) {
    return play.piece(kL3, wall1).left;
}

// Runs the game on to the next tick of walltmr (every wall tick changes the wall counter) and
// returns its time.
std::int64_t nextWallStep(Play& play) {
    const std::int16_t before = play.variable(kL3, wallCounter);
    while (play.variable(kL3, wallCounter) == before) play.game.advanceTo(*play.game.nextDue());
    return play.game.now();
}

// Whether a hero waiting on (left, top) is killed by the next Level 3 tick, tried on a copy.
bool deadlyAtNextTick(const Play& play, float left, float top) {
    Play probe = play;
    probe.place(kL3, hero, left, top);
    const std::int16_t squad = probe.variable(kL3, squadCounter);
    while (probe.variable(kL3, squadCounter) == squad) probe.game.advanceTo(*probe.game.nextDue());
    return probe.deathArmed(kL3, deathTimer);
}
} // namespace

TEST(Walls, CycleFromTheFirstOpening) {
    const float lefts[] = {4300, 4100, 4000, 4000, 4000, 4200, 4400, 4500};
    Play play;
    play.openLevel(kL3);
    for (int lap = 0; lap < 2; ++lap) {
        for (int step = 1; step <= 8; ++step) {
            nextWallStep(play);
            const std::string what =
                "lap " + std::to_string(lap) + ", step " + std::to_string(step);
            EXPECT_EQ(wallLeft(play), lefts[step - 1]) << what;
            EXPECT_EQ(play.piece(kL3, wall2).left, wallLeft(play)) << what;
            EXPECT_EQ(play.piece(kL3, wall1).top, 4000.0f) << what;
            EXPECT_EQ(play.piece(kL3, wall2).top, 5000.0f) << what;
            EXPECT_EQ(play.variable(kL3, wallCounter), step % 8) << what;
        }
    }
}

// The gaps between wall ticks: the difficulty's interval until step 4 of the first lap, the
// 2200 ms pause, and 250 ms from then on, a pause after every step 4. The other two movers keep
// the difficulty's interval.
TEST(Walls, IntervalsAfterTheFirstPause) {
    struct Row {
        std::string_view button;
        int firstLap;
        int movers;
    };
    for (const Row& r :
         {Row{"cmdInsane", 100, 100}, Row{"cmdEasy", 250, 250}, Row{"cmdHard", 140, 140}}) {
        Play play;
        play.openLevel(kL3, r.button);
        const int f = r.firstLap;
        const std::vector<std::int64_t> expected{f,   f,   f,   f,   2200, 250, 250, 250,
                                                 250, 250, 250, 250, 2200, 250, 250, 250};
        std::vector<std::int64_t> gaps;
        std::int64_t last = play.game.now();
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const std::int64_t at = nextWallStep(play);
            gaps.push_back(at - last);
            last = at;
        }
        EXPECT_EQ(gaps, expected) << r.button;
        EXPECT_EQ(play.game.timerInterval(kL3, squadTimer), r.movers) << r.button;
        EXPECT_EQ(play.game.timerInterval(kL3, walkerTimer), r.movers) << r.button;
    }
}

// Opened again with the wall counter where an earlier opening left it, the walls start from
// 4500 and the whole cycle is shifted; the kill test keeps its fixed Lefts.
TEST(Walls, ShiftedLapsAfterReopening) {
    struct Row {
        int stored;
        float lowest, highest, pause;
        bool deadlyInPause;
    };
    const Row rows[] = {
        {0, 4000, 4500, 4000, false}, {1, 4200, 4700, 4200, true},  {2, 4400, 4900, 4400, false},
        {3, 4500, 5000, 4500, true},  {4, 4500, 5000, 4500, true},  {5, 4500, 5000, 4500, true},
        {6, 4300, 4800, 4300, true},  {7, 4100, 4600, 4100, false},
    };
    for (const Row& r : rows) {
        const std::string what = "stored " + std::to_string(r.stored);
        Play play;
        play.openLevel(kL3);
        for (int i = 0; i < (r.stored == 0 ? 8 : r.stored); ++i) nextWallStep(play);
        play.dieAndRetry(kL3, hero);
        ASSERT_EQ(play.state(kL3), WindowState::Shown) << what;
        ASSERT_EQ(play.variable(kL3, wallCounter), r.stored) << what;
        ASSERT_EQ(wallLeft(play), 4500.0f) << what;

        float lowest = wallLeft(play), highest = wallLeft(play);
        int pauses = 0;
        for (int i = 0; i < 24; ++i) {
            nextWallStep(play);
            lowest = std::min(lowest, wallLeft(play));
            highest = std::max(highest, wallLeft(play));
            if (play.variable(kL3, wallCounter) != 4) continue;
            ++pauses;
            EXPECT_EQ(wallLeft(play), r.pause) << what;
            EXPECT_EQ(deadlyAtNextTick(play, 4500, 4000), r.deadlyInPause) << what;
            EXPECT_EQ(deadlyAtNextTick(play, 4500, 5000), r.deadlyInPause) << what;
        }
        EXPECT_GE(pauses, 2) << what;
        EXPECT_EQ(lowest, r.lowest) << what;
        EXPECT_EQ(highest, r.highest) << what;
    }
}

// Shifts do not add up: the counter stored at the latest opening alone sets the shift.
TEST(Walls, OnlyTheLatestOpeningSetsTheShift) {
    Play play;
    play.openLevel(kL3);
    for (int i = 0; i < 3; ++i) nextWallStep(play);
    play.dieAndRetry(kL3, hero); // shifted by 500: 4500 to 5000
    while (play.variable(kL3, wallCounter) != 0) nextWallStep(play);
    ASSERT_EQ(wallLeft(play), 5000.0f);
    play.dieAndRetry(kL3, hero); // counter 0 again: the unshifted lap
    float lowest = wallLeft(play), highest = wallLeft(play);
    for (int i = 0; i < 16; ++i) {
        nextWallStep(play);
        lowest = std::min(lowest, wallLeft(play));
        highest = std::max(highest, wallLeft(play));
    }
    EXPECT_EQ(lowest, 4000.0f);
    EXPECT_EQ(highest, 4500.0f);
}

// The kill test on its two fixed cells: three Lefts kill, the three others do not, even at
// 4400 where the wall covers most of the cell. The wall timer is stopped to hold each Left.
TEST(WallKill, KillingLeftsOnBothKillCells) {
    struct KillCell {
        int wallPiece;
        float top;
    };
    for (const KillCell& cell : {KillCell{wall1, 4000}, KillCell{wall2, 5000}}) {
        for (float left : {4500.0f, 4300.0f, 4200.0f, 4400.0f, 4100.0f, 4000.0f}) {
            const bool deadly = left == 4500 || left == 4300 || left == 4200;
            Play play;
            play.openLevel(kL3);
            play.game.setTimerEnabled(kL3, wallTimer, false);
            play.game.piece(kL3, wall1).left = left;
            play.game.piece(kL3, wall2).left = left;
            play.place(kL3, hero, 4500, cell.top);
            play.advance(250);
            EXPECT_EQ(play.deathArmed(kL3, deathTimer), deadly)
                << play.piece(kL3, cell.wallPiece).name << " at " << left;
        }
    }
}

// Each wall kills only on its own cell: with one wall on a killing Left and the other on a
// harmless one, only the first wall's cell is deadly.
TEST(WallKill, EachWallGuardsItsOwnCell) {
    for (bool upperKills : {true, false}) {
        Play play;
        play.openLevel(kL3);
        play.game.setTimerEnabled(kL3, wallTimer, false);
        play.game.piece(kL3, wall1).left = upperKills ? 4300 : 4400;
        play.game.piece(kL3, wall2).left = upperKills ? 4400 : 4300;
        EXPECT_EQ(deadlyAtNextTick(play, 4500, 4000), upperKills);
        EXPECT_EQ(deadlyAtNextTick(play, 4500, 5000), !upperKills);
    }
}

// The cell between the walls is never deadly, through whole laps of the real cycle.
TEST(WallKill, CellBetweenTheWallsIsNeverDeadly) {
    for (TimerOrder order : {TimerOrder::Forward, TimerOrder::Reverse}) {
        Play play(order);
        play.openLevel(kL3, "cmdInsane");
        play.place(kL3, hero, 4500, 4500);
        for (int step = 0; step < 3 * 8; ++step) nextWallStep(play);
        play.advance(250);
        EXPECT_FALSE(play.deathArmed(kL3, deathTimer));
        EXPECT_EQ(play.state(kL3), WindowState::Shown);
    }
}

} // namespace zorvik::test
