/*
 * Registers both benchmark groups before Google Benchmark runs those the command line selects; an
 * unrecognized argument ends the program with 1.
 */
#include "core_benchmarks.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    zorvik::bench::registerTickBenchmarks();
    zorvik::bench::registerSimulationBenchmarks();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
