// The grid sort (1000 passes over 100 values) and the grid scan as the buttons run them, on
// the listings' one body with a sink that keeps nothing, beside the same routines written as
// direct loops, in one run: the body must cost no more than noise.
//
//   arraylab_bench_body [benchmark flags]

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "DirectLoops.h"
#include "arrays/Workbench.h"

namespace {
// A grid as the generator makes one: whole numbers from -89 to 90, in storage order.
std::vector<float> startGrid() {
    std::mt19937 engine(6);
    std::uniform_int_distribution<int> value(-89, 90);
    std::vector<float> a(kGridCells + 1);
    for (int p = 1; p <= kGridCells; ++p) a[p] = float(value(engine));
    return a;
}

void directSort(float *values, int n, Order order, int passes, float &swapTemp) {
    for (int pass = 0; pass < passes; ++pass) directPass(values, n, order, swapTemp);
}

// On the Workbench's own fields, as the button sorts.
template <void (*Sort)(float *, int, Order, int, float &)>
void gridSort(benchmark::State &state) {
    const std::vector<float> start = startGrid();
    Workbench wb;
    for (auto _ : state) {
        std::copy(start.begin(), start.end(), wb.Array1);
        Sort(wb.Array1, kGridCells, Order::Ascending, 1000, wb.SwapTemp);
        benchmark::DoNotOptimize(wb.Array1);
        benchmark::ClobberMemory();
    }
    if (!std::is_sorted(wb.Array1 + 1, wb.Array1 + kGridCells + 1))
        state.SkipWithError("the grid is not sorted");
}

template <int (*Scan)(const float *, int, Extreme, float *)>
void gridScans(benchmark::State &state) {
    const std::vector<float> a = startGrid();
    for (auto _ : state) {
        float value = 0;
        int found = 0;
        for (int round = 0; round < 1000; ++round) {
            benchmark::DoNotOptimize(a.data());
            found += Scan(a.data(), kGridCells, round % 2 ? Extreme::Max : Extreme::Min, &value);
        }
        benchmark::DoNotOptimize(found);
        benchmark::DoNotOptimize(value);
    }
}
}  // namespace

BENCHMARK(gridSort<directSort>)->Name("Grid sort, direct loop")->Repetitions(15);
BENCHMARK(gridSort<bubbleSort>)->Name("Grid sort, bubbleSort on the body")->Repetitions(15);
BENCHMARK(gridScans<directScan>)->Name("1000 grid scans, direct loop")->Repetitions(15);
BENCHMARK(gridScans<scanExtreme>)
    ->Name("1000 grid scans, scanExtreme on the body")
    ->Repetitions(15);
BENCHMARK_MAIN();
