// Recording whole traces: the grid sort (99 passes over 100 values, some 40,000 line steps)
// and, for scale, the sort of 10 values and the grid search. The bytes each trace holds are
// given as a counter.
//
//   arraylab_bench_trace [benchmark flags]

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "arrays/Workbench.h"
#include "trace/Recorder.h"

namespace {

std::vector<float> randomValues(int count) {
    std::mt19937 gen(1);
    std::uniform_int_distribution<int> value(-100, 100);
    std::vector<float> v(size_t(count) + 1, 0.0f);
    for (int p = 1; p <= count; ++p) v[size_t(p)] = float(value(gen));
    return v;
}

void record(benchmark::State &state, int listing, int count) {
    const std::vector<float> values = randomValues(count);
    std::size_t bytes = 0;
    int steps = 0;
    for (auto _ : state) {
        const trace::Trace t(listing, values.data(), count);
        benchmark::DoNotOptimize(t.step(t.size() - 1));
        bytes = t.memoryBytes();
        steps = t.size();
    }
    state.counters["KiB"] = double(bytes) / 1024;
    state.counters["steps"] = steps;
}

void BM_RecordGridSort(benchmark::State &state) { record(state, 3, kGridCells); }
void BM_RecordLineSort(benchmark::State &state) { record(state, 3, kLineLength); }
void BM_RecordGridSearch(benchmark::State &state) { record(state, 1, kGridCells); }

}  // namespace

BENCHMARK(BM_RecordGridSort)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordLineSort)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecordGridSearch)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
