#include "tolerance_chart.h"

#include <algorithm>
#include <cmath>

namespace {

// Ticks from here up are labelled with an exponent rather than with all their digits.
constexpr double LargestFixedLabel = 1e7;

// Room above the fullest bin, as a fraction of it, so that its top is not drawn on the frame.
constexpr double Headroom = 0.05;

std::vector<ChartPoint> Outline(const Histogram& histogram) {
    const double binWidth = (histogram.high - histogram.low) / HistogramBins;
    std::vector<ChartPoint> outline{{histogram.low, 0}};
    for (std::size_t bin = 0; bin < HistogramBins; ++bin) {
        const double samples = histogram.counts[bin];
        const double upperEdge =
            bin + 1 == HistogramBins ? histogram.high : histogram.low + (bin + 1) * binWidth;
        outline.push_back({outline.back().volts, samples});
        outline.push_back({upperEdge, samples});
    }
    outline.push_back({histogram.high, 0});
    return outline;
}

// The double nearest to 10 to the power `exponent`, a whole number. Some C libraries' pow
// (MinGW-w64's) misses it for negative exponents; one division by a power that a double holds
// exactly (up to 10^22) does not.
double PowerOfTen(double exponent) {
    if (exponent < 0 && exponent >= -22) return 1 / std::pow(10.0, -exponent);
    return std::pow(10.0, exponent);
}

// The round step of at least a quarter of `width`: 1, 2 or 5 times a power of ten.
double RoundStep(double width) {
    const double least = width / 4;
    const double power = PowerOfTen(std::floor(std::log10(least)));
    for (const double factor : {1.0, 2.0, 5.0}) {
        if (least <= factor * power) return factor * power;
    }
    return 10 * power;
}

}  // namespace

ChartAxis RoundAxis(double low, double high) {
    const double step = RoundStep(high - low);
    // Adding 0 turns a negative zero into the zero that a label shows without a sign.
    const double roundLow = std::floor(low / step) * step + 0.0;
    const double roundHigh = std::ceil(high / step) * step + 0.0;
    const double steps = std::round((roundHigh - roundLow) / step);
    // Rounding can leave a round figure inside the range, or several on one double.
    const bool apart = std::isfinite(steps) && roundLow <= low && roundHigh >= high &&
                       roundLow + step > roundLow && roundHigh - step < roundHigh && steps >= 2 &&
                       steps <= 6;
    if (!apart) return {low, high, 5};
    const bool large = std::max(std::fabs(roundLow), std::fabs(roundHigh)) >= LargestFixedLabel;
    const int decimals = std::max(0, static_cast<int>(std::ceil(-std::log10(step) - 1e-9)));
    return {roundLow, roundHigh, static_cast<int>(steps) + 1,
            large ? "%.6g" : "%." + std::to_string(decimals) + "f"};
}

ToleranceChart ToleranceChartOf(const Outcome<ToleranceAnalysis>& outcome) {
    const auto* analysis = ResultOf(outcome);
    if (analysis == nullptr) return {};
    const Histogram& histogram = analysis->histogram;
    const double fullest = *std::max_element(histogram.counts.begin(), histogram.counts.end());
    return {Outline(histogram),
            RoundAxis(histogram.low, histogram.high),
            RoundAxis(0, std::max(1.0, fullest * (1 + Headroom))),
            analysis->nominal,
            analysis->worstCase.low,
            analysis->worstCase.high};
}
