#include "yield_integral.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "case_name.h"
#include "yield_cases.h"

namespace {

constexpr std::array Circuits{Circuit::Divider, Circuit::LoadResistor, Circuit::Feedback,
                              Circuit::Adjust};
constexpr std::array Distributions{Distribution::Normal, Distribution::Uniform};

// The slowest and surest rule: every integral split at every break, 32 nodes a piece.
constexpr YieldRule SurestRule{32, 32, 0};

// The rule against the surest one on random problems of every circuit. The normal's outer
// integrals take few nodes, and a yield that misses the millionth by a hair turns up only in
// one problem of a few hundred: it gets the larger set.
void ExpectTheRuleAgreesWithTheSurestOne(Distribution distribution, int trials,
                                         std::uint64_t seed) {
    std::mt19937_64 random(seed);
    double largest = 0;
    for (int trial = 0; trial < trials; ++trial) {
        for (const Circuit circuit : Circuits) {
            const YieldProblem problem = RandomProblem(random, circuit, distribution);
            const double yield = YieldOf(problem);
            const double surest = YieldOf(problem, SurestRule);
            largest = std::max(largest, std::fabs(yield - surest));
            ASSERT_NEAR(yield, surest, 1e-6) << trial << " " << static_cast<int>(circuit);
            ASSERT_GE(yield, 0);
            ASSERT_LE(yield, 1);
        }
    }
    testing::Test::RecordProperty("largest difference", std::to_string(largest));
}

TEST(Yield, TheRuleAgreesWithTheSurestOneWithinTheMillionthPromised) {
    ExpectTheRuleAgreesWithTheSurestOne(Distribution::Normal, 250, 29);
    ExpectTheRuleAgreesWithTheSurestOne(Distribution::Uniform, 150, 26);
}

TEST(Yield, BoundsNeverFallBelowTheYieldAndCloseInWithMoreCells) {
    std::mt19937_64 random(62);
    for (int trial = 0; trial < 100; ++trial) {
        for (const Circuit circuit : Circuits) {
            for (const Distribution distribution : Distributions) {
                const YieldProblem problem = RandomProblem(random, circuit, distribution);
                const double surest = YieldOf(problem, SurestRule);
                double previous = 1;
                for (int cells = 1; cells <= MaxBoundCells; cells *= 2) {
                    const double bound = YieldBound(problem, cells);
                    ASSERT_GE(bound, surest - 1e-12) << trial << " cells " << cells;
                    ASSERT_LE(bound, previous + 1e-12);
                    previous = bound;
                }
                ASSERT_GE(YieldBound(problem, 3, Quantity::R2), surest - 1e-12);
            }
        }
    }
}

// The search passes over a pair whose estimate, raised by the allowance, ranks below the best:
// an estimate further off than the allowance would drop a pair that belongs among them.
TEST(Yield, EstimatesLieWellWithinTheirAllowanceOfTheYield) {
    std::mt19937_64 random(41);
    double largest = 0;
    for (int trial = 0; trial < 500; ++trial) {
        for (const Circuit circuit : Circuits) {
            for (const Distribution distribution : Distributions) {
                const YieldProblem problem = RandomProblem(random, circuit, distribution);
                const double error = std::fabs(YieldOf(problem, EstimateRule) - YieldOf(problem));
                largest = std::max(largest, error);
                ASSERT_LE(error, EstimateAllowance / 10)
                    << trial << " " << static_cast<int>(circuit);
            }
        }
    }
    testing::Test::RecordProperty("largest difference", std::to_string(largest));
}

TEST(Yield, WithoutAnyToleranceTheYieldIsWhetherTheNominalLiesInTheWindow) {
    YieldProblem problem;
    problem.circuit = {Circuit::Divider, {{{12, 0}, {0, 0}, {2000, 0}, {1000, 0}, {}}}};
    problem.low = 3.9;
    problem.high = 4.1;
    EXPECT_EQ(YieldOf(problem), 1);
    problem.low = 4.01;
    EXPECT_EQ(YieldOf(problem), 0);
}

// A Monte Carlo of its own: the standard library's generator and normal, cut by redrawing.
double SampledYield(const YieldProblem& problem, std::size_t samples, std::uint64_t seed) {
    std::mt19937_64 random(seed);
    std::normal_distribution<double> normal;
    std::uniform_real_distribution<double> uniform(-1, 1);
    const auto draw = [&] {
        if (problem.distribution == Distribution::Uniform) return uniform(random);
        for (;;) {
            const double z = normal(random) / 3;
            if (std::fabs(z) <= 1) return z;
        }
    };
    std::size_t inside = 0;
    CircuitPoint point{};
    for (std::size_t sample = 0; sample < samples; ++sample) {
        for (std::size_t q = 0; q < QuantityCount; ++q)
            point[q] = problem.circuit.inputs[q].At(draw());
        const double uout = Uout(problem.circuit.circuit, point);
        if (uout >= problem.low && uout <= problem.high) ++inside;
    }
    return static_cast<double>(inside) / static_cast<double>(samples);
}

struct SampledCase {
    const char* name;
    YieldProblem problem;
};

CircuitTolerances Inputs(Circuit circuit, Toleranced source, Toleranced current, double r1,
                         double r2, double tolerance, Toleranced load = {}) {
    return {circuit, {source, current, {r1, tolerance}, {r2, tolerance}, load}};
}

// The circuits of the tab's examples and a pair whose worst case only just leaves the window:
// 12 V +-5 % at 1 mA +-10 % through 2k / 1k with 1 % parts gives 3.0 .. 3.7 V.
const YieldProblem Divider{Inputs(Circuit::Divider, {12, 0.05}, {0.001, 0.1}, 2000, 1000, 0.01),
                           Distribution::Normal, 3.2, 3.4};
const YieldProblem LoadResistor{
    Inputs(Circuit::LoadResistor, {12, 0.05}, {}, 5600, 2200, 0.01, {47000, 0.2}),
    Distribution::Normal, 3.3 * 0.97, 3.3 * 1.03};
const YieldProblem Feedback{
    Inputs(Circuit::Feedback, {0.8, 0.01}, {50e-9, 1}, 316000, 102000, 0.01), Distribution::Normal,
    3.3 * 0.98, 3.3 * 1.02};
const YieldProblem Adjust{Inputs(Circuit::Adjust, {1.25, 0.02}, {50e-6, 1}, 240, 390, 0.01),
                          Distribution::Normal, 3.2, 3.4};

YieldProblem Uniform(YieldProblem problem) {
    problem.distribution = Distribution::Uniform;
    return problem;
}

// The worst case of the divider widened by a hair: only a sliver of the box's corner is out.
YieldProblem JustLeaving(YieldProblem problem, double by) {
    const UoutRange worst = WorstCaseUout(problem.circuit);
    problem.low = worst.low - 1;
    problem.high = worst.high - by * (worst.high - worst.low);
    return problem;
}

const SampledCase SampledCases[] = {
    {"DividerNormal", Divider},
    {"DividerUniform", Uniform(Divider)},
    {"LoadResistorNormal", LoadResistor},
    {"LoadResistorUniform", Uniform(LoadResistor)},
    {"FeedbackNormal", Feedback},
    {"FeedbackUniform", Uniform(Feedback)},
    {"AdjustNormal", Adjust},
    {"AdjustUniform", Uniform(Adjust)},
    {"JustLeavingNormal", JustLeaving(Divider, 0.1)},
    {"JustLeavingUniform", JustLeaving(Uniform(Divider), 0.02)},
};

class Sampled : public testing::TestWithParam<SampledCase> {};

TEST_P(Sampled, YieldLiesWithinTheSamplingErrorOfTenMillionSamples) {
    const YieldProblem& problem = GetParam().problem;
    constexpr std::size_t Samples = 10000000;
    const double sampled = SampledYield(problem, Samples, 2027);
    const double yield = YieldOf(problem);
    // Four standard errors, and the half of one sample that a yield of 0 or 1 leaves.
    const double error =
        4 * std::sqrt(yield * (1 - yield) / static_cast<double>(Samples)) + 0.5 / Samples;
    EXPECT_NEAR(yield, sampled, error) << "computed " << yield << ", sampled " << sampled;
    EXPECT_GT(yield, 0);
    EXPECT_LT(yield, 1);
    RecordProperty("computed", std::to_string(yield));
    RecordProperty("sampled", std::to_string(sampled));
}

INSTANTIATE_TEST_SUITE_P(Yield, Sampled, testing::ValuesIn(SampledCases), CaseName<SampledCase>);

}  // namespace
