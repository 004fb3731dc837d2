#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>

#include "circuit.h"

// A circuit under real parts: each input with a nominal value and a symmetric tolerance, the
// output's nominal value, its exact worst case and its statistical band. Volts, ohms, amperes;
// tolerances as fractions (0.05 for 5 %).

// One input: its nominal value and its tolerance as a fraction of the nominal's magnitude.
struct Toleranced {
    double nominal = 0;
    double tolerance = 0;

    // How far the input may lie from its nominal value, in its own unit.
    double Spread() const { return std::fabs(nominal) * tolerance; }
    // The value at `u` in -1 .. 1 of the spread: -1 and 1 are the ends of the tolerance.
    double At(double u) const { return nominal + u * Spread(); }
};

// The inputs by Quantity; resistors above 0 over their whole tolerance (tolerance below 1).
struct CircuitTolerances {
    Circuit circuit = Circuit::Divider;
    std::array<Toleranced, QuantityCount> inputs{};

    Toleranced& operator[](Quantity quantity) { return inputs[Index(quantity)]; }
    const Toleranced& operator[](Quantity quantity) const { return inputs[Index(quantity)]; }
    // Every input at its nominal value.
    CircuitPoint Nominal() const;
    // Whether `quantity` moves the output: the circuit uses it and it has a spread.
    bool Varies(Quantity quantity) const;
};

// Whether `percent` is a tolerance that `quantity` may have: a current's reaches up to 100 %
// (50 nA +- 100 % is 0 to 100 nA); every other lies from 0 up to but not including 100 %.
bool ToleranceAllowed(Quantity quantity, double percent);

// The message refusing a tolerance of `quantity`, named `input` as the window shows it ("UIN",
// "IFB", "RL"), in the program's language.
std::string ToleranceRefusal(Quantity quantity, std::string_view input);

// In the divider, UIN - IOUT x R1 within this fraction of the larger of UIN and IOUT x R1 is zero.
inline constexpr double CancellationTolerance = 1e-12;

// The output with every input at its nominal value. In the divider it is 0 where UIN and IOUT x
// R1 cancel within CancellationTolerance, since typed values carry rounding residues (100 uA
// reads as 9.999999999999999e-05 A) that would leave a few 1e-16 V of no meaning in their place.
double NominalUout(const CircuitTolerances& circuit);

// A band of output voltages, low <= high.
struct UoutRange {
    double low = 0;
    double high = 0;
};

// The exact minimum and maximum of UOUT over the whole tolerance box. The output is monotonic in
// each input while the others stay (each formula is a ratio of expressions linear in that input,
// without a pole over the box), so its extremes over the box lie at the box's corners; every
// corner is evaluated, which needs no care where a derivative changes sign elsewhere in the box.
UoutRange WorstCaseUout(const CircuitTolerances& circuit);

// The output along one input from one end of its tolerance to the other, every other input
// fixed: u from -1 to 1 of the input's spread. Every formula is linear-fractional in each input,
// (alpha u + beta) / (gamma u + 1), so three values fix it.
struct OutputLine {
    double low = 0;   // the output at u = -1
    double high = 0;  // at u = 1
    double alpha = 0, beta = 0, gamma = 0;

    // The line through the outputs at u = -1, 0 and 1.
    static OutputLine Through(double low, double middle, double high);
    // The derivative by u at u = 0.
    double SlopeAtMiddle() const { return alpha - beta * gamma; }
    // The u at which the output is `uout`; `uout` must lie strictly between low and high.
    double Solve(double uout) const { return (uout - beta) / (alpha - uout * gamma); }
};

inline OutputLine OutputLine::Through(double low, double middle, double high) {
    OutputLine line{low, high, 0, middle, 0};
    if (high != low) line.gamma = (2 * middle - high - low) / (high - low);
    line.alpha = high * (1 + line.gamma) - middle;
    return line;
}

// The line of `quantity` through `point`, the other inputs as `point` has them. Inline, for the
// integration loops.
inline OutputLine OutputLineOf(const CircuitTolerances& circuit, Quantity quantity,
                               CircuitPoint point) {
    const Toleranced& input = circuit[quantity];
    const auto at = [&](double u) {
        point[Index(quantity)] = input.At(u);
        return Uout(circuit.circuit, point);
    };
    const double low = at(-1), high = at(1);
    // The output is linear in the voltage and the current: two values fix it.
    if (quantity == Quantity::Source || quantity == Quantity::Current)
        return OutputLine::Through(low, (low + high) / 2, high);
    return OutputLine::Through(low, at(0), high);
}

// Each input's worst-case contribution to first order: the derivative of UOUT by it at the
// nominal point times its spread; 0 for an input that does not vary.
std::array<double, QuantityCount> UoutContributions(const CircuitTolerances& circuit);

// The nominal output +- the root-sum-square of the contributions. With normal inputs whose
// tolerance is three standard deviations, this is the output's +-3 sigma band to first order.
UoutRange StatisticalUout(const CircuitTolerances& circuit);

// None of these functions checks for floating-point faults; their callers do
// (values/floating_point.h).

// One design of a circuit as a tab hands it to another: its inputs with their tolerances (R1
// and R2 the pair's), the distribution and the window for UOUT, volts.
struct CircuitDesign {
    CircuitTolerances circuit;
    int distribution = 0;  // an item index of DistributionNames
    double low = 0;
    double high = 0;
};
