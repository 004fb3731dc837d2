#include "monte_carlo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <ostream>
#include <random>
#include <utility>
#include <vector>

#include "case_name.h"
#include "random_draws.h"

namespace {

// How many standard errors a sampled figure may lie from its exact value: a failure by chance
// is then rarer than one in a million.
constexpr double Errors = 5;

// The probability that a standard normal lies above `z`.
double UpperTail(double z) { return 0.5 * std::erfc(z / std::sqrt(2.0)); }

TEST(StandardNormal, DrawsHaveTheNormalsMomentsAndTailsWithinSamplingError) {
    constexpr int Count = 1000000;
    RandomBits bits(2024);
    const StandardNormal& normal = StandardNormal::Table();
    std::vector<double> draws(Count);
    for (double& draw : draws) draw = normal.Draw(bits);

    const double mean = std::accumulate(draws.begin(), draws.end(), 0.0) / Count;
    double squares = 0;
    for (const double draw : draws) squares += draw * draw;
    EXPECT_NEAR(mean, 0, Errors / std::sqrt(Count));
    EXPECT_NEAR(squares / Count, 1, Errors * std::sqrt(2.0 / Count));

    // Thresholds in the rectangles, at the base strip's edge and in the tail beyond it.
    for (const double z : {0.25, 1.0, 2.0, 3.0, 3.442619855899, 4.0}) {
        const double expected = UpperTail(z);
        const double error = Errors * std::sqrt(expected * (1 - expected) / Count);
        const auto above =
            std::count_if(draws.begin(), draws.end(), [z](double draw) { return draw > z; });
        const auto below =
            std::count_if(draws.begin(), draws.end(), [z](double draw) { return draw < -z; });
        EXPECT_NEAR(static_cast<double>(above) / Count, expected, error) << "above " << z;
        EXPECT_NEAR(static_cast<double>(below) / Count, expected, error) << "below " << -z;
    }
}

TEST(RandomBits, TheSameSeedGivesTheSameDrawsAndAnotherSeedOthers) {
    RandomBits first(7), again(7), other(8);
    for (int i = 0; i < 100; ++i) {
        const std::uint64_t word = first.Next();
        EXPECT_EQ(word, again.Next());
        EXPECT_NE(word, other.Next());
    }
}

TEST(RandomBits, TheFirstWordsOfASeedAreXoshiro256StarStarFilledBySplitMix64) {
    RandomBits bits(12);
    EXPECT_EQ(bits.Next(), 0x4ef464db5271a8a1u);
    EXPECT_EQ(bits.Next(), 0xcf9b284852bcdc45u);
    EXPECT_EQ(bits.Next(), 0xe5106743c348c47bu);
}

// Draws of seed 12 by their position: the first four; from the tail beyond the base strip the
// first, the first negative one, the first whose first pair is turned away, and one whose pair
// lies close to the bound of acceptance. Computed apart from this code, from the same words by
// the same method; the table comes from exp and log, so the last bits may differ with another
// mathematics library.
TEST(StandardNormal, DrawsOfASeedArePinnedInTheLayersAndInTheTail) {
    const std::pair<int, double> pinned[] = {
        {0, 0x1.3cc9894992f01p+0},      {1, -0x1.1bb0ae9240c27p-1},
        {2, -0x1.c0c77d1c3c4bfp-4},     {3, -0x1.9cf4f4e1e981fp-3},
        {190, 0x1.c0f5ff715329dp+1},    {5111, -0x1.eb218bf0a6acep+1},
        {22974, -0x1.c7b2febc74493p+1}, {27105, -0x1.2758dde1b4067p+2},
    };
    RandomBits bits(12);
    const StandardNormal& normal = StandardNormal::Table();
    int position = 0;
    for (const auto& [at, value] : pinned) {
        double draw = 0;
        for (; position <= at; ++position) draw = normal.Draw(bits);
        EXPECT_DOUBLE_EQ(draw, value) << "draw " << at;
    }
}

TEST(RandomBits, SignedUnitIntervalCoversMinusOneUpToOne) {
    EXPECT_EQ(SignedUnitInterval(0x8000000000000000), -1.0);
    EXPECT_EQ(SignedUnitInterval(0), 0.0);
    EXPECT_EQ(SignedUnitInterval(~std::uint64_t{0} >> 1), 1.0 - 0x1p-52);
    EXPECT_EQ(UnitInterval(~std::uint64_t{0}), 1.0 - 0x1p-53);
}

CircuitTolerances Divider(Toleranced uin, Toleranced r1, Toleranced r2, Toleranced iout) {
    return {Circuit::Divider, {uin, iout, r1, r2, {}}};
}

const CircuitTolerances Design = Divider({12, 0.02}, {6800, 0.05}, {5100, 0.05}, {0.0001, 0.1});

std::vector<double> Samples(const CircuitTolerances& divider, Distribution distribution,
                            MonteCarloSettings settings = {}) {
    std::vector<double> samples;
    SampleUout(divider, distribution, settings, samples);
    return samples;
}

TEST(MonteCarlo, TheSameSeedGivesTheSameSamplesAndAnotherSeedOthers) {
    for (const Distribution distribution : {Distribution::Normal, Distribution::Uniform}) {
        const std::vector<double> first = Samples(Design, distribution, {1000, 5});
        EXPECT_EQ(first.size(), 1000u);
        EXPECT_EQ(first, Samples(Design, distribution, {1000, 5}));
        EXPECT_NE(first, Samples(Design, distribution, {1000, 6}));
    }
}

// Each input drawn on its own, the others without tolerance: sample k takes the k-th group of
// four draws, UIN, R1, R2 and IOUT in this order, each its nominal value plus its draw times its
// deviation: a third of its spread for normal draws, drawn again beyond three deviations, the
// whole spread for uniform ones.
TEST(MonteCarlo, EachInputTakesItsOwnDrawOfEachSampleAroundItsNominalValue) {
    constexpr std::size_t Count = 50;
    for (const Distribution distribution : {Distribution::Normal, Distribution::Uniform}) {
        for (std::size_t input = 0; input < 4; ++input) {
            CircuitTolerances divider = Divider({12, 0}, {6800, 0}, {5100, 0}, {-0.0001, 0});
            Toleranced* inputs[] = {&divider[Quantity::Source], &divider[Quantity::R1],
                                    &divider[Quantity::R2], &divider[Quantity::Current]};
            inputs[input]->tolerance = 0.05;
            const double deviation = distribution == Distribution::Normal
                                         ? inputs[input]->Spread() / 3
                                         : inputs[input]->Spread();
            RandomBits bits(9);
            std::vector<double> expected;
            for (std::size_t k = 0; k < Count; ++k) {
                double values[] = {12, 6800, 5100, -0.0001};
                for (std::size_t drawn = 0; drawn < 4; ++drawn) {
                    double draw = 0;
                    do {
                        draw = distribution == Distribution::Normal
                                   ? StandardNormal::Table().Draw(bits)
                                   : SymmetricUniform(bits);
                    } while (std::fabs(draw) > 3);
                    if (drawn == input) values[drawn] += deviation * draw;
                }
                expected.push_back(
                    Uout(Circuit::Divider, {values[0], values[3], values[1], values[2], 0}));
            }
            EXPECT_EQ(Samples(divider, distribution, {Count, 9}), expected)
                << "input " << input
                << (distribution == Distribution::Normal ? ", normal" : ", uniform");
        }
    }
}

TEST(MonteCarlo, UniformSamplesStayInTheWorstCaseBand) {
    const UoutRange worst = WorstCaseUout(Design);
    const std::vector<double> samples = Samples(Design, Distribution::Uniform);
    const auto [low, high] = std::minmax_element(samples.begin(), samples.end());
    EXPECT_GE(*low, worst.low);
    EXPECT_LE(*high, worst.high);
    // A hundred thousand corners of four inputs come close to the band's ends.
    EXPECT_LT(*low - worst.low, 0.05 * (worst.high - worst.low));
    EXPECT_LT(worst.high - *high, 0.05 * (worst.high - worst.low));
}

// The standard error of the order statistic at `fraction` of `count` normal samples with
// standard deviation `sigma`.
double QuantileError(double fraction, double count, double sigma) {
    const double z = 3;  // 0.135 % lies three standard deviations out
    const double density = std::exp(-z * z / 2) / std::sqrt(2 * std::numbers::pi);
    return std::sqrt(fraction * (1 - fraction) / count) / density * sigma;
}

// The standard normal's x below which `share` of the normal cut at +-3 lies, by halving.
double CutNormalQuantile(double share) {
    const auto below = [](double x) { return 0.5 * std::erfc(-x / std::numbers::sqrt2); };
    const double cut = below(-3), kept = 1 - 2 * cut;
    double low = -3, high = 3;
    for (int halving = 0; halving < 100; ++halving) {
        const double middle = (low + high) / 2;
        (below(middle) - cut < share * kept ? low : high) = middle;
    }
    return (low + high) / 2;
}

TEST(MonteCarlo, NormalQuantilesOfOneTolerancedInputAreThoseOfTheCutNormal) {
    // Only UIN varies: UOUT = UIN R2 / (R1 + R2) is the cut normal, scaled.
    const CircuitTolerances divider = Divider({10, 0.03}, {1000, 0}, {1000, 0}, {0, 0});
    std::vector<double> samples = Samples(divider, Distribution::Normal);
    const UoutRange quantiles = CentralQuantiles(samples);
    const double sigma = 5 * 0.03 / 3;
    const double z = CutNormalQuantile(0.00135);
    const double error = Errors * QuantileError(0.00135, DefaultMonteCarloSamples, sigma);
    EXPECT_NEAR(quantiles.low, 5 + z * sigma, error);
    EXPECT_NEAR(quantiles.high, 5 - z * sigma, error);
}

TEST(MonteCarlo, NoNormalSampleLiesBeyondTheWorstCase) {
    std::vector<double> samples = Samples(Design, Distribution::Normal);
    const UoutRange worst = WorstCaseUout(Design);
    for (const double sample : samples) {
        ASSERT_GE(sample, worst.low);
        ASSERT_LE(sample, worst.high);
    }
}

TEST(MonteCarlo, UniformQuantilesOfOneTolerancedInputAreItsScaledQuantiles) {
    // Only UIN varies: UOUT = UIN R2 / (R1 + R2), uniform over the worst-case band.
    const CircuitTolerances divider = Divider({10, 0.05}, {1000, 0}, {1000, 0}, {0, 0});
    std::vector<double> samples = Samples(divider, Distribution::Uniform);
    const UoutRange quantiles = CentralQuantiles(samples);
    const UoutRange worst = WorstCaseUout(divider);
    const double width = worst.high - worst.low;
    const double error =
        Errors * std::sqrt(0.00135 * (1 - 0.00135) / DefaultMonteCarloSamples) * width;
    EXPECT_NEAR(quantiles.low, worst.low + 0.00135 * width, error);
    EXPECT_NEAR(quantiles.high, worst.high - 0.00135 * width, error);
}

struct QuantileCase {
    const char* name;
    std::size_t count;
    double low, high;  // of the samples 0, 1, ..., count - 1
};

// The ranks round(p (n - 1)) and round((1 - p) (n - 1)) lie equally far from both ends.
const QuantileCase QuantileCases[] = {
    {"OneSample", 1, 0, 0},
    {"TwoSamples", 2, 0, 1},
    {"AThousand", 1000, 1, 998},
    {"TheTabsHundredThousand", 100000, 135, 99864},
    {"RankJustBelowAHalf", 371, 0, 370},
    {"RankJustAboveAHalf", 372, 1, 370},
};

class Quantiles : public testing::TestWithParam<QuantileCase> {};

TEST_P(Quantiles, AreTheOrderStatisticsAtTheRoundedRanks) {
    const QuantileCase& c = GetParam();
    std::vector<double> samples(c.count);
    std::iota(samples.begin(), samples.end(), 0.0);
    std::shuffle(samples.begin(), samples.end(), std::mt19937(1));
    const UoutRange quantiles = CentralQuantiles(samples);
    EXPECT_EQ(quantiles.low, c.low);
    EXPECT_EQ(quantiles.high, c.high);
}

INSTANTIATE_TEST_SUITE_P(MonteCarlo, Quantiles, testing::ValuesIn(QuantileCases),
                         CaseName<QuantileCase>);

TEST(MonteCarlo, ShareWithinCountsBothEndsOfTheWindow) {
    const std::vector<double> samples{4.5, 4.9, 5.0, 5.1, 5.5, 6.0, 3.0, 5.5};
    EXPECT_EQ(ShareWithin(samples, 4.5, 5.5), 6.0 / 8);
    EXPECT_EQ(ShareWithin(samples, 5.0, 5.0), 1.0 / 8);
    EXPECT_EQ(ShareWithin(samples, 7, 8), 0);
    EXPECT_EQ(ShareWithin({}, 0, 1), 0);
}

TEST(MonteCarlo, BinsCountEverySampleOnceAndOnlyThoseInsideTheSpan) {
    // Bins of 0.1 V from 0 V: 0.05 in bin 0, 0.1 on the edge of bins 0 and 1 in bin 1, 4.95 in
    // the last bin; 5.0 (the upper end), below 0 and not a number are outside.
    const std::vector<double> samples{0.05, 0.1, 0.15, 4.95, 5.0, -0.01, NAN, 2.5};
    const Histogram histogram = BinSamples(samples, {0, 5});
    EXPECT_EQ(histogram.low, 0);
    EXPECT_EQ(histogram.high, 5);
    EXPECT_EQ(histogram.counts[0], 1u);
    EXPECT_EQ(histogram.counts[1], 2u);
    EXPECT_EQ(histogram.counts[25], 1u);
    EXPECT_EQ(histogram.counts[HistogramBins - 1], 1u);
    EXPECT_EQ(histogram.outside, 3u);
    EXPECT_EQ(std::accumulate(histogram.counts.begin(), histogram.counts.end(), 0u), 5u);
}

TEST(MonteCarlo, HistogramSpanHoldsBothBandsWithAMarginOrAWidthOfItsOwn) {
    const UoutRange wide = HistogramSpan({4, 6}, {3.9, 5.5});
    EXPECT_DOUBLE_EQ(wide.low, 3.9 - 0.105);
    EXPECT_DOUBLE_EQ(wide.high, 6 + 0.105);
    const UoutRange point = HistogramSpan({5, 5}, {5, 5});
    EXPECT_DOUBLE_EQ(point.low, 4.95);
    EXPECT_DOUBLE_EQ(point.high, 5.05);
    const UoutRange zero = HistogramSpan({0, 0}, {0, 0});
    EXPECT_DOUBLE_EQ(zero.low, -0.001);
    EXPECT_DOUBLE_EQ(zero.high, 0.001);
}

}  // namespace
