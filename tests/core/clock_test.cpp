/*
 * Checks the timer clock in simulated time, so that no test waits for real milliseconds. Each test
 * creates timers, lets runUntil pull the due ticks out of the clock, and compares their times or
 * order with a worked timeline. Handlers passed to runUntil change the clock between two pulls,
 * which is how changes from inside a tick are tested. The stall tests call skipMissedTicks before
 * pulling, and the last test repeats that behaviour through a whole game.
 */
#include "levels/level1/level1.h"
#include "play.h"
#include "toolkit/clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace zorvik::test {

namespace {
// One delivered tick: the clock's time at delivery and the index from the timer's key, not its
// TimerId. The defaulted equality lets whole vectors be compared in one expectation.
struct Tick {
    std::int64_t at;
    int timer;
    friend bool operator==(const Tick&, const Tick&) = default;
};
// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// Tick.
void PrintTo(const Tick& t, std::ostream* os) {
    *os << "timer " << t.timer << " at " << t.at;
}

// Delivers every tick due up to `until`; `handler` runs inside each tick, as a timer's own
// handler would.
std::vector<Tick> runUntil(Clock& clock, std::int64_t until,
                           const std::function<void(int timer)>& handler = {}) {
    std::vector<Tick> ticks;
    // The clock is asked again after each handler, so a timer stopped, restarted or destroyed
    // there already affects which tick comes next. Ticks due exactly at `until` are included.
    while (const auto key = clock.popDue(until)) {
        ticks.push_back({clock.now(), key->index});
        if (handler) handler(key->index);
    }
    // The last tick leaves the clock at its own time. Settling moves it on to `until`, so that a
    // later change counts from there: after a run to 250 an interval of 30 ends at 280, not at
    // 230.
    clock.settle(until);
    return ticks;
}

std::vector<std::int64_t> tickTimes(const std::vector<Tick>& ticks, int timer) {
    std::vector<std::int64_t> times;
    for (const Tick& t : ticks)
        if (t.timer == timer) times.push_back(t.at);
    return times;
}

using Times = std::vector<std::int64_t>;
} // namespace

TEST(ClockPeriod, ARunningTimerTicksOncePerIntervalFromItsStart) {
    Clock clock;
    const TimerId running = clock.create({0, 0}, 100, true);
    // The same interval but created stopped: it must add no ticks to the list below.
    clock.create({0, 1}, 100, false);
    EXPECT_EQ(clock.nextDue(), 100);
    EXPECT_EQ(runUntil(clock, 350), (std::vector<Tick>{{100, 0}, {200, 0}, {300, 0}}));
    EXPECT_EQ(clock.now(), 350);
    EXPECT_TRUE(clock.enabled(running));
    EXPECT_EQ(clock.interval(running), 100);
}

TEST(ClockPeriod, SettingTheIntervalRestartsTheCountdown) {
    struct Case {
        const char* what;
        bool enabled;
        int newInterval;
        Times expected;
    };
    // The interval is set at 250, half way through the countdown that would end at 300.
    const Case cases[] = {
        {"a shorter interval", true, 30, {100, 200, 280, 310, 340}},
        {"the same interval", true, 100, {100, 200, 350}},
        {"a longer interval", true, 120, {100, 200}},
        {"a stopped timer stays stopped", false, 30, {}},
    };
    // Worked from 250: an interval of 30 gives 280, 310 and 340. Setting 100 again still restarts,
    // so the tick moves from 300 to 350. With 120 the next tick would be at 370, past the end of
    // the run.
    for (const Case& c : cases) {
        Clock clock;
        const TimerId t = clock.create({0, 0}, 100, c.enabled);
        auto ticks = runUntil(clock, 250);
        clock.setInterval(t, c.newInterval);
        const auto later = runUntil(clock, 350);
        // Ticks from before and after the change are joined, so the expected times also cover the
        // first 250 ms.
        ticks.insert(ticks.end(), later.begin(), later.end());
        EXPECT_EQ(tickTimes(ticks, 0), c.expected) << c.what;
        EXPECT_EQ(clock.interval(t), c.newInterval) << c.what;
    }
}

TEST(ClockPeriod, EnablingARunningTimerLeavesItsPeriodRunning) {
    Clock clock;
    const TimerId t = clock.create({0, 0}, 100, true);
    runUntil(clock, 60);
    // A restart here would move the first tick from 100 to 160.
    clock.setEnabled(t, true);
    EXPECT_EQ(tickTimes(runUntil(clock, 200), 0), (Times{100, 200}));
}

TEST(ClockPeriod, DisablingStopsAndEnablingStartsAFreshCountdown) {
    Clock clock;
    const TimerId t = clock.create({0, 0}, 100, true);
    runUntil(clock, 60);
    clock.setEnabled(t, false);
    // The run passes 100, when the tick would have come, and ends at 130.
    EXPECT_TRUE(runUntil(clock, 130).empty());
    EXPECT_FALSE(clock.enabled(t));
    EXPECT_EQ(clock.nextDue(), std::nullopt);
    // The 40 ms left when the timer stopped are not resumed: a full countdown from 130 ends at
    // 230, the next at 330.
    clock.setEnabled(t, true);
    EXPECT_EQ(tickTimes(runUntil(clock, 400), 0), (Times{230, 330}));
}

TEST(ClockPeriod, ATimerChangesItselfFromInsideItsOwnTick) {
    struct Case {
        const char* what;
        std::function<void(Clock&, TimerId)> atFirstTick;
        Times expected;
    };
    const Case cases[] = {
        {"new interval", [](Clock& c, TimerId t) { c.setInterval(t, 40); }, {100, 140, 180}},
        {"stop", [](Clock& c, TimerId t) { c.setEnabled(t, false); }, {100}},
        {"stop and start again",
         [](Clock& c, TimerId t) {
             c.setEnabled(t, false);
             c.setEnabled(t, true);
         },
         {100, 200}},
        {"enable while running", [](Clock& c, TimerId t) { c.setEnabled(t, true); }, {100, 200}},
    };
    // The change is made at 100, so an interval of 40 gives 140 and 180, and a stop followed by a
    // start gives 200. The period that follows a tick must not overwrite what the handler has set.
    for (const Case& c : cases) {
        Clock clock;
        const TimerId t = clock.create({0, 0}, 100, true);
        bool first = true;
        const auto ticks = runUntil(clock, 200, [&](int) {
            // The exchange clears the flag as it reads it, so the change is made in the first tick
            // only.
            if (std::exchange(first, false)) c.atFirstTick(clock, t);
        });
        EXPECT_EQ(tickTimes(ticks, 0), c.expected) << c.what;
    }
}

TEST(ClockOrder, TimersDueTogetherRunInTheOrderTheirCountdownsStarted) {
    struct Case {
        const char* what;
        // Creates timers 0, 1 and 2 (all due at 300) and returns the order in which their
        // running countdowns started.
        std::function<void(Clock&)> setUp;
        std::vector<int> started;
    };
    const Case cases[] = {
        {"created running, in index order",
         [](Clock& c) {
             for (int i = 0; i < 3; ++i) c.create({0, i}, 300, true);
         },
         {0, 1, 2}},
        {"enabled in the order 2, 0, 1",
         [](Clock& c) {
             std::vector<TimerId> ids;
             for (int i = 0; i < 3; ++i) ids.push_back(c.create({0, i}, 300, false));
             for (int i : {2, 0, 1}) c.setEnabled(ids[std::size_t(i)], true);
         },
         {2, 0, 1}},
        {"the interval of 0 set after the others started",
         [](Clock& c) {
             const TimerId first = c.create({0, 0}, 300, true);
             c.create({0, 1}, 300, true);
             c.create({0, 2}, 300, true);
             // The interval keeps its value and the tick is still due at 300, but the restart puts
             // timer 0 behind 1 and 2.
             c.setInterval(first, 300);
         },
         {1, 2, 0}},
        {"each tick of timer 1 starts its next countdown",
         [](Clock& c) {
             // Though created first, this timer comes last: its countdown to 300 starts at 200,
             // those of 0 and 2 at time 0.
             c.create({0, 1}, 100, true); // ticks at 100 and 200, then starts again
             c.create({0, 0}, 300, true);
             c.create({0, 2}, 300, true);
         },
         {0, 2, 1}},
    };
    for (const Case& c : cases) {
        for (TimerOrder order : {TimerOrder::Forward, TimerOrder::Reverse}) {
            Clock clock(order);
            c.setUp(clock);
            std::vector<int> atThree;
            for (const Tick& t : runUntil(clock, 300))
                if (t.at == 300) atThree.push_back(t.timer);
            std::vector<int> expected = c.started;
            // Reverse order turns round only the ties, so {0, 2, 1} is expected as {1, 2, 0}.
            if (order == TimerOrder::Reverse) std::reverse(expected.begin(), expected.end());
            EXPECT_EQ(atThree, expected)
                << c.what << (order == TimerOrder::Forward ? ", forward" : ", reverse");
        }
    }
}

TEST(ClockLifetime, ADestroyedTimerNeverTicksAgainEvenWhenDueAtTheSameInstant) {
    for (TimerOrder order : {TimerOrder::Forward, TimerOrder::Reverse}) {
        Clock clock(order);
        const TimerId a = clock.create({0, 0}, 100, true);
        const TimerId b = clock.create({0, 1}, 100, true);
        // Whichever ticks first at 100 destroys both, as closing their window does.
        const auto ticks = runUntil(clock, 1000, [&](int) {
            // One of the two is the timer whose tick is running; the other is already due at the
            // same instant and must still be dropped.
            clock.destroy(a);
            clock.destroy(b);
        });
        ASSERT_EQ(ticks.size(), 1u);
        EXPECT_EQ(ticks[0].at, 100);
        EXPECT_FALSE(clock.exists(a));
        EXPECT_FALSE(clock.exists(b));
        EXPECT_EQ(clock.nextDue(), std::nullopt);
    }
}

TEST(ClockLifetime, AHandleOfADestroyedTimerStaysInertWhenItsSlotIsReused) {
    Clock clock;
    const TimerId old = clock.create({0, 0}, 100, true);
    clock.destroy(old);
    const TimerId fresh = clock.create({1, 0}, 100, true);
    // Calls through the old handle must neither fail nor reach the new timer, which would
    // otherwise be stopped, given an interval of 5 or destroyed.
    clock.setEnabled(old, false);
    clock.setInterval(old, 5);
    clock.destroy(old);
    EXPECT_TRUE(clock.exists(fresh));
    EXPECT_FALSE(clock.enabled(old));
    EXPECT_EQ(clock.interval(old), 0);
    const auto ticks = runUntil(clock, 100);
    ASSERT_EQ(ticks.size(), 1u);
    EXPECT_EQ(ticks[0].at, 100);
}

TEST(ClockStall, AfterALongStallEachTimerTicksOnceAtTheWakeUpAndKeepsItsPeriodFromThere) {
    Clock clock;
    clock.create({0, 0}, 100, true);
    clock.create({0, 1}, 250, true);
    clock.create({0, 2}, 30, true);
    clock.create({0, 3}, 20000, true); // not due within the stall
    // This delivers nothing itself; the single catch-up ticks come out of the run that follows.
    clock.skipMissedTicks(10010);
    const auto stalled = runUntil(clock, 10010);
    EXPECT_EQ(tickTimes(stalled, 0), (Times{10010}));
    EXPECT_EQ(tickTimes(stalled, 1), (Times{10010}));
    EXPECT_EQ(tickTimes(stalled, 2), (Times{10010}));
    EXPECT_TRUE(tickTimes(stalled, 3).empty());

    // Periods now count from 10010. Timer 1 is due exactly at the end, 10260, and timer 2 fits
    // eight periods of 30 into the 250 ms, from 10040 to 10250.
    const auto after = runUntil(clock, 10260);
    EXPECT_EQ(tickTimes(after, 0), (Times{10110, 10210}));
    EXPECT_EQ(tickTimes(after, 1), (Times{10260}));
    EXPECT_EQ(tickTimes(after, 2).size(), 8u);
    EXPECT_EQ(tickTimes(after, 2).front(), 10040);
}

TEST(ClockStall, ATimerTicksOnceForAStallOfAtMostOneWholePeriodAndKeepsItsPhaseIfLessWasMissed) {
    struct Case {
        const char* what;
        std::int64_t wakeUp;
        Times stalled, after; // the ticks at the wake-up, then those up to 400
    };
    // A timer of 100 ms started at 0: due at 100, next at 200.
    const Case cases[] = {
        {"late, less than a period missed", 130, {100}, {200, 300, 400}},
        {"exactly one whole period missed", 200, {200}, {300, 400}},
        {"a little over one period missed", 210, {210}, {310}},
    };
    // At 130 only the tick of 100 is late, so it keeps that time and 200 stays next. At 200 two
    // ticks have come due, but one is delivered, at 200. At 210 the phase moves to the wake-up, so
    // 310 follows and 410 lies past the end.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clock clock;
        clock.create({0, 0}, 100, true);
        clock.skipMissedTicks(c.wakeUp);
        EXPECT_EQ(tickTimes(runUntil(clock, c.wakeUp), 0), c.stalled);
        EXPECT_EQ(tickTimes(runUntil(clock, 400), 0), c.after);
    }
}

// A tick taken at a past instant would start its new countdown inside the gap: the wall cycle's
// phase after its long pause sets 250 ms and would then run on and on through a stall.
TEST(ClockStall, ACountdownStartedByTheCatchUpTickBeginsAtTheWakeUp) {
    Clock clock;
    const TimerId walls = clock.create({0, 0}, 2200, true);
    clock.skipMissedTicks(5000);
    ASSERT_EQ(clock.popDue(5000)->index, 0);
    // Counted from the wake-up this ends at 5250. Counted from the missed time of 2200 it would
    // end at 2450, still inside the gap, and another tick would be due at once.
    clock.setInterval(walls, 250);
    EXPECT_FALSE(clock.popDue(5000));
    EXPECT_EQ(clock.nextDue(), 5250);
}

TEST(ClockStall, TheGameResumesWithOneTickPerTimerWhereAdvancingWouldCatchUp) {
    const auto phases = [](Play& play) {
        return std::pair{play.variable(WindowId::Level1, level1::googa2Counter),
                         play.variable(WindowId::Level1, level1::googa1Counter)};
    };
    Play stalled, advanced;
    stalled.openLevel(WindowId::Level1);
    advanced.openLevel(WindowId::Level1);
    // The stall is ten times as long as the advance below, yet each counter reads 1 after it,
    // against 4 after the advance.
    stalled.game.resumeAfterStall(10000);
    advanced.game.advanceTo(1000);
    EXPECT_EQ(phases(stalled), (std::pair<std::int16_t, std::int16_t>{1, 1}));
    EXPECT_EQ(phases(advanced), (std::pair<std::int16_t, std::int16_t>{4, 4}));
    EXPECT_EQ(stalled.game.now(), 10000);
    // The next countdown to end is one of 250 ms started at the wake-up.
    EXPECT_EQ(stalled.game.nextDue(), 10250);
}

} // namespace zorvik::test
