// The game's timers on the front end's time source: woken exactly when a timer falls due,
// never while nothing runs, and once per timer after a stall.

#include "desk.h"
#include "levels/level1/level1.h"
#include "proof/dump.h"
#include "proof/log.h"

#include <chrono>
#include <sstream>
#include <thread>

namespace zorvik::test {

namespace {
using W = WindowId;

// Time that jumps: the clock moves without waking anyone, as when the machine was suspended,
// and the wake comes once, late.
class StalledTime final : public ui::TimeSource {
public:
    void jumpTo(std::int64_t ms) { now_ = ms; }
    void wakeLate() const { wake(); }
    std::optional<std::int64_t> due() const { return due_; }

protected:
    std::int64_t realNow() const override { return now_; }
    void wakeAtReal(std::optional<std::int64_t> due) override { due_ = due; }

private:
    std::int64_t now_ = 0;
    std::optional<std::int64_t> due_;
};
} // namespace

using Timing = Desk;

TEST_F(Timing, NoWakeIsAskedForWhileNoGameTimerRuns) {
    start();
    EXPECT_EQ(time.pendingWake(), std::nullopt) << "title";
    click(W::Title, "cmdStart");
    EXPECT_EQ(time.pendingWake(), std::nullopt) << "select";
    click(W::Select, "cmdEasy");
    EXPECT_EQ(time.pendingWake(), std::nullopt) << "select after a difficulty";
    click(W::Select, "cmdLevel1");
    EXPECT_EQ(time.pendingWake(), time.now() + 250) << "Level 1 on easy";
    typeDigit('8');
    advanceBy(100);
    click(W::GameOver, "cmdExit");
    EXPECT_EQ(time.pendingWake(), std::nullopt) << "back on the title";
}

TEST_F(Timing, EveryTickRunsAtItsTimeWhenTheClockIsAdvancedByHand) {
    start();
    time.advanceTo(5000); // time on the title window counts for nothing
    openLevel("cmdLevel1");
    const std::int16_t before = game().window(W::Level1).variable(level1::googa1Counter);
    advanceBy(1000);
    EXPECT_EQ(game().window(W::Level1).variable(level1::googa1Counter), before + 4);
    EXPECT_EQ(time.pendingWake(), time.now() + 250);
}

TEST_F(Timing, AStallGivesEachTimerOneTickNotABurst) {
    StalledTime stalled;
    ui::FrontEnd front(startProgram(), stalled);
    auto click = [&](W id, std::string_view name) { front.click(id, name); };
    click(W::Title, "cmdStart");
    click(W::Select, "cmdEasy");
    click(W::Select, "cmdLevel1");
    const Window& level = front.game().window(W::Level1);
    const std::int16_t googa = level.variable(level1::googa1Counter);
    const std::int16_t googa2 = level.variable(level1::googa2Counter);
    ASSERT_EQ(stalled.due(), 250);

    stalled.jumpTo(60'000);
    stalled.wakeLate();
    EXPECT_EQ(level.variable(level1::googa1Counter), googa + 1);
    EXPECT_EQ(level.variable(level1::googa2Counter), googa2 + 1);
    ASSERT_TRUE(stalled.due().has_value());
    EXPECT_GT(*stalled.due(), 60'000);
}

// The desktop's wake-up after a suspend is the very event of a log's stall line: a run on the
// front end and the replay of its log agree on the whole state, right after the stall and a
// tick later.
TEST_F(Timing, AStallOnTheDesktopReplaysAsALogsStallLine) {
    StalledTime stalled;
    ui::FrontEnd front(startProgram(), stalled);
    front.click(W::Title, "cmdStart");
    front.click(W::Select, "cmdInsane");
    front.click(W::Select, "cmdLevel1");
    stalled.jumpTo(60'000);
    stalled.wakeLate();
    const std::string afterStall = proof::dumpState(front.game());
    stalled.jumpTo(60'050);
    stalled.wakeLate();

    std::istringstream log("0 click Form3 cmdStart\n0 click Form4 cmdInsane\n"
                           "0 click Form4 cmdLevel1\n60000 stall\n");
    const proof::ParsedLog parsed = proof::parseLog(log);
    ASSERT_FALSE(parsed.error) << parsed.error->message;
    Game replayed = startProgram();
    for (const proof::LogEvent& e : parsed.events) proof::deliver(replayed, e);
    EXPECT_EQ(proof::dumpState(replayed), afterStall);
    replayed.advanceTo(60'050);
    EXPECT_EQ(proof::dumpState(replayed), proof::dumpState(front.game()));
    // A wait in place of the stall would have run every tick of the minute.
    Game waited = startProgram();
    for (const proof::LogEvent& e : parsed.events)
        proof::deliver(waited, e.event.kind == EventKind::Resume
                                   ? proof::logEvent(e.time, Event::advance(e.time))
                                   : e);
    EXPECT_NE(proof::dumpState(waited), afterStall);
}

TEST_F(Timing, RealTimeWaitsForTheTimeLeftNotTheDueTime) {
    ui::RealTime real;
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const std::int64_t due = real.now() + 40;
    real.wakeAt(due);
    ASSERT_TRUE(real.timeToWake().has_value());
    EXPECT_LE(*real.timeToWake(), 40) << "due at " << due << " ms, a wait that long is wrong";
    EXPECT_GE(*real.timeToWake(), 0);
    real.wakeAt(real.now() - 5); // overdue: at once
    EXPECT_EQ(real.timeToWake(), 0);
    real.wakeAt(std::nullopt);
    EXPECT_EQ(real.timeToWake(), std::nullopt);
}

TEST_F(Timing, ManualTimeDeliversEachRequestedWakeAtItsTime) {
    ui::ManualTime t;
    std::vector<std::int64_t> woken;
    t.setWakeHandler([&] {
        woken.push_back(t.now());
        if (t.now() < 300) t.wakeAt(t.now() + 100);
    });
    t.wakeAt(100);
    t.advanceTo(1000);
    EXPECT_EQ(woken, (std::vector<std::int64_t>{100, 200, 300}));
    EXPECT_EQ(t.now(), 1000);
    EXPECT_EQ(t.pendingWake(), std::nullopt);
}

} // namespace zorvik::test
