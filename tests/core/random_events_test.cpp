// Random runs of the whole program: bytes from a fixed seed, read as events by the reader
// that the fuzzer uses, with every rule of the game checked after every event.

#include "byte_events.h"
#include "levels/level1/level1.h"
#include "levels/level3/level3.h"
#include "play.h"
#include "session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <random>
#include <vector>

namespace zorvik::test {

namespace {
using fuzz::Milestones;

constexpr int kRuns = 48;
constexpr std::size_t kBytesPerRun = 600;

void add(Milestones& total, const Milestones& m) {
    for (std::size_t l = 0; l < 3; ++l) {
        total.deaths[l] += m.deaths[l];
        total.doors[l] += m.doors[l];
        total.exits[l] += m.exits[l];
        total.retries[l] += m.retries[l];
    }
    total.walkerRunOffs += m.walkerRunOffs;
    total.twoLevelsOpen += m.twoLevelsOpen;
    total.ends += m.ends;
}
} // namespace

// A third of the runs are bytes of every kind, the others play more like a player, so that the
// runs get deep into the levels too.
TEST(RandomEvents, NoRuleIsEverBroken) {
    std::mt19937 random(20261222u); // the standard fixes mt19937's output: the same runs everywhere
    Milestones reached;
    std::int64_t events = 0;
    for (int run = 0; run < kRuns; ++run) {
        std::vector<std::uint8_t> bytes(kBytesPerRun);
        if (run % 3 == 0)
            for (std::uint8_t& b : bytes) b = std::uint8_t(random());
        else
            bytes = fuzz::playerLikeBytes(random, kBytesPerRun);
        const fuzz::RunReport report = fuzz::playBytes(bytes);
        ASSERT_TRUE(report.broken.empty()) << "run " << run << "\n" << fuzz::explain(report);
        events += report.events;
        add(reached, report.reached);
    }
    std::cout << "random runs: " << kRuns << ", events: " << events << "\n";
    for (std::size_t l = 0; l < 3; ++l)
        std::cout << "level " << l + 1 << ": deaths " << reached.deaths[l] << ", doors "
                  << reached.doors[l] << ", exits " << reached.exits[l] << ", retries "
                  << reached.retries[l] << "\n";
    std::cout << "walker run-offs " << reached.walkerRunOffs << ", two levels open "
              << reached.twoLevelsOpen << ", ends " << reached.ends << "\n";

    // The runs must have reached the paths whose rules they check.
    for (std::size_t l = 0; l < 3; ++l) {
        EXPECT_GT(reached.deaths[l], 0) << "level " << l + 1;
        EXPECT_GT(reached.retries[l], 0) << "level " << l + 1;
        EXPECT_GT(reached.exits[l], 0) << "level " << l + 1;
    }
    EXPECT_GT(reached.doors[0], 0);
    EXPECT_GT(reached.doors[2], 0);
    EXPECT_GT(reached.walkerRunOffs, 0);
    EXPECT_GT(reached.twoLevelsOpen, 0);
    EXPECT_GT(reached.ends, 0);
}

namespace {
// The checks themselves: a run that breaks a rule is reported, under that rule. Each case
// plays an honest event, which must pass, and then spoils its outcome as a faulty core would.
struct Fault {
    const char* rule;
    WindowId level;
    void (*setup)(Play&);
    void (*spoil)(Game&);
};

void intoLevel1(Play& p) {
    p.openLevel(WindowId::Level1, "cmdHard");
}
void intoLevel3(Play& p) {
    p.openLevel(WindowId::Level3, "cmdHard");
    p.advance(500);
}
void gemTakenOnLevel1(Play& p) {
    intoLevel1(p);
    p.type(WindowId::Level1, "2"); // imgGem lies below the start
}
void armedOnLevel1(Play& p) {
    intoLevel1(p);
    p.type(WindowId::Level1, "8"); // the cell above the start holds a barrier
}

const Fault kFaults[] = {
    {"a movement character moves the hero one cell, any other none", WindowId::Level1, intoLevel1,
     [](Game& g) { g.piece(WindowId::Level1, level1::hero).left += 500; }},
    {"counters move only with their timers' ticks", WindowId::Level1, intoLevel1,
     [](Game& g) { g.variable(WindowId::Level1, level1::googa1Counter) = 5; }},
    {"the door shows only once revealed", WindowId::Level1, intoLevel1,
     [](Game& g) { g.piece(WindowId::Level1, level1::door).visible = true; }},
    {"a piece once hidden stays hidden", WindowId::Level1, gemTakenOnLevel1,
     [](Game& g) { g.piece(WindowId::Level1, level1::gem1).visible = true; }},
    {"nothing stops an armed death timer", WindowId::Level1, armedOnLevel1,
     [](Game& g) { g.setTimerEnabled(WindowId::Level1, level1::deathTimer, false); }},
    {"a level takes input exactly while its hero is shown", WindowId::Level1, intoLevel1,
     [](Game& g) { g.disable(WindowId::Level1); }},
    {"barriers flash palette colours", WindowId::Level1, intoLevel1,
     [](Game& g) { g.piece(WindowId::Level1, level1::firstBarrier).fill = Color::rgb(0, 0, 128); }},
    {"a mover keeps the interval its window's load gave it", WindowId::Level1, intoLevel1,
     [](Game& g) { g.setTimerInterval(WindowId::Level1, level1::googa1Timer, 100); }},
    {"a Googa stands on its starting cell or on the waypoint", WindowId::Level1, intoLevel1,
     [](Game& g) { g.piece(WindowId::Level1, level1::googa1).top += 500; }},
    {"the difficulty word is one of the four", WindowId::Level1, intoLevel1,
     [](Game& g) { g.setCaption(WindowId::Settings, "Hard"); }},
    {"the squad keeps its formation", WindowId::Level3, intoLevel3,
     [](Game& g) { g.piece(WindowId::Level3, level3::firstGooga + 2).left += 500; }},
    {"both sliding walls make the same moves", WindowId::Level3, intoLevel3,
     [](Game& g) { g.piece(WindowId::Level3, level3::wall2).left -= 100; }},
    {"a phase counter stays in its range", WindowId::Level3, intoLevel3,
     [](Game& g) { g.variable(WindowId::Level3, level3::squadCounter) = 10; }},
    {"the title window is never closed", WindowId::Level1, intoLevel1,
     [](Game& g) { g.close(WindowId::Title); }},
    {"every running timer belongs to an open window", WindowId::Level1, intoLevel1,
     [](Game& g) { // The Level 1 window closed behind the game's back: its live state gone, its
                   // timers not
         Game closed = g;
         closed.close(WindowId::Level1);
         g.window(WindowId::Level1) = closed.window(WindowId::Level1);
     }},
};
} // namespace

TEST(RandomEvents, TheChecksReportARunThatBreaksARule) {
    for (const Fault& f : kFaults) {
        SCOPED_TRACE(f.rule);
        Play play;
        f.setup(play);
        const Game before = play.game;
        const fuzz::Input typed{Event::key(f.level, u'5')};
        play.game.deliver(typed.event);
        Milestones m;
        ASSERT_EQ(fuzz::checkEvent(before, typed, play.game, m), std::vector<std::string>{});
        f.spoil(play.game);
        const auto broken = fuzz::checkEvent(before, typed, play.game, m);
        EXPECT_TRUE(std::any_of(broken.begin(), broken.end(), [&](const std::string& b) {
            return b.find(f.rule) != std::string::npos;
        })) << testing::PrintToString(broken);
    }
}

} // namespace zorvik::test
