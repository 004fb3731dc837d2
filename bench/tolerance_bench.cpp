// One update of the tolerance tab as a keystroke runs it: reading the fields, the worst case,
// the statistics, 100 000 Monte Carlo samples with their quantiles, the histogram bins, the
// share within the window, the texts and the chart's points. The sample buffer is reused, as
// the tab reuses it.
#include <benchmark/benchmark.h>

#include <vector>

#include "tolerance_chart.h"
#include "tolerance_update.h"

namespace {

// A loaded divider of E24 parts from 12 V, every input toleranced, with a window.
const ToleranceTexts Typed{"12", "2", "6.8", "5", "5.1", "5", "100", "10", "4.5", "5.5"};
const ToleranceChoices Choices{1, 1, 1, 0};

void Update(benchmark::State& state, Distribution distribution) {
    ToleranceChoices choices = Choices;
    choices.distribution = distribution == Distribution::Uniform ? 1 : 0;
    std::vector<double> samples;
    for (auto _ : state) {
        const ToleranceUpdate update = UpdateTolerances(Typed, choices, '.', {}, samples);
        const ToleranceView view = ToleranceViewOf(update);
        const ToleranceChart chart = ToleranceChartOf(update.outcome);
        benchmark::DoNotOptimize(view);
        benchmark::DoNotOptimize(chart);
    }
}

BENCHMARK_CAPTURE(Update, Normal, Distribution::Normal)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Update, Uniform, Distribution::Uniform)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
