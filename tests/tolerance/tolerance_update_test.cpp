#include "tolerance_update.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "case_name.h"
#include "fixed_format.h"

namespace {

// Written out instead of taken from the program's own headers, so a changed heading fails here.
const TextRow Header{"Metoda", "Min [V]", "Jmenovitě [V]", "Max [V]", "Odchylka [%]"};

// The default choices put R1 in k, R2 in M and the current in uA with normal draws, which is what
// Design needs; other dividers must pass their own.
ToleranceUpdate Update(const ToleranceTexts& typed, ToleranceChoices choices = {1, 2, 1, 0},
                       char separator = '.') {
    static std::vector<double> samples;
    return UpdateTolerances(typed, choices, separator, {}, samples);
}

// The 12 V / 5 V / 100 uA design of E12 (68 k over 1.8 M) with 10 % resistors.
const ToleranceTexts Design{"12", "0", "68", "10", "1.8", "10", "100", "0", "", ""};

TEST(ToleranceUpdate, WorstCaseAndStatisticalRowsOfADesign) {
    // The figures of an independent evaluation of the 16 corners and of the derivatives.
    const ToleranceView view = ToleranceViewOf(Update(Design));
    ASSERT_EQ(view.grid.size(), 4u);
    EXPECT_EQ(view.grid[0], Header);
    EXPECT_EQ(view.grid[1], (TextRow{"Nejhorší případ", "4.32051", "5.01071", "5.7037", "13.830"}));
    EXPECT_EQ(view.grid[2],
              (TextRow{"Statisticky (RSS)", "4.33697", "5.01071", "5.68444", "13.446"}));
    EXPECT_EQ(view.grid[3][0], "Monte Carlo 99,73 %");
    EXPECT_EQ(view.grid[3][2], "5.01071");
    EXPECT_EQ(view.windowShare, std::nullopt);
    EXPECT_EQ(view.message, "");
}

TEST(ToleranceUpdate, EveryInputTolerancedInEitherDistribution) {
    const ToleranceTexts typed{"12", "2", "6.8", "5", "5.1", "5", "100", "10", "4.5", "5.5"};
    // The distribution affects the draws alone, so both passes expect the same worst case and
    // statistical rows.
    for (const int distribution : {0, 1}) {
        const ToleranceUpdate update = Update(typed, {1, 1, 1, distribution});
        const ToleranceView view = ToleranceViewOf(update);
        EXPECT_EQ(view.grid[1],
                  (TextRow{"Nejhorší případ", "4.43654", "4.85143", "5.28411", "8.919"}));
        EXPECT_EQ(view.grid[2],
                  (TextRow{"Statisticky (RSS)", "4.61882", "4.85143", "5.08404", "4.795"}));
        const ToleranceAnalysis& analysis = std::get<ToleranceAnalysis>(update.outcome);
        // Normal inputs at 3 sigma come out near the statistical band, uniform ones within the
        // worst case.
        if (distribution == 0) {
            // The band is about 0.465 V wide, so the limits may differ by some 0.014 V, which
            // leaves room for the scatter of the draws.
            const double width = analysis.statistical.high - analysis.statistical.low;
            EXPECT_NEAR(analysis.monteCarlo.low, analysis.statistical.low, 0.03 * width);
            EXPECT_NEAR(analysis.monteCarlo.high, analysis.statistical.high, 0.03 * width);
        } else {
            EXPECT_GT(analysis.monteCarlo.low, analysis.worstCase.low);
            EXPECT_LT(analysis.monteCarlo.high, analysis.worstCase.high);
        }
        // Every draw is counted exactly once, either in a bin or as outside.
        EXPECT_EQ(std::accumulate(analysis.histogram.counts.begin(),
                                  analysis.histogram.counts.end(), 0u) +
                      analysis.histogram.outside,
                  DefaultMonteCarloSamples);
        EXPECT_LE(analysis.histogram.low, analysis.worstCase.low);
        EXPECT_GE(analysis.histogram.high, analysis.worstCase.high);
        ASSERT_TRUE(view.windowShare);
        EXPECT_EQ(*view.windowShare,
                  "V toleranci: " + FormatFixed(analysis.windowShare * 100, 2) + " %");
        // The window from 4.5 to 5.5 V encloses the whole statistical band of 4.62 to 5.08 V, so
        // nearly all draws fall into it.
        EXPECT_GT(analysis.windowShare, 0.9);
    }
}

TEST(ToleranceUpdate, TheSameFieldsGiveTheSameFiguresEveryTime) {
    const ToleranceView first = ToleranceViewOf(Update(Design));
    // A buffer of another size and content than the shared one: neither may leave a trace in the
    // figures.
    std::vector<double> otherBuffer(7, 1.0);
    const ToleranceView again =
        ToleranceViewOf(UpdateTolerances(Design, {1, 2, 1, 0}, '.', {}, otherBuffer));
    EXPECT_EQ(first.grid, again.grid);
}

// A hand-made analysis, to show each text rule on its own.
ToleranceUpdate Analysed(double nominal, UoutRange worst, UoutRange statistical,
                         UoutRange monteCarlo, UoutWindow window = {}, double share = 0) {
    // Only what the texts are made from is filled in. With the default window no share is asked
    // for, and the histogram is left alone.
    ToleranceAnalysis analysis;
    analysis.nominal = nominal;
    analysis.worstCase = worst;
    analysis.statistical = statistical;
    analysis.monteCarlo = monteCarlo;
    analysis.window = window;
    analysis.windowShare = share;
    return {{}, analysis};
}

TEST(ToleranceView, DeviationIsTheLargerDistanceInPercentOfTheNominalsMagnitude) {
    const ToleranceView view =
        ToleranceViewOf(Analysed(-2, {-2.5, -1.9}, {-2.04, -1.7}, {-2.0000001, -1.99999995}));
    EXPECT_EQ(view.grid[1], (TextRow{"Nejhorší případ", "-2.5", "-2", "-1.9", "25.000"}));
    EXPECT_EQ(view.grid[2], (TextRow{"Statisticky (RSS)", "-2.04", "-2", "-1.7", "15.000"}));
    EXPECT_EQ(view.grid[3], (TextRow{"Monte Carlo 99,73 %", "-2", "-2", "-2", "0.000"}));
}

TEST(ToleranceView, AZeroNominalHasNoDeviation) {
    const ToleranceView view = ToleranceViewOf(Analysed(0, {-0.5, 0.5}, {-0.25, 0.25}, {0, 0}));
    // A percentage of zero cannot be formed, so the cell reads NA while the volts are still shown.
    for (std::size_t row = 1; row < view.grid.size(); ++row) EXPECT_EQ(view.grid[row][4], "NA");
    EXPECT_EQ(view.grid[1][1], "-0.5");
}

TEST(ToleranceUpdate, AnOutputThatCancelsWithinRoundingIsANominalZero) {
    // 1 V - 100 uA x 10 k and 12 V - 1.2 mA x 10 k, with 1 % everywhere.
    const ToleranceChoices microamperes{1, 1, 1, 0}, milliamperes{1, 1, 2, 0};
    // In both pairs the unloaded half of the input equals the drop of the load over 5 k: 0.5 V -
    // 0.5 V and 6 V - 6 V. Binary rounding may leave a tiny remainder, which would otherwise show
    // up as an odd nominal with a huge deviation.
    for (const auto& [typed, choices] : {
             std::pair{ToleranceTexts{"1", "1", "10", "1", "10", "1", "100", "1", "", ""},
                       microamperes},
             std::pair{ToleranceTexts{"12", "1", "10", "1", "10", "1", "1.2", "1", "", ""},
                       milliamperes},
         }) {
        const ToleranceUpdate update = Update(typed, choices);
        const ToleranceView view = ToleranceViewOf(update);
        const ToleranceAnalysis& analysis = std::get<ToleranceAnalysis>(update.outcome);
        for (std::size_t row = 1; row < view.grid.size(); ++row) {
            SCOPED_TRACE(typed.uin + " V, " + view.grid[row][0]);
            EXPECT_EQ(view.grid[row][2], "0");
            EXPECT_EQ(view.grid[row][4], "NA");
        }
        EXPECT_EQ(view.grid[1][1], FormatSignificant(analysis.worstCase.low, 6));
        EXPECT_EQ(view.grid[1][3], FormatSignificant(analysis.worstCase.high, 6));
        // The limits must stay real figures: only the nominal is taken as zero, not the spread
        // around it.
        EXPECT_LT(analysis.worstCase.low, -0.001);
        EXPECT_GT(analysis.worstCase.high, 0.001);
    }
}

TEST(ToleranceView, TheWindowShareHasTwoDecimalsOrIsUndefined) {
    // 0.99734999 is 99.734999 %, just under the point where the second decimal would round up to
    // 99.74.
    EXPECT_EQ(
        ToleranceViewOf(Analysed(5, {4, 6}, {4, 6}, {4, 6}, {WindowState::Given, 4, 6}, 0.99734999))
            .windowShare,
        "V toleranci: 99.73 %");
    EXPECT_EQ(ToleranceViewOf(Analysed(5, {4, 6}, {4, 6}, {4, 6}, {WindowState::Given, 4, 6}, 1))
                  .windowShare,
              "V toleranci: 100.00 %");
    // A window that could not be read shows the undefined text, whatever share stands beside it.
    EXPECT_EQ(ToleranceViewOf(Analysed(5, {4, 6}, {4, 6}, {4, 6}, {WindowState::Unread, 0, 0}, 0))
                  .windowShare,
              "V toleranci: Undefined %");
}

TEST(ToleranceView, VoltsArePrintfsSixSignificantDigitsWithAFullStop) {
    // printf itself, in the "C" locale, is the reference.
    std::setlocale(LC_NUMERIC, "C");
    std::mt19937_64 random(3);
    // Values at the edges of the format: ties and near ties in the sixth digit, 1234565 with one
    // digit too many for plain notation, and 0.0001 against 0.000099999, where the exponent form
    // begins.
    std::vector<double> values{5,           4.999995, 4.9999949, 123456.5, 1234565, 0.0001,
                               0.000099999, 1e-5,     1e15,      -0.5,     -1e-300, 0};
    for (int i = 0; i < 2000; ++i) {
        const double mantissa = std::uniform_real_distribution<double>(-10, 10)(random);
        // Scaling by powers of two from -40 to 60 spreads the values over many magnitudes, so both
        // plain and exponent notation occur.
        values.push_back(std::ldexp(mantissa, std::uniform_int_distribution(-40, 60)(random)));
    }
    for (const double volts : values) {
        char expected[64];
        std::snprintf(expected, sizeof expected, "%.6g", volts);
        const ToleranceView view =
            ToleranceViewOf(Analysed(volts, {volts, volts}, {volts, volts}, {volts, volts}));
        EXPECT_EQ(view.grid[1][2], expected);
    }
}

TEST(ToleranceView, UndefinedFieldsShowTheCalculatorsTextsInEveryNumberCell) {
    ToleranceTexts typed = Design;
    typed.r2 = "";
    const ToleranceView view = ToleranceViewOf(Update(typed));
    EXPECT_EQ(view.grid[0], Header);
    EXPECT_EQ(view.grid[1], (TextRow{"Nejhorší případ", "Undefined V", "Undefined V", "Undefined V",
                                     "Undefined %"}));
    EXPECT_EQ(view.grid[3][0], "Monte Carlo 99,73 %");
    EXPECT_EQ(view.windowShare, std::nullopt);
    EXPECT_EQ(view.message, "");

    typed.windowHigh = "5";
    EXPECT_EQ(ToleranceViewOf(Update(typed)).windowShare, "V toleranci: Undefined %")
        << "a typed window stays in view";
}

// The name becomes part of the test's name, so it must be unique and made of letters and digits.
struct RefusalCase {
    const char* name;
    ToleranceTexts typed;
    std::string message;
};

// The first case has a complete window, to show that a refusal drops the share as well. In the
// last one the nominal input of 1.7e308 is still a double, but 5.9 % more is 1.8003e308, beyond
// the largest one of about 1.7977e308, so only the upper corners overflow.
const RefusalCase RefusalCases[] = {
    {"ResistorNotAboveZero",
     {"12", "0", "0", "10", "1.8", "10", "100", "0", "4", "5"},
     "Odpor R1 musí být větší než 0."},
    {"Overflow",
     {"1e308", "50", "68", "10", "1.8", "10", "100", "0", "", ""},
     "Pro zadané hodnoty nelze dělič spočítat. Přetečení rozsahu čísel."},
    {"OverflowOnlyAtACorner",
     {"1.7e308", "5.9", "1", "0", "1", "0", "0", "0", "", ""},
     "Pro zadané hodnoty nelze dělič spočítat. Přetečení rozsahu čísel."},
};

class Refusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(Refusal, ShowsTheMessageAndNoNumber) {
    const ToleranceView view = ToleranceViewOf(Update(GetParam().typed));
    EXPECT_EQ(view.message, GetParam().message);
    EXPECT_EQ(view.grid[0], Header);
    EXPECT_EQ(view.grid[2], (TextRow{"Statisticky (RSS)", "", "", "", ""}));
    // Absent, not undefined: beside a message no share line is shown, even where a window was
    // typed.
    EXPECT_EQ(view.windowShare, std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(ToleranceView, Refusal, testing::ValuesIn(RefusalCases),
                         CaseName<RefusalCase>);

}  // namespace
