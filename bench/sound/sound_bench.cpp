// What the game's sound costs to make, with no server to play it: Level 3 at "insane" with the
// hero standing still, heard as the front end hears it, for kSeconds of game time from the
// level's opening. `cpu_share` is the share of one core that making it takes while it plays.
//
//     sound_bench [Google Benchmark options]   the benchmark
//     sound_bench --listen SECONDS             one stretch after a first one, unmeasured, for
//                                              callgrind to count in countedListening; prints
//                                              what was written and its checksum

#include "level3_listening.h"
#include "prepared_games.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace zorvik::bench {

namespace {
constexpr double kSeconds = 10;

// Fails where the stretch is not the one meant: the hero died, or nothing was written.
bool heardAsMeant(const Listened& heard) {
    return heard.heroAlive && heard.bytes > 0;
}

void mixLevel3(benchmark::State& state) {
    const Game opened = openLevel(WindowId::Level3, "cmdInsane");
    for (auto _ : state) {
        const Listened heard = listenToLevel3(opened, kSeconds);
        if (!heardAsMeant(heard)) {
            state.SkipWithError("Level 3 was not heard with the hero alive");
            return;
        }
        benchmark::DoNotOptimize(heard.checksum);
    }
    state.counters["cpu_share"] =
        benchmark::Counter(kSeconds / 100 * double(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Named for callgrind, which counts only inside it.
[[gnu::noinline]] Listened countedListening(const Game& opened, double seconds) {
    return listenToLevel3(opened, seconds);
}

int listenOnce(double seconds) {
    const Game opened = openLevel(WindowId::Level3, "cmdInsane");
    listenToLevel3(opened, 1); // what is made once for all, as in a game that has sounded
    const Listened heard = countedListening(opened, seconds);
    std::printf("bytes %lld\nchecksum %016llx\n", static_cast<long long>(heard.bytes),
                static_cast<unsigned long long>(heard.checksum));
    return heardAsMeant(heard) ? 0 : 1;
}
} // namespace

} // namespace zorvik::bench

int main(int argc, char** argv) {
    // The sound follows the desktop's accessibility, which needs an application; no display.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "--listen") == 0)
        return zorvik::bench::listenOnce(std::stod(argv[2]));
    benchmark::RegisterBenchmark("mix.level3_insane", &zorvik::bench::mixLevel3)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
