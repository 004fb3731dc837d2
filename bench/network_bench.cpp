// The complete search of the network tab without the window: reading the fields, the search of
// every count of parts and the grid texts, for each series with the wanted value that makes it
// work hardest. The workspace is reused as the window reuses it; its tables of pairs are built
// anew by every search.
#include <benchmark/benchmark.h>

#include <string>

#include "network_run.h"

namespace {

constexpr int E6 = 0, E12 = 1, E24 = 2, E48 = 3, E96 = 4, E192 = 5;

void Search(benchmark::State& state, const char* value, int series, int maxParts) {
    NetworkFields fields;
    fields.value = value;
    fields.series = series;
    fields.maxParts = maxParts;
    NetworkWorkspace workspace;
    NetworkSteps silent;
    for (auto _ : state) {
        const Outcome<TextGrid> outcome = RunNetworkSearch(fields, '.', workspace, silent);
        benchmark::DoNotOptimize(outcome);
    }
}

// The wanted values (ohms) that took the most steps in a scan of 400 values over the range.
BENCHMARK_CAPTURE(Search, E6_4Parts, "1496.24", E6, 4)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Search, E12_4Parts, "14962.4", E12, 4)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Search, E24_4Parts, "749.894", E24, 4)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Search, E48_4Parts, "3162.28", E48, 4)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Search, E96_4Parts, "1778.28", E96, 4)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Search, E192_4Parts, "2371.37", E192, 4)->Unit(benchmark::kMillisecond);
// The tab's example value.
BENCHMARK_CAPTURE(Search, E192_4Parts_3141R59, "3141.59", E192, 4)->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(Search, E6_3Parts, "28183800", E6, 3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Search, E12_3Parts, "5011870", E12, 3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Search, E24_3Parts, "199526", E24, 3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Search, E48_3Parts, "707946", E48, 3)->Unit(benchmark::kMillisecond);
// A hair below a decade, where thousands of networks come within rounding of the wanted value.
BENCHMARK_CAPTURE(Search, E96_3Parts, "9999.9999999999964", E96, 3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Search, E192_3Parts, "9999.9999999999964", E192, 3)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
