// The complete divider design as "Hledej" runs it for E192: reading the fields, the search,
// the ordering and the hundred grid rows, in every mode, with inputs that fill the list.
#include <benchmark/benchmark.h>

#include "divider_tab.h"

namespace {

constexpr int E192 = 5;

struct DesignCase {
    DividerFieldTexts typed;
    DividerChoices choices;
};

void DesignE192(benchmark::State& state, const DesignCase& design) {
    // Allocated once, as the window holds it.
    static DividerTabState tab;
    DividerDesignSteps unwatched;
    for (auto _ : state) {
        const auto outcome = RunDividerDesign(design.typed, design.choices, '.', tab, unwatched);
        benchmark::DoNotOptimize(outcome);
    }
    state.counters["designs"] = static_cast<double>(tab.DividerResults.Count());
}

DesignCase Case(DividerFieldTexts typed, DividerMode mode, int decade = 4) {
    return {typed, {E192, mode, 1, decade, DividerChoices{}.maxCurrentUnit}};
}

BENCHMARK_CAPTURE(DesignE192, NothingGivenFillingTheList,
                  Case({"10", "9.99142304", "", "0", ""}, DividerMode::NothingGiven));
// A current limit checked for every accepted pair: one that still leaves more than fit, and one
// that every pair meets.
BENCHMARK_CAPTURE(DesignE192, NothingGivenFillingTheListWithinOneMilliampere,
                  Case({"10", "9.99142304", "", "0", "1"}, DividerMode::NothingGiven));
BENCHMARK_CAPTURE(DesignE192, NothingGivenFillingTheListWithinAKiloampere,
                  Case({"10", "9.99142304", "", "0", "1e6"}, DividerMode::NothingGiven));
BENCHMARK_CAPTURE(DesignE192, NothingGiven,
                  Case({"12", "5", "", "100", ""}, DividerMode::NothingGiven));
BENCHMARK_CAPTURE(DesignE192, R1Given, Case({"12", "5", "10", "100", ""}, DividerMode::R1Given));
BENCHMARK_CAPTURE(DesignE192, R2Given, Case({"12", "5", "10", "100", ""}, DividerMode::R2Given));
BENCHMARK_CAPTURE(DesignE192, R1DecadeFillingTheList,
                  Case({"10", "9.99653263", "", "0", ""}, DividerMode::R1Decade, 3));
BENCHMARK_CAPTURE(DesignE192, R1Decade, Case({"12", "5", "", "100", ""}, DividerMode::R1Decade));
BENCHMARK_CAPTURE(DesignE192, R2DecadeFillingTheList,
                  Case({"10", "9.99653263", "", "10000", ""}, DividerMode::R2Decade, 7));
BENCHMARK_CAPTURE(DesignE192, R2Decade, Case({"12", "5", "", "100", ""}, DividerMode::R2Decade));

}  // namespace

BENCHMARK_MAIN();
