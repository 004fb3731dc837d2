#include "circuit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "case_name.h"
#include "circuit_tolerances.h"
#include "distribution.h"

namespace {

CircuitPoint PointOf(double source, double current, double r1, double r2, double load) {
    return {source, current, r1, r2, load};
}

struct FormulaCase {
    const char* name;
    Circuit circuit;
    CircuitPoint point;
    double uout;  // worked out by hand
    PairLoad load;
};

// By hand: divider 12 V, 1 mA, 2k / 1k: 1k x (12 - 2) / 3k = 3.3333 V; I1 = 8.6667 V / 2k.
// Load resistor 12 V into 2k / (2k || 2k = 1k): 4 V. Feedback 0.8 V x (1 + 31.25k / 10k) +
// 50 nA x 31.25k = 3.3 + 1.5625 mV; I1 = 2.5016 V / 31.25k. Adjust 1.25 V x (1 + 390 / 240) +
// 50 uA x 390 = 3.28125 + 0.0195 V; I1 = 1.25 V / 240.
const FormulaCase FormulaCases[] = {
    {"Divider",
     Circuit::Divider,
     PointOf(12, 0.001, 2000, 1000, 0),
     10.0 / 3,
     {(12 - 10.0 / 3) / 2000, (12 - 10.0 / 3) * (12 - 10.0 / 3) / 2000, 100.0 / 9 / 1000}},
    {"LoadResistor",
     Circuit::LoadResistor,
     PointOf(12, 0, 2000, 2000, 2000),
     4,
     {8.0 / 2000, 64.0 / 2000, 16.0 / 2000}},
    {"Feedback",
     Circuit::Feedback,
     PointOf(0.8, 50e-9, 31250, 10000, 0),
     3.3015625,
     {2.5015625 / 31250, 2.5015625 * 2.5015625 / 31250, 0.64 / 10000}},
    {"Adjust",
     Circuit::Adjust,
     PointOf(1.25, 50e-6, 240, 390, 0),
     3.30075,
     {1.25 / 240, 1.5625 / 240, 2.05075 * 2.05075 / 390}},
};

class Formula : public testing::TestWithParam<FormulaCase> {};

TEST_P(Formula, OutputAndLoadOfThePairAreTheHandWorkedOnes) {
    const FormulaCase& c = GetParam();
    const double uout = Uout(c.circuit, c.point);
    EXPECT_NEAR(uout, c.uout, 1e-12 * c.uout);
    const PairLoad load = PairLoadAt(c.circuit, c.point, uout);
    EXPECT_NEAR(load.i1, c.load.i1, 1e-12 * c.load.i1);
    EXPECT_NEAR(load.p1, c.load.p1, 1e-12 * c.load.p1);
    EXPECT_NEAR(load.p2, c.load.p2, 1e-12 * c.load.p2);
}

INSTANTIATE_TEST_SUITE_P(Circuits, Formula, testing::ValuesIn(FormulaCases), CaseName<FormulaCase>);

TEST(Circuits, EachUsesFourInputsAndTheUnusedOneChangesNothing) {
    for (std::size_t c = 0; c < CircuitCount; ++c) {
        const Circuit circuit = CircuitOf(static_cast<int>(c));
        int used = 0;
        for (std::size_t q = 0; q < QuantityCount; ++q) {
            const auto quantity = static_cast<Quantity>(q);
            CircuitPoint point = PointOf(5, 1e-4, 1000, 2200, 4700);
            const double before = Uout(circuit, point);
            point[q] *= 1.5;
            EXPECT_EQ(Uses(circuit, quantity), Uout(circuit, point) != before) << c << " " << q;
            used += Uses(circuit, quantity) ? 1 : 0;
        }
        EXPECT_EQ(used, 4);
    }
    EXPECT_EQ(CircuitOf(-1), Circuit::Divider);
    EXPECT_EQ(CircuitOf(4), Circuit::Divider);
}

struct BoxCase {
    const char* name;
    CircuitTolerances circuit;
};

CircuitTolerances Box(Circuit circuit, Toleranced source, Toleranced current, Toleranced r1,
                      Toleranced r2, Toleranced load = {}) {
    return {circuit, {source, current, r1, r2, load}};
}

// Tolerances as fractions. The divider rows with the load put a point where the derivative by
// R1 (UIN + IOUT R2 = 0) or by R2 (UIN - IOUT R1 = 0) changes sign inside the box, where
// choosing corners by the signs of the derivatives at the nominal point would go wrong; the
// feedback and adjust rows do the same with a negative pin current.
const BoxCase BoxCases[] = {
    {"DividerUnloaded", Box(Circuit::Divider, {12, 0}, {0, 0}, {10000, 0.05}, {10000, 0.05})},
    {"DividerEveryInput",
     Box(Circuit::Divider, {12, 0.02}, {0.0001, 0.1}, {6800, 0.05}, {5100, 0.05})},
    {"DividerNegative",
     Box(Circuit::Divider, {-15, 0.05}, {-0.002, 0.3}, {2200, 0.2}, {1000, 0.1})},
    {"DividerWide", Box(Circuit::Divider, {5, 0.5}, {0.001, 0.99}, {100, 0.9}, {330, 0.75})},
    {"DividerByR1ChangesSign",
     Box(Circuit::Divider, {1, 0.01}, {-0.0001, 0.02}, {4700, 0.1}, {10000, 0.1})},
    {"DividerByR2ChangesSign",
     Box(Circuit::Divider, {1, 0.02}, {0.0001, 0.01}, {10000, 0.1}, {4700, 0.1})},
    {"LoadResistor",
     Box(Circuit::LoadResistor, {12, 0.05}, {}, {10000, 0.01}, {4700, 0.01}, {100000, 0.2})},
    {"LoadResistorWide",
     Box(Circuit::LoadResistor, {-3, 0.9}, {}, {10, 0.9}, {1e6, 0.5}, {22, 0.95})},
    {"Feedback", Box(Circuit::Feedback, {0.8, 0.01}, {50e-9, 1}, {31600, 0.01}, {10000, 0.01})},
    {"FeedbackByR1ChangesSign",
     Box(Circuit::Feedback, {0.8, 0.01}, {-8e-5, 0.5}, {1000, 0.1}, {10000, 0.1})},
    {"Adjust", Box(Circuit::Adjust, {1.25, 0.02}, {50e-6, 1}, {240, 0.01}, {390, 0.01})},
    {"AdjustByR2ChangesSign",
     Box(Circuit::Adjust, {1.25, 0.02}, {-0.005, 0.5}, {240, 0.1}, {390, 0.1})},
};

class Boxes : public testing::TestWithParam<BoxCase> {};

// Every point of a grid of 13 steps along each input, the box's corners included.
UoutRange GridSearch(const CircuitTolerances& c) {
    constexpr int Steps = 12;
    UoutRange range{INFINITY, -INFINITY};
    CircuitPoint point = c.Nominal();
    for (int a = 0; a <= Steps; ++a)
        for (int b = 0; b <= Steps; ++b)
            for (int d = 0; d <= Steps; ++d)
                for (int e = 0; e <= Steps; ++e)
                    for (int f = 0; f <= Steps; ++f) {
                        const int steps[] = {a, b, d, e, f};
                        bool unused = false;
                        for (std::size_t q = 0; q < QuantityCount; ++q) {
                            if (!Uses(c.circuit, static_cast<Quantity>(q)) && steps[q] > 0)
                                unused = true;
                            point[q] = c.inputs[q].At(-1 + 2.0 * steps[q] / Steps);
                        }
                        if (unused) continue;
                        const double uout = Uout(c.circuit, point);
                        range.low = std::min(range.low, uout);
                        range.high = std::max(range.high, uout);
                    }
    return range;
}

TEST_P(Boxes, WorstCaseIsTheExtremeOfAFineGridOverTheWholeBox) {
    const CircuitTolerances& circuit = GetParam().circuit;
    const UoutRange worst = WorstCaseUout(circuit);
    const UoutRange grid = GridSearch(circuit);
    const double rounding = 1e-12 * (std::fabs(grid.low) + std::fabs(grid.high));
    EXPECT_NEAR(worst.low, grid.low, rounding);
    EXPECT_NEAR(worst.high, grid.high, rounding);
    const double nominal = NominalUout(circuit);
    EXPECT_LE(worst.low, nominal);
    EXPECT_GE(worst.high, nominal);
}

TEST_P(Boxes, StatisticalBandIsTheRootSumSquareOfNumericDerivativesTimesSpreads) {
    const CircuitTolerances& c = GetParam().circuit;
    double sumOfSquares = 0;
    for (std::size_t q = 0; q < QuantityCount; ++q) {
        if (!c.Varies(static_cast<Quantity>(q))) continue;
        CircuitPoint below = c.Nominal(), above = c.Nominal();
        const double step = 1e-6 * std::fabs(below[q]);
        below[q] -= step;
        above[q] += step;
        const double derivative =
            (Uout(c.circuit, above) - Uout(c.circuit, below)) / (above[q] - below[q]);
        const double contribution = derivative * c.inputs[q].Spread();
        sumOfSquares += contribution * contribution;
    }
    const double deviation = std::sqrt(sumOfSquares);
    const UoutRange band = StatisticalUout(c);
    const double nominal = NominalUout(c);
    EXPECT_NEAR(band.high - nominal, deviation, 1e-6 * deviation + 1e-15);
    EXPECT_NEAR(nominal - band.low, deviation, 1e-6 * deviation + 1e-15);
}

TEST_P(Boxes, OutputLineSolvesForAnyOutputBetweenItsEnds) {
    const CircuitTolerances& c = GetParam().circuit;
    for (std::size_t q = 0; q < QuantityCount; ++q) {
        const auto quantity = static_cast<Quantity>(q);
        if (!c.Varies(quantity)) continue;
        const OutputLine line = OutputLineOf(c, quantity, c.Nominal());
        for (const double u : {-0.9, -0.3, 0.0, 0.55, 1.0}) {
            CircuitPoint point = c.Nominal();
            point[q] = c.inputs[q].At(u);
            const double uout = Uout(c.circuit, point);
            const double scale = std::fabs(line.high) + std::fabs(line.low);
            // Too flat a line leaves no u to find.
            if (std::fabs(line.high - line.low) <= 1e-6 * scale) continue;
            EXPECT_NEAR((line.alpha * u + line.beta) / (line.gamma * u + 1), uout, 1e-12 * scale);
            if (u > -1 && u < 1) {
                EXPECT_NEAR(line.Solve(uout), u, 1e-9) << q;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Circuits, Boxes, testing::ValuesIn(BoxCases), CaseName<BoxCase>);

TEST(Circuits, TheDividersNominalIsZeroWhereTheLoadDropCancelsTheInput) {
    // 100 uA as typed reads as 9.999999999999999e-05 A.
    const double current = 100 * 1e-6;
    EXPECT_EQ(NominalUout(Box(Circuit::Divider, {1, 0}, {current, 0}, {10000, 0}, {10000, 0})), 0);
}

TEST(Distributions, SharesAreTheIntegralOfTheDensityAndNeverLeaveTheTolerance) {
    for (const Distribution distribution : {Distribution::Normal, Distribution::Uniform}) {
        EXPECT_EQ(ShareBelow(distribution, -1), 0);
        EXPECT_EQ(ShareBelow(distribution, -5), 0);
        EXPECT_EQ(ShareBelow(distribution, 1), 1);
        EXPECT_EQ(ShareBelow(distribution, 7), 1);
        // Simpson's rule on a fine grid.
        constexpr int Steps = 2000;
        double integral = 0;
        for (int step = 0; step < Steps; step += 2) {
            const double a = -1 + 2.0 * step / Steps, h = 2.0 / Steps;
            integral += h / 3 *
                        (Density(distribution, a) + 4 * Density(distribution, a + h) +
                         Density(distribution, a + 2 * h));
            EXPECT_NEAR(ShareBelow(distribution, a + 2 * h), integral, 1e-12);
        }
    }
    // The normal's standard deviation is a third of the tolerance: 68.27 % within a third,
    // rescaled to the 99.73 % that the cut keeps.
    EXPECT_NEAR(
        ShareBelow(Distribution::Normal, 1.0 / 3) - ShareBelow(Distribution::Normal, -1.0 / 3),
        0.682689492137 / 0.997300203937, 1e-11);
}

}  // namespace
