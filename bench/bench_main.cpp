// bench_main.cpp: the one entry point of the benchmark program; each bench_*.cpp defines its
// own benchmarks only.
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
