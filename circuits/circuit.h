#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "translation.h"

// The circuits of a resistor pair. R1 is always the upper resistor and R2 the lower one:
// - the loaded divider: R1 from the input to the output, R2 from the output to ground, IOUT
//   drawn from the output;
// - the divider into a load resistor RL from the output to ground (an ADC input, a next stage);
// - the regulator with its reference at FB: R1 from OUT to FB, R2 from FB to ground, the
//   regulator holding FB at VREF, IFB flowing into the FB pin;
// - the regulator with its reference between OUT and ADJ (the three-terminal adjustable type):
//   R1 from OUT to ADJ, R2 from ADJ to ground, IADJ flowing out of the ADJ pin.
// Volts, amperes, ohms.

enum class Circuit { Divider, LoadResistor, Feedback, Adjust };
inline constexpr std::size_t CircuitCount = 4;

// The inputs of a circuit: the voltage (UIN or VREF), the current (IOUT, IFB or IADJ), the two
// resistors and the load resistor. Each circuit uses four of them.
enum class Quantity { Source, Current, R1, R2, Load };
inline constexpr std::size_t QuantityCount = 5;

// A value for each quantity, indexed by Quantity; a circuit ignores the one it does not use.
using CircuitPoint = std::array<double, QuantityCount>;

inline constexpr std::size_t Index(Quantity quantity) { return static_cast<std::size_t>(quantity); }

// The circuit of an item index of the circuit list; the first circuit for any other.
Circuit CircuitOf(int itemIndex);

// Whether `circuit` depends on `quantity`.
bool Uses(Circuit circuit, Quantity quantity);

// The circuit lists' items, in the order of Circuit.
inline constexpr std::array<std::string_view, CircuitCount> CircuitNames{
    QT_TRANSLATE_NOOP("Ohmira", "Zatížený dělič"),
    QT_TRANSLATE_NOOP("Ohmira", "Dělič do zátěže RL"),
    QT_TRANSLATE_NOOP("Ohmira", "Regulátor, VREF na FB"),
    QT_TRANSLATE_NOOP("Ohmira", "Regulátor, VREF mezi OUT a ADJ")};

// The names of the voltage and the current of each circuit, as captions and messages show them;
// the load resistor is "RL".
inline constexpr std::array<std::string_view, CircuitCount> SourceNames{"UIN", "UIN", "VREF",
                                                                        "VREF"};
inline constexpr std::array<std::string_view, CircuitCount> CurrentNames{"IOUT", "", "IFB", "IADJ"};

// The output voltage:
// - divider:       UOUT = R2 x (UIN - IOUT x R1) / (R1 + R2)
// - load resistor: UOUT = UIN x (R2 || RL) / (R1 + R2 || RL)
// - feedback:      UOUT = VREF x (1 + R1 / R2) + IFB x R1
// - adjust:        UOUT = VREF x (1 + R2 / R1) + IADJ x R2
// Each formula is written one way only, so that a nominal value, a corner and a sample come out
// of the same arithmetic. Inline, for the sampling and integration loops.
inline double Uout(Circuit circuit, const CircuitPoint& p) {
    const double source = p[Index(Quantity::Source)];
    const double current = p[Index(Quantity::Current)];
    const double r1 = p[Index(Quantity::R1)];
    const double r2 = p[Index(Quantity::R2)];
    switch (circuit) {
        case Circuit::Divider:
            return r2 * (source - current * r1) / (r1 + r2);
        case Circuit::LoadResistor: {
            const double rl = p[Index(Quantity::Load)];
            const double lower = r2 * rl / (r2 + rl);
            return source * lower / (r1 + lower);
        }
        case Circuit::Feedback:
            return source * (1 + r1 / r2) + current * r1;
        case Circuit::Adjust:
            return source * (1 + r2 / r1) + current * r2;
    }
    return 0;
}

// The voltages across R1 and R2 at a point whose output is `uout`.
double VoltageAcrossR1(Circuit circuit, const CircuitPoint& point, double uout);
double VoltageAcrossR2(Circuit circuit, const CircuitPoint& point, double uout);

// What the pair carries at a point whose output is `uout`: the current through R1 (from the
// input or OUT towards ground) and the power in each resistor. Amperes, watts.
struct PairLoad {
    double i1 = 0;
    double p1 = 0;
    double p2 = 0;
};
PairLoad PairLoadAt(Circuit circuit, const CircuitPoint& point, double uout);
