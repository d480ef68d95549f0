// How much faster than real time the core plays a whole game of Level 3: program start, the
// clicks to the level, and a scripted run that takes every gem and leaves through the door.

#include "core_benchmarks.h"
#include "level3_route.h"
#include "prepared_games.h"

#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

namespace zorvik::bench {

namespace {

constexpr std::string_view kDifficulties[] = {"cmdEasy", "cmdInsane"};

void level3Run(benchmark::State& state, std::string_view difficultyButton) {
    const Game opened = openLevel(WindowId::Level3, difficultyButton);
    const std::optional<Level3Run> run = planLevel3Run(opened);
    if (!run) {
        state.SkipWithError("no run through Level 3 found");
        return;
    }
    const double gameSeconds = double(run->endMs - opened.now()) / 1000.0;

    for (auto _ : state) {
        Game game = openLevel(WindowId::Level3, difficultyButton);
        playLevel3Run(game, *run);
        if (game.window(WindowId::Level3).isOpen() || !game.window(WindowId::Title).isShown()) {
            state.SkipWithError("the replayed run did not finish the level");
            break;
        }
        benchmark::DoNotOptimize(game);
    }

    state.counters["game_s"] = gameSeconds;
    state.counters["keys"] = double(run->keys.size());
    // Game seconds per second of CPU: how many times faster than real time.
    state.counters["speedup"] =
        benchmark::Counter(gameSeconds * double(state.iterations()), benchmark::Counter::kIsRate);
}

} // namespace

void registerSimulationBenchmarks() {
    for (std::string_view d : kDifficulties)
        benchmark::RegisterBenchmark(("simulation/level3/" + std::string(d.substr(3))).c_str(),
                                     [d](benchmark::State& s) { level3Run(s, d); })
            ->Unit(benchmark::kMicrosecond);
}

} // namespace zorvik::bench
