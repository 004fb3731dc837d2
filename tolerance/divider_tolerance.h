#pragma once

#include <array>

// The loaded divider of the design tab under real parts: R1 from the input to the output, R2
// from the output to ground, the load drawing IOUT from the output, each input with a nominal
// value and a symmetric tolerance. Volts, ohms, amperes; tolerances as fractions (0.05 for 5 %).

// UOUT = R2 x (UIN - IOUT x R1) / (R1 + R2), always in this grouping, so that the nominal value
// and every sample come out of one and the same formula. Inline, for the sampling loop.
inline double LoadedDividerUout(double uin, double r1, double r2, double iout) {
    return r2 * (uin - iout * r1) / (r1 + r2);
}

// One input: its nominal value and its tolerance as a fraction of the nominal's magnitude.
struct Toleranced {
    double nominal = 0;
    double tolerance = 0;

    // How far the input may lie from its nominal value, in its own unit.
    double Spread() const;
};

struct DividerTolerances {
    Toleranced uin;   // volts, either sign
    Toleranced r1;    // ohms, above 0 over the whole tolerance (tolerance below 1)
    Toleranced r2;    // ohms, likewise
    Toleranced iout;  // amperes, either sign
};

// UIN - IOUT x R1 within this fraction of the larger of UIN and IOUT x R1 is zero.
inline constexpr double CancellationTolerance = 1e-12;

// The output with every input at its nominal value; 0 where UIN and IOUT x R1 cancel within
// CancellationTolerance, since typed values carry rounding residues (100 uA reads as
// 9.999999999999999e-05 A) that would leave a few 1e-16 V of no meaning in their place.
double NominalUout(const DividerTolerances& divider);

// A band of output voltages, low <= high.
struct UoutRange {
    double low = 0;
    double high = 0;
};

// The exact minimum and maximum of UOUT over the whole tolerance box.
UoutRange WorstCaseUout(const DividerTolerances& divider);

// The partial derivatives of UOUT by UIN, R1, R2 and IOUT at the given point, in that order.
std::array<double, 4> UoutSensitivities(double uin, double r1, double r2, double iout);

// The nominal output +- the root-sum-square of each input's worst-case contribution, the
// derivative at the nominal point times the input's spread. With normal inputs whose tolerance
// is three standard deviations, this is the output's +-3 sigma band to first order.
UoutRange StatisticalUout(const DividerTolerances& divider);

// Neither function checks for floating-point faults; their callers do (values/floating_point.h).
