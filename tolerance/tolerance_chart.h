#pragma once

#include <string>
#include <vector>

#include "outcome.h"
#include "tolerance_update.h"

// What the tolerance tab's histogram chart draws, in volts and sample counts.

struct ChartPoint {
    double volts = 0;
    double samples = 0;
};

// An axis from `low` to `high` with `ticks` evenly spaced ticks, both ends included, labelled
// with the printf format `labelFormat` (a full stop on every system).
struct ChartAxis {
    double low = 0;
    double high = 1;
    int ticks = 5;
    std::string labelFormat = "%.6g";
};

// The axis over low .. high (low < high) widened to round figures: ticks 1, 2 or 5 times a
// power of ten apart, three to seven of them, labelled with the decimals that the step needs
// ("%.3f" for a step of 0.005). Where round figures would not be apart in a double or are not
// finite, the axis is low .. high itself with five ticks; ticks from ten million up, or on such
// an axis, are labelled "%.6g".
ChartAxis RoundAxis(double low, double high);

struct ToleranceChart {
    // The outline of the bins as a step line from the baseline at the first bin's lower edge to
    // the baseline at the last bin's upper edge; empty when there is nothing to draw.
    std::vector<ChartPoint> outline;
    ChartAxis volts;
    ChartAxis samples;  // from 0 to above the fullest bin
    // The marker lines, from 0 to the top of the samples axis: the nominal value and the
    // worst-case limits, volts.
    double nominal = 0;
    double worstLow = 0;
    double worstHigh = 0;
};

// The chart of an update's outcome; an empty chart after a silent end or a message.
ToleranceChart ToleranceChartOf(const Outcome<ToleranceAnalysis>& outcome);
