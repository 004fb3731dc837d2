// The complete search of the network tab without the window: reading the fields, the search of
// every count of parts and the grid texts, for each series and for the longest own lists with
// the wanted value that makes it work hardest. The workspace is reused as the window reuses it; its
// tables of pairs are built anew by every search.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "network_run.h"
#include "value_list.h"

namespace {

constexpr int E6 = 0, E12 = 1, E24 = 2, E48 = 3, E96 = 4, E192 = 5;

void Run(benchmark::State& state, const NetworkFields& fields,
         std::size_t best = NetworksPerCount) {
    NetworkWorkspace workspace(best);
    NetworkSteps silent;
    for (auto _ : state) {
        const Outcome<NetworkAnswer> outcome = RunNetworkSearch(fields, '.', workspace, silent);
        benchmark::DoNotOptimize(outcome);
    }
}

void Search(benchmark::State& state, const char* value, int series, int maxParts) {
    NetworkFields fields;
    fields.value = value;
    fields.series = series;
    fields.maxParts = maxParts;
    Run(state, fields);
}

// An own list as long as one may be: the whole numbers 1 .. 1728, each changed at random by up
// to `noise` of itself.
std::vector<double> WholeNumbers(double noise) {
    std::mt19937 random(1);
    std::vector<double> values;
    for (std::size_t k = 1; k <= MaxValueCount; ++k)
        values.push_back(static_cast<double>(k) * (1 + noise * (random() * 0x1p-31 - 1)));
    return values;
}

// 1728 values at random between 1 and 2 kohms: most pairs of them have sums within reach.
std::vector<double> CloseValues() {
    std::mt19937 random(5);
    std::vector<double> values;
    for (std::size_t k = 0; k < MaxValueCount; ++k)
        values.push_back(1000 + random() * 0x1p-32 * 1000);
    return DistinctValues(values);
}

// 1728 values one millionth apart from 1 ohm up, as '%.9f' writes them: every network of a
// shape lies in a narrow cluster, so millions of them come within a search's first window.
std::vector<double> DenseValues() {
    std::vector<double> values;
    for (std::size_t k = 0; k < MaxValueCount; ++k) {
        char text[32];
        std::snprintf(text, sizeof text, "%.9f", 1 + static_cast<double>(k) * 1e-6);
        values.push_back(std::strtod(text, nullptr));
    }
    return DistinctValues(values);
}

void OwnSearch(benchmark::State& state, const char* value, const std::vector<double>& values,
               std::size_t best = NetworksPerCount) {
    NetworkFields fields;
    fields.value = value;
    fields.ownValues = values;
    fields.maxParts = 4;
    Run(state, fields, best);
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

// Own lists at the size limit. Many sums of whole numbers are equal; with a relative noise of
// 1e-13 none are, but very many lie within rounding of each other, which the search must not
// offer one by one. The wanted values took the longest in a scan of 400 values over the range;
// 3593.81 took the longest while the search offered such sums one by one.
BENCHMARK_CAPTURE(OwnSearch, WholeNumbers_4Parts, "545.559", WholeNumbers(0))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OwnSearch, NoisyWholeNumbers_4Parts, "545.559", WholeNumbers(1e-13))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OwnSearch, NoisyWholeNumbers_4Parts_3593R81, "3593.81", WholeNumbers(1e-13))
    ->Unit(benchmark::kMillisecond);
// Where most pairs break the order of their parts, and most shapes cannot reach the value.
BENCHMARK_CAPTURE(OwnSearch, CloseValues_4Parts, "880.488", CloseValues())
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OwnSearch, CloseValues_4Parts_401R281, "401.281", CloseValues())
    ->Unit(benchmark::kMillisecond);

// The dense list with the most networks a search lists (ohmira-cli --best 1000): each wanted
// value lies above a cluster of four parts, nearer than any network of fewer parts, so that
// the best networks are met last in the order the shapes run. The wanted values took the
// longest in a scan of 60 values from 0.2 to 5 ohms; at 1.5 and 0.75 the search once took
// more than ten seconds.
BENCHMARK_CAPTURE(OwnSearch, Dense_4Parts_Best1000_0R740443, "0.740443", DenseValues(), 1000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OwnSearch, Dense_4Parts_Best1000_1R35054, "1.35054", DenseValues(), 1000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OwnSearch, Dense_4Parts_Best1000_1R4, "1.4", DenseValues(), 1000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OwnSearch, Dense_4Parts_Best1000_1R5, "1.5", DenseValues(), 1000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OwnSearch, Dense_4Parts_Best1000_0R75, "0.75", DenseValues(), 1000)
    ->Unit(benchmark::kMillisecond);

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
