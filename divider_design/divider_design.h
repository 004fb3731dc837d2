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
    // Amperes: where set, only designs whose |I1| is at most this take part in the search.
    std::optional<double> maxI1;
};

// The output voltage of the pair (R1, R2) with the load current IOUT drawn from the output node,
// in the one grouping every design is rated with: UIN - (UIN + R2 x IOUT) x R1 / (R1 + R2).
inline double UoutCorrectedOf(double uin, double iout, double r1, double r2) {
    return uin - (uin + r2 * iout) * r1 / (r1 + r2);
}

// Empties `results`, offers it every pair of the mode that is accepted strictly below the
// mode's limit (and within the request's current limit), in enumeration order (R1 decade, R1
// mantissa, R2 decade, R2 mantissa, each ascending), and sorts it best first, equal ones in the
// order tried. When more designs pass than fit, the best ones are kept. Reports the stages
// "Hledání..." (a step per outer decade) and "Třídění ..." (a step per pass). Throws
// ArithmeticError on a floating-point fault of the search (UOUT = 0, R1 + R2 = 0, an overflow,
// ...); `results` then holds no usable designs. Throws std::out_of_range for a decade outside 0..8.
void DesignDivider(const DividerRequest& request, DividerList& results, Progress& progress);

// Why a search of `request` found no design. UOUT not below UIN, with UIN above 0 and no current
// fed into the output (IOUT >= 0): a divider of two resistors gives less than its input. A
// current limit not above IOUT, for a positive UOUT: I1 = IOUT + I2 is always above IOUT.
// Otherwise no pair of the series comes within the mode's limit (and the current limit).
enum class NoDesignReason { UoutNotBelowUin, CurrentLimitNotAboveIout, NoPairAccepted };
NoDesignReason WhyNoDesign(const DividerRequest& request);

// The exact value in ohms of the resistor that R1Given (ExactR2) and R2Given (ExactR1) leave
// free; nothing where that faults or ExactR1 gives none, and nothing in the other modes.
std::optional<double> ExactResistanceOf(const DividerRequest& request);

// The exact values solve UoutCorrectedOf(UIN, IOUT, R1, R2) = UOUT for the free resistor, so
// that the exact value, the designs and the divider calculators all describe one circuit.

// The R2 in ohms that gives UOUT from UIN under the load IOUT (amperes) with the given R1
// (ohms): UOUT x R1 / (UIN - UOUT - IOUT x R1). Zero or negative where no positive R2 reaches
// UOUT. Throws ArithmeticError on a division by zero or an overflow.
double ExactR2(double uin, double uout, double iout, double r1);

// The R1 in ohms that gives UOUT from UIN under the load IOUT with the given R2:
// (UIN - UOUT) x R2 / (UOUT + IOUT x R2). Nothing when that is not above 0 or not below 1e8 ohm,
// the range the window has always looked for it in. Throws ArithmeticError on a division by
// zero or an overflow.
std::optional<double> ExactR1(double uin, double uout, double iout, double r2);
