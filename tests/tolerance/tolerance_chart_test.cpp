/*
 * Checks how an analysis becomes a chart: the histogram turns into a stepped outline with its axes
 * and marker values, and an outcome without a result gives an empty outline. A table of ranges
 * then tests RoundAxis on its own, for round ends, tick count and label format.
 */
#include "tolerance_chart.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>

#include "case_name.h"

namespace {

// The first and last bins get counts of their own so that a shifted or reversed outline shows; the
// middle bin, at 100, is the fullest.
ToleranceAnalysis WithBins(std::uint32_t first, std::uint32_t last) {
    ToleranceAnalysis analysis;
    analysis.nominal = 5;
    analysis.worstCase = {4, 6};
    analysis.histogram.low = 3.5;
    analysis.histogram.high = 6.5;
    analysis.histogram.counts.front() = first;
    analysis.histogram.counts.back() = last;
    analysis.histogram.counts[HistogramBins / 2] = 100;
    return analysis;
}

TEST(ToleranceChart, OutlinesEveryBinAsAStepFromBaselineToBaseline) {
    const ToleranceChart chart = ToleranceChartOf(WithBins(7, 3));
    const std::vector<ChartPoint>& outline = chart.outline;
    // Two points for each bin, its left and right edge at the same height, plus one baseline point
    // at either end. Bin 0 is therefore at indexes 1 and 2.
    ASSERT_EQ(outline.size(), 2 * HistogramBins + 2);
    EXPECT_EQ(outline.front().volts, 3.5);
    EXPECT_EQ(outline.front().samples, 0);
    EXPECT_EQ(outline.back().volts, 6.5);
    EXPECT_EQ(outline.back().samples, 0);
    for (std::size_t bin = 0; bin < HistogramBins; ++bin) {
        const ChartPoint& rise = outline[1 + 2 * bin];
        const ChartPoint& run = outline[2 + 2 * bin];
        EXPECT_DOUBLE_EQ(rise.volts, 3.5 + 0.06 * bin) << "bin " << bin;
        EXPECT_DOUBLE_EQ(run.volts, 3.5 + 0.06 * (bin + 1)) << "bin " << bin;
        EXPECT_EQ(rise.samples, run.samples) << "bin " << bin;
    }
    EXPECT_EQ(outline[1].samples, 7);
    EXPECT_EQ(outline[2 * HistogramBins].samples, 3);
    EXPECT_EQ(outline[2 * HistogramBins].volts, 6.5) << "the last edge is the span's end";
    EXPECT_EQ(chart.volts.low, 3);
    EXPECT_EQ(chart.volts.high, 7);
    EXPECT_EQ(chart.samples.low, 0);
    EXPECT_GT(chart.samples.high, 100) << "room above the fullest bin";
    EXPECT_EQ(chart.nominal, 5);
    EXPECT_EQ(chart.worstLow, 4);
    EXPECT_EQ(chart.worstHigh, 6);
}

TEST(ToleranceChart, IsEmptyWithoutAnAnalysis) {
    EXPECT_TRUE(ToleranceChartOf(SilentEnd{}).outline.empty());
    EXPECT_TRUE(ToleranceChartOf(Message{"Odpor R1 musí být větší než 0."}).outline.empty());
}

struct AxisCase {
    const char* name;
    double low, high;
    ChartAxis axis;
};

// Ticks count both ends: 4.251 to 5.773 widens to 4 to 6 with 5 ticks, a step of 0.5, so the
// labels need one decimal.
const AxisCase AxisCases[] = {
    {"VoltsOfADesign", 4.251, 5.773, {4, 6, 5, "%.1f"}},
    {"StepOfTwo", 0, 6, {0, 6, 4, "%.0f"}},
    {"StepOfFive", 0, 17, {0, 20, 5, "%.0f"}},
    {"StepOfTen", 0, 21, {0, 30, 4, "%.0f"}},
    {"Samples", 0, 6151.95, {0, 8000, 5, "%.0f"}},
    {"NegativeMillivoltsUpToAnUnsignedZero", -0.0123, -0.0031, {-0.015, 0, 4, "%.3f"}},
    {"AcrossZero", -0.546, 1.829, {-1, 2, 4, "%.0f"}},
    {"NarrowAtALargeValue", 1e6 - 0.3, 1e6 + 0.4, {1e6 - 0.4, 1e6 + 0.4, 5, "%.1f"}},
    {"LargeValues", 2e9, 3e9, {2e9, 3e9, 3, "%.6g"}},
    {"TinyValues", 1e-12, 5e-12, {1e-12, 5e-12, 5, "%.12f"}},
};

class Axis : public testing::TestWithParam<AxisCase> {};

TEST_P(Axis, IsWidenedToRoundTicksOrLeftAsItIs) {
    const AxisCase& c = GetParam();
    const ChartAxis axis = RoundAxis(c.low, c.high);
    EXPECT_DOUBLE_EQ(axis.low, c.axis.low);
    EXPECT_DOUBLE_EQ(axis.high, c.axis.high);
    // Rounding -0.0031 up to 0 can leave a negative zero, which EXPECT_DOUBLE_EQ takes as equal to
    // 0, so the sign needs its own check.
    EXPECT_FALSE(std::signbit(axis.high)) << "no label shows -0";
    EXPECT_EQ(axis.ticks, c.axis.ticks);
    EXPECT_EQ(axis.labelFormat, c.axis.labelFormat);
    EXPECT_LE(axis.low, c.low);
    EXPECT_GE(axis.high, c.high);
}

TEST(ToleranceChart, AnAxisNarrowerThanRoundFiguresAtItsValuesStillHoldsItsRange) {
    // Doubles near 1e17 lie 16 apart, so these widths span only a few representable values and a
    // round step may not be representable.
    for (const double width : {16.0, 32.0, 48.0, 100.0}) {
        const ChartAxis axis = RoundAxis(1e17, 1e17 + width);
        EXPECT_LE(axis.low, 1e17);
        EXPECT_GE(axis.high, 1e17 + width);
        EXPECT_GE(axis.ticks, 3);
        EXPECT_LE(axis.ticks, 7);
        EXPECT_EQ(axis.labelFormat, "%.6g");
    }
}

INSTANTIATE_TEST_SUITE_P(ToleranceChart, Axis, testing::ValuesIn(AxisCases), CaseName<AxisCase>);

}  // namespace
