#pragma once

namespace zorvik::bench {

// Each adds its group of benchmarks to the Google Benchmark registry.
void registerTickBenchmarks();
void registerSimulationBenchmarks();

} // namespace zorvik::bench
