// Random runs of the whole program: bytes from a fixed seed, read as events by the reader
// that the fuzzer uses, with every rule of the game checked after every event.

#include "byte_events.h"
#include "session.h"

#include <gtest/gtest.h>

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
}

} // namespace zorvik::test
