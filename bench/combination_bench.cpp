// The complete search of the combination tab without the window: reading the fields, the
// enumeration, both orderings and the grid texts, for E192 with the inputs that give the
// longest lists.
#include <benchmark/benchmark.h>

#include "combination_run.h"

namespace {

constexpr int R = 0, M = 2, E192 = 5;

void Search(benchmark::State& state, const CombinationFields& fields) {
    CombinationLists lists;
    CombinationSteps unwatched;
    for (auto _ : state) {
        const auto outcome = RunCombinationSearch(fields, '.', lists, unwatched);
        benchmark::DoNotOptimize(outcome);
    }
    state.counters["series"] = static_cast<double>(lists.SeriesResults.Count());
    state.counters["parallel"] = static_cast<double>(lists.ParallelResults.Count());
}

void GeneralMode(benchmark::State& state) { Search(state, {"97723722.1", R, "", R, E192, false}); }
// The longest parallel list of E192.
void GeneralModeParallel(benchmark::State& state) {
    Search(state, {"0.164437", R, "", R, E192, false});
}
void KnownResistorMode(benchmark::State& state) {
    Search(state, {"99758447.3", R, "93.1", M, E192, true});
}

BENCHMARK(GeneralMode)->Unit(benchmark::kMillisecond);
BENCHMARK(GeneralModeParallel)->Unit(benchmark::kMillisecond);
BENCHMARK(KnownResistorMode)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
