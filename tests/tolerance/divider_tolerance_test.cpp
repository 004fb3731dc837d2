#include "divider_tolerance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <ostream>

#include "case_name.h"

namespace {

struct BoxCase {
    const char* name;
    DividerTolerances divider;
};

// Tolerances as fractions. The last rows put a point where the derivative by R1 (UIN + IOUT R2
// = 0) or by R2 (UIN - IOUT R1 = 0) changes sign inside the box, where choosing corners by the
// signs of the derivatives at the nominal point would go wrong.
const BoxCase BoxCases[] = {
    {"Unloaded", {{12, 0}, {10000, 0.05}, {10000, 0.05}, {0, 0}}},
    {"LoadedEveryInputToleranced", {{12, 0.02}, {6800, 0.05}, {5100, 0.05}, {0.0001, 0.1}}},
    {"NegativeInputAndLoad", {{-15, 0.05}, {2200, 0.2}, {1000, 0.1}, {-0.002, 0.3}}},
    {"WideTolerances", {{5, 0.5}, {100, 0.9}, {330, 0.75}, {0.001, 0.99}}},
    {"DerivativeByR1ChangesSignInside", {{1, 0.01}, {4700, 0.1}, {10000, 0.1}, {-0.0001, 0.02}}},
    {"DerivativeByR2ChangesSignInside", {{1, 0.02}, {10000, 0.1}, {4700, 0.1}, {0.0001, 0.01}}},
};

class Box : public testing::TestWithParam<BoxCase> {};

// Every point of a grid of 13 steps along each input, the box's corners included.
UoutRange GridSearch(const DividerTolerances& d) {
    constexpr int Steps = 12;
    const auto at = [](const Toleranced& input, int step) {
        return input.nominal + input.Spread() * (-1 + 2.0 * step / Steps);
    };
    UoutRange range{INFINITY, -INFINITY};
    for (int a = 0; a <= Steps; ++a)
        for (int b = 0; b <= Steps; ++b)
            for (int c = 0; c <= Steps; ++c)
                for (int e = 0; e <= Steps; ++e) {
                    const double uout =
                        LoadedDividerUout(at(d.uin, a), at(d.r1, b), at(d.r2, c), at(d.iout, e));
                    range.low = std::min(range.low, uout);
                    range.high = std::max(range.high, uout);
                }
    return range;
}

TEST_P(Box, WorstCaseIsTheExtremeOfAFineGridOverTheWholeBox) {
    const DividerTolerances& divider = GetParam().divider;
    const UoutRange worst = WorstCaseUout(divider);
    const UoutRange grid = GridSearch(divider);
    const double rounding = 1e-12 * (std::fabs(grid.low) + std::fabs(grid.high));
    EXPECT_NEAR(worst.low, grid.low, rounding);
    EXPECT_NEAR(worst.high, grid.high, rounding);
    const double nominal = NominalUout(divider);
    EXPECT_LE(worst.low, nominal);
    EXPECT_GE(worst.high, nominal);
}

// A central difference with a step small against the input and large against its rounding.
double NumericDerivative(std::array<double, 4> point, std::size_t input) {
    const double step = 1e-6 * std::fabs(point[input]);
    std::array<double, 4> below = point, above = point;
    below[input] -= step;
    above[input] += step;
    const auto uout = [](const std::array<double, 4>& p) {
        return LoadedDividerUout(p[0], p[1], p[2], p[3]);
    };
    return (uout(above) - uout(below)) / (above[input] - below[input]);
}

TEST_P(Box, StatisticalBandIsTheRootSumSquareOfNumericDerivativesTimesSpreads) {
    const DividerTolerances& d = GetParam().divider;
    const std::array<double, 4> point{d.uin.nominal, d.r1.nominal, d.r2.nominal, d.iout.nominal};
    const std::array<double, 4> spread{d.uin.Spread(), d.r1.Spread(), d.r2.Spread(),
                                       d.iout.Spread()};
    const std::array<double, 4> analytic =
        UoutSensitivities(point[0], point[1], point[2], point[3]);
    double sumOfSquares = 0;
    for (std::size_t input = 0; input < point.size(); ++input) {
        const double numeric =
            point[input] == 0 ? analytic[input] : NumericDerivative(point, input);
        // Rounding leaves the difference quotient this far from a derivative of 0.
        const double noise = 1e-9 * std::fabs(NominalUout(d) / point[input]);
        EXPECT_NEAR(analytic[input], numeric, 1e-6 * std::fabs(numeric) + noise)
            << "derivative by input " << input;
        sumOfSquares += numeric * spread[input] * numeric * spread[input];
    }
    const UoutRange band = StatisticalUout(d);
    const double nominal = NominalUout(d);
    const double expected = std::sqrt(sumOfSquares);
    EXPECT_NEAR(band.high - nominal, expected, 1e-6 * expected + 1e-15);
    EXPECT_NEAR(nominal - band.low, expected, 1e-6 * expected + 1e-15);
}

INSTANTIATE_TEST_SUITE_P(DividerTolerance, Box, testing::ValuesIn(BoxCases), CaseName<BoxCase>);

TEST(DividerTolerance, NominalOutputIsTheDesignSearchsFormula) {
    // UIN - (UIN + R2 IOUT) R1 / (R1 + R2), as the divider design rates a pair.
    const double uin = 12, r1 = 6800, r2 = 5100, iout = 0.0001;
    const DividerTolerances divider{{uin, 0}, {r1, 0}, {r2, 0}, {iout, 0}};
    EXPECT_NEAR(NominalUout(divider), uin - (uin + r2 * iout) * r1 / (r1 + r2), 1e-12);
    EXPECT_EQ(NominalUout({{10, 0}, {1000, 0}, {1000, 0}, {0, 0}}), 5);
}

TEST(DividerTolerance, AnInputAndADropThatCancelWithinRoundingGiveANominalZero) {
    // 100 uA and 1.2 mA as the fields read them: 100 x 1e-6 is 9.999999999999999e-05.
    const double microampere = 1e-6, milliampere = 1e-3;
    struct Case {
        double uin, r1, r2, iout, nominal;
    };
    for (const Case& c : {
             Case{1, 10000, 10000, 100 * microampere, 0},
             Case{12, 10000, 10000, 1.2 * milliampere, 0},
             Case{-12, 10000, 10000, -1.2 * milliampere, 0},
             // A true small output stays: 2e-12 of the input, and 1 uV.
             Case{1, 10000, 10000, (1 - 2e-12) / 10000, 1e-12},
             Case{1, 10000, 10000, 99.9998 * microampere, 1e-6},
         }) {
        const DividerTolerances divider{{c.uin, 0.01}, {c.r1, 0.01}, {c.r2, 0.01}, {c.iout, 0.01}};
        const double nominal = NominalUout(divider);
        EXPECT_NEAR(nominal, c.nominal, 1e-3 * c.nominal) << c.uin << " V, " << c.iout << " A";
        EXPECT_FALSE(std::signbit(nominal));
        const UoutRange worst = WorstCaseUout(divider);
        EXPECT_LT(worst.low, 0) << "the band around it is as computed";
        EXPECT_GT(worst.high, 0);
    }
}

TEST(DividerTolerance, WithoutToleranceEveryBandIsTheNominalValue) {
    const DividerTolerances divider{{12, 0}, {6800, 0}, {5100, 0}, {0.0001, 0}};
    const double nominal = NominalUout(divider);
    for (const UoutRange& band : {WorstCaseUout(divider), StatisticalUout(divider)}) {
        EXPECT_EQ(band.low, nominal);
        EXPECT_EQ(band.high, nominal);
    }
}

}  // namespace
