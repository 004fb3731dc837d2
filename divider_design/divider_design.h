#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "progress.h"
#include "result_list.h"
#include "series.h"

// The design of a loaded two-resistor voltage divider from standard values: R1 from the input
// to the output node, R2 from the output node to ground, the load drawing IOUT from the output.

// One accepted design. Volts, ohms, amperes; errors as fractions of the wanted UOUT.
struct DividerResult {
    double UoutCorrected;  // the output voltage of this pair under the load
    double AbsError;       // |1 - UoutCorrected / UOUT|, the acceptance test and the sort key
    double Deviation;      // (UoutCorrected - UOUT) / UOUT, positive above the wanted voltage
    double R1;
    double R2;
    double I1;  // through R1: (UIN - UoutCorrected) / R1
    double I2;  // through R2: UoutCorrected / R2
};

using DividerList = ResultList<DividerResult>;

inline constexpr std::size_t DividerCapacity = 20000;

// What "Zadané:" fixes besides the voltages, in the order of its items.
enum class DividerMode { NothingGiven, R1Given, R2Given, R1Decade, R2Decade };

// Per series list item (E6 .. E192): the relative error below which a design with neither
// resistor given is accepted.
inline constexpr std::array<double, 6> DividerAcceptLimit{0.1, 0.07, 0.02, 0.01, 0.005, 0.001};

// The limit of `mode` for a series whose DividerAcceptLimit is `seriesLimit`: a given resistor
// leaves one value free and needs 10 x limit + 0.04, a given decade limit + 0.04.
double ModeAcceptLimit(DividerMode mode, double seriesLimit);

// One search: volts, volts, amperes; the given resistor in ohms (R1Given, R2Given) or the
// decade index 0..8 of the fixed resistor (R1Decade, R2Decade).
struct DividerRequest {
    double uin = 0;
    double uout = 0;
    double iout = 0;
    SeriesTable series;
    double seriesLimit = 0;  // DividerAcceptLimit of the series
    DividerMode mode = DividerMode::NothingGiven;
    double givenResistance = 0;
    int decade = 0;
};

// Empties `results`, offers it every pair of the mode that is accepted strictly below the
// mode's limit, in enumeration order (R1 decade, R1 mantissa, R2 decade, R2 mantissa, each
// ascending), and sorts it best first, equal ones in the order tried. When more designs pass
// than fit, the best ones are kept. Reports the stages "Hledání..." (a step per outer decade)
// and "Třídění ..." (a step per pass). Throws ArithmeticError on a floating-point fault of the
// search (UOUT = 0, R1 + R2 = 0, an overflow, ...); `results` then holds no usable designs.
// Throws std::out_of_range for a decade outside 0..8.
void DesignDivider(const DividerRequest& request, DividerList& results, Progress& progress);

// The exact value in ohms of the resistor that R1Given (ExactR2) and R2Given (ScanExactR1)
// leave free; nothing where that faults or the scan finds none, and nothing in the other modes.
std::optional<double> ExactResistanceOf(const DividerRequest& request);

// The R2 in ohms that gives UOUT from UIN with the given R1 (ohms) when the load current IOUT
// (amperes) is taken to drop its voltage across R1 alone. Zero or negative where no positive R2
// reaches UOUT. Throws ArithmeticError on a division by zero or an overflow.
double ExactR2(double uin, double uout, double iout, double r1);

// The R1 in ohms for the given R2 in the same model as ExactR2, found by a stepped scan from
// 0.001 ohm up to below 1e8 ohm in steps of 0.5 % + 0.001 ohm: the first step whose output lies
// strictly between 0.899 and 1.001 times UOUT. Nothing when no step does. Throws ArithmeticError
// on a floating-point fault.
std::optional<double> ScanExactR1(double uin, double uout, double iout, double r2);
