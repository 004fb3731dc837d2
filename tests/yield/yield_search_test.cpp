#include "yield_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "case_name.h"
#include "value_list.h"
#include "yield_grid.h"
#include "yield_inputs.h"

namespace {

constexpr int E6 = 0, E12 = 1, E24 = 2;

std::vector<double> Series(int index) { return SeriesValues(*SeriesByIndex(index)); }

// Every ordered pair, with no shortcut: its figures, its yield, and the ranking.
std::vector<PairYield> BruteForce(const YieldSearchInputs& inputs) {
    std::vector<PairYield> all;
    for (const double r1 : inputs.values) {
        for (const double r2 : inputs.values) {
            PairYield pair = PairFigures(inputs, r1, r2);
            const double i1 = std::fabs(pair.i1);
            if (inputs.i1Low && i1 < *inputs.i1Low) continue;
            if (inputs.i1High && i1 > *inputs.i1High) continue;
            if (pair.worstCase.high < inputs.low || pair.worstCase.low > inputs.high) continue;
            pair.yield = PairYieldOf(inputs, pair);
            all.push_back(pair);
        }
    }
    std::sort(all.begin(), all.end(), RanksBefore);
    if (all.size() > inputs.best) all.resize(inputs.best);
    return all;
}

// 80 values at random from 10 ohms to 1 Mohm, some close together.
std::vector<double> OwnValues() {
    std::mt19937_64 random(7);
    std::vector<double> values;
    for (int k = 0; k < 80; ++k) values.push_back(10 * std::pow(1e5, (random() >> 11) * 0x1p-53));
    return DistinctValues(values);
}

struct SearchCase {
    const char* name;
    YieldSearchInputs inputs;
};

YieldSearchInputs Inputs(Circuit circuit, Toleranced source, Toleranced other, double tolerance,
                         double low, double high, std::vector<double> values,
                         Distribution distribution = Distribution::Normal) {
    YieldSearchInputs inputs;
    inputs.circuit.circuit = circuit;
    inputs.circuit[Quantity::Source] = source;
    inputs.circuit[circuit == Circuit::LoadResistor ? Quantity::Load : Quantity::Current] = other;
    inputs.circuit[Quantity::R1].tolerance = tolerance;
    inputs.circuit[Quantity::R2].tolerance = tolerance;
    inputs.low = low;
    inputs.high = high;
    inputs.values = std::move(values);
    inputs.distribution = distribution;
    return inputs;
}

YieldSearchInputs WithI1(YieldSearchInputs inputs, std::optional<double> low,
                         std::optional<double> high) {
    inputs.i1Low = low;
    inputs.i1High = high;
    return inputs;
}

YieldSearchInputs Best(YieldSearchInputs inputs, std::size_t best) {
    inputs.best = best;
    return inputs;
}

const SearchCase SearchCases[] = {
    {"DividerE6", Inputs(Circuit::Divider, {12, 0.05}, {0.001, 0.1}, 0.05, 3.2, 3.4, Series(E6))},
    {"DividerE12Uniform", Inputs(Circuit::Divider, {12, 0.05}, {0.0001, 0.1}, 0.01, 3.2, 3.4,
                                 Series(E12), Distribution::Uniform)},
    {"DividerE12CurrentBounds",
     WithI1(Inputs(Circuit::Divider, {12, 0.05}, {0.001, 0.1}, 0.01, 3.2, 3.4, Series(E12)), 0.001,
            0.005)},
    {"LoadResistorE12",
     Inputs(Circuit::LoadResistor, {5, 0.02}, {10000, 0.2}, 0.01, 2.4, 2.6, Series(E12))},
    {"FeedbackE12",
     Inputs(Circuit::Feedback, {0.8, 0.01}, {50e-9, 1}, 0.01, 3.3 * 0.98, 3.3 * 1.02, Series(E12))},
    {"FeedbackE24Few",
     Best(Inputs(Circuit::Feedback, {0.6, 0.015}, {-20e-9, 1}, 0.01, 1.75, 1.85, Series(E24)), 12)},
    {"AdjustOwn", Inputs(Circuit::Adjust, {1.25, 0.02}, {50e-6, 1}, 0.01, 3.2, 3.4, OwnValues())},
    {"AdjustOwnUniform", Inputs(Circuit::Adjust, {1.25, 0.02}, {50e-6, 1}, 0.02, 4.9, 5.1,
                                OwnValues(), Distribution::Uniform)},
    // Many pairs of R2 far above R1 have yields close together about the hundredth best.
    {"DividerE24CloseYields", WithI1(Inputs(Circuit::Divider, {12, 0.05}, {0.001, 0.1}, 0.01,
                                            3.3 * 0.97, 3.3 * 1.03, Series(E24)),
                                     std::nullopt, 0.005)},
    // A window wide enough that many pairs keep it on every board: they rank by their margin.
    {"DividerWideWindow", Inputs(Circuit::Divider, {12, 0.01}, {0, 0}, 0.01, 2, 10, Series(E12))},
};

class Search : public testing::TestWithParam<SearchCase> {};

TEST_P(Search, FindsTheBestPairsOfABruteForceOverEveryPair) {
    const YieldSearchInputs& inputs = GetParam().inputs;
    Progress silent;
    const YieldSearchResult found = FindBestYields(inputs, silent);
    const std::vector<PairYield> expected = BruteForce(inputs);
    ASSERT_FALSE(expected.empty());
    ASSERT_EQ(found.pairs.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
        EXPECT_EQ(found.pairs[k].r1, expected[k].r1) << k;
        EXPECT_EQ(found.pairs[k].r2, expected[k].r2) << k;
        EXPECT_EQ(found.pairs[k].yield, expected[k].yield) << k;
    }
    EXPECT_EQ(found.noPair, NoPair::None);
}

INSTANTIATE_TEST_SUITE_P(Yield, Search, testing::ValuesIn(SearchCases), CaseName<SearchCase>);

// A list so short that the search's first batches hold one task each, and its helper threads
// start only for a later one: a thread started then must not take the finished batch for its
// own (the sanitizer build sees the task it would run freed).
TEST(Search, ThreadsStartedAfterSingleBatchesWaitForTheirOwn) {
    for (const std::vector<double>& values :
         {std::vector<double>{1000}, {1000, 2200}, {1000, 1500, 2200}}) {
        const YieldSearchInputs inputs = Inputs(Circuit::Divider, {12, 0.05}, {0, 0}, 0.01, 2, 10,
                                                values, Distribution::Uniform);
        const std::vector<PairYield> expected = BruteForce(inputs);
        for (int run = 0; run < 200; ++run) {
            Progress silent;
            const YieldSearchResult found = FindBestYields(inputs, silent);
            ASSERT_EQ(found.pairs.size(), expected.size()) << run;
            for (std::size_t k = 0; k < expected.size(); ++k)
                ASSERT_EQ(found.pairs[k].yield, expected[k].yield) << run << " " << k;
        }
    }
}

TEST(Search, AYieldOfOneIsExactlyAWorstCaseInsideTheWindow) {
    Progress silent;
    const YieldSearchResult found = FindBestYields(
        Inputs(Circuit::Divider, {12, 0.01}, {0, 0}, 0.01, 2, 10, Series(E12)), silent);
    for (const PairYield& pair : found.pairs) {
        EXPECT_EQ(pair.yield == 1, pair.margin >= 0);
        EXPECT_EQ(pair.margin, std::min(pair.worstCase.low - 2, 10 - pair.worstCase.high));
    }
}

struct NoPairCase {
    const char* name;
    YieldSearchInputs inputs;
    NoPair reason;
    double reach;
};

const NoPairCase NoPairCases[] = {
    {"WindowAboveTheInput", Inputs(Circuit::Divider, {5, 0.05}, {0, 0}, 0.01, 6, 7, Series(E6)),
     NoPair::BelowWindow, 5.25},
    {"WindowBelowTheReference",
     Inputs(Circuit::Feedback, {0.8, 0.01}, {0, 0}, 0.01, 0.1, 0.5, Series(E6)),
     NoPair::AboveWindow, 0.792},
    {"NoPairWithinTheCurrentBounds",
     WithI1(Inputs(Circuit::Divider, {5, 0.05}, {0, 0}, 0.01, 2, 3, Series(E6)), 100, 200),
     NoPair::OutsideI1, 0},
    {"WindowBetweenNeighbours",
     Inputs(Circuit::Divider, {10, 0}, {0, 0}, 0, 5.01, 5.02, {1000.0, 1100.0}),
     NoPair::BetweenPairs, 0},
};

class NoPairs : public testing::TestWithParam<NoPairCase> {};

TEST_P(NoPairs, SayWhyNoPairTakesPart) {
    Progress silent;
    const YieldSearchResult found = FindBestYields(GetParam().inputs, silent);
    EXPECT_TRUE(found.pairs.empty());
    EXPECT_EQ(found.touching, 0);
    EXPECT_EQ(found.noPair, GetParam().reason);
    if (GetParam().reach != 0) {
        EXPECT_NEAR(found.reach, GetParam().reach, 1e-3);
    }
}

INSTANTIATE_TEST_SUITE_P(Yield, NoPairs, testing::ValuesIn(NoPairCases), CaseName<NoPairCase>);

}  // namespace

namespace {

// The extremes of the output over a grid of 9 steps along each input, corners included.
UoutRange GridExtremes(const CircuitTolerances& c) {
    constexpr int Steps = 8;
    UoutRange range{INFINITY, -INFINITY};
    std::array<int, QuantityCount> step{};
    for (;;) {
        CircuitPoint point{};
        for (std::size_t q = 0; q < QuantityCount; ++q)
            point[q] = c.inputs[q].At(-1 + 2.0 * step[q] / Steps);
        const double uout = Uout(c.circuit, point);
        range.low = std::min(range.low, uout);
        range.high = std::max(range.high, uout);
        std::size_t q = 0;
        while (q < QuantityCount && ++step[q] > Steps) step[q++] = 0;
        if (q == QuantityCount) return range;
    }
}

TEST(Enough, IsTheLoosestClassWhoseDenseGridStaysInsideTheWindow) {
    const YieldSearchInputs cases[] = {
        Inputs(Circuit::Divider, {12, 0.01}, {0.001, 0.1}, 0.01, 3.2, 3.5, {2000.0, 1000.0}),
        Inputs(Circuit::LoadResistor, {5, 0.005}, {10000, 0.05}, 0.01, 2.3, 2.7, {1000.0, 1100.0}),
        Inputs(Circuit::Feedback, {0.8, 0.005}, {50e-9, 1}, 0.01, 3.234, 3.366,
               {102000.0, 332000.0}),
        Inputs(Circuit::Adjust, {1.25, 0.01}, {50e-6, 1}, 0.01, 3.2, 3.4, {240.0, 390.0}),
        Inputs(Circuit::Divider, {12, 0.05}, {0, 0}, 0.01, 3.2, 3.4, {2000.0, 1000.0}),
    };
    for (const YieldSearchInputs& inputs : cases) {
        for (const double r1 : inputs.values) {
            for (const double r2 : inputs.values) {
                const PairYield pair = PairFigures(inputs, r1, r2);
                CircuitTolerances circuit = inputs.circuit;
                circuit[Quantity::R1].nominal = r1;
                circuit[Quantity::R2].nominal = r2;
                const UoutRange grid = GridExtremes(circuit);
                EXPECT_NEAR(pair.worstCase.low, grid.low, 1e-12 * std::fabs(grid.low));
                EXPECT_NEAR(pair.worstCase.high, grid.high, 1e-12 * std::fabs(grid.high));
                std::optional<std::size_t> loosest;
                for (std::size_t index = ResistorClasses.size(); index-- > 0;) {
                    const double tolerance = std::stod(std::string(ResistorClasses[index])) / 100;
                    circuit[Quantity::R1].tolerance = tolerance;
                    circuit[Quantity::R2].tolerance = tolerance;
                    const UoutRange range = GridExtremes(circuit);
                    if (range.low >= inputs.low && range.high <= inputs.high) loosest = index;
                }
                EXPECT_EQ(EnoughClass(inputs, pair), loosest) << r1 << " / " << r2;
            }
        }
    }
}

TEST(YieldText, ReadsAHundredOnlyForAWorstCaseInsideTheWindow) {
    PairYield pair;
    pair.margin = 0;
    pair.yield = 1;
    EXPECT_EQ(YieldText(pair), "100");
    pair.margin = -1e-9;
    for (const double yield : {1.0, 0.9999999, 0.99999996}) {
        pair.yield = yield;
        EXPECT_EQ(YieldText(pair), "99.9999");
    }
    pair.yield = 0.79246749;
    EXPECT_EQ(YieldText(pair), "79.2467");
    pair.yield = 0;
    EXPECT_EQ(YieldText(pair), "0.0000");
}

}  // namespace
