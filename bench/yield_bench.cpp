#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "value_list.h"
#include "yield_search.h"

namespace {

constexpr int E24 = 2, E96 = 4, E192 = 5;

YieldSearchInputs Divider(std::vector<double> values) {
    YieldSearchInputs inputs;
    inputs.circuit.circuit = Circuit::Divider;
    inputs.circuit[Quantity::Source] = {12, 0.05};
    inputs.circuit[Quantity::Current] = {0.001, 0.1};
    inputs.circuit[Quantity::R1].tolerance = 0.01;
    inputs.circuit[Quantity::R2].tolerance = 0.01;
    inputs.low = 3.3 * 0.97;
    inputs.high = 3.3 * 1.03;
    inputs.values = std::move(values);
    inputs.i1High = 0.005;
    return inputs;
}

YieldSearchInputs Feedback(std::vector<double> values) {
    YieldSearchInputs inputs = Divider(std::move(values));
    inputs.circuit.circuit = Circuit::Feedback;
    inputs.circuit[Quantity::Source] = {0.8, 0.01};
    inputs.circuit[Quantity::Current] = {50e-9, 1};
    inputs.low = 3.3 * 0.98;
    inputs.high = 3.3 * 1.02;
    return inputs;
}

std::vector<double> Series(int index) { return SeriesValues(*SeriesByIndex(index)); }

std::vector<double> OwnList() {
    std::mt19937 random(3);
    std::vector<double> values;
    while (values.size() < MaxValueCount) {
        values.push_back(10 * std::pow(10.0, random() * 0x1p-32 * 6));
        values = DistinctValues(values);
    }
    return values;
}

void Run(benchmark::State& state, const YieldSearchInputs& inputs) {
    Progress silent;
    for (auto _ : state) {
        const YieldSearchResult result = FindBestYields(inputs, silent);
        benchmark::DoNotOptimize(result);
        state.counters["touching"] = static_cast<double>(result.touching);
    }
}

void BM_DividerE192(benchmark::State& state) { Run(state, Divider(Series(E192))); }
void BM_FeedbackE192(benchmark::State& state) { Run(state, Feedback(Series(E192))); }
void BM_DividerOwn1728(benchmark::State& state) { Run(state, Divider(OwnList())); }
void BM_DividerE24(benchmark::State& state) { Run(state, Divider(Series(E24))); }
void BM_FeedbackE96(benchmark::State& state) { Run(state, Feedback(Series(E96))); }

}  // namespace

BENCHMARK(BM_DividerE192)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FeedbackE192)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DividerOwn1728)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DividerE24)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FeedbackE96)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
