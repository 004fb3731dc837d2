#pragma once

// The loaded two-resistor divider: R1 from the input terminal to the output node, R2 from the
// output node to the common line, Iin into R1, Iout out of the output node into the load, so
// Iin = Uout / R2 + Iout and Uin = Uout + R1 * Iin. Volts, ohms and amperes throughout.
//
// Each operation evaluates its formulas in one fixed grouping and order, so that every result
// is the same double on every build. A division by zero, an invalid operation or an overflow
// throws ArithmeticError (values/floating_point.h); an infinity or a not-a-number is never
// returned.

struct DividerCalcResult {
    double Voltage = 0;           // volts: Uout from an input voltage, Uin from an output voltage
    double Current = 0;           // amperes: the current that was not given; 0 when undefined
    bool CurrentDefined = false;  // false only when a given input current is zero
};

// Uout and Iin from Uin, R1, R2 and the load current Iout.
DividerCalcResult UinToUoutByIout(double uin, double r1, double r2, double iout);

// Uout and Iout from Uin, R1, R2 and the input current Iin. A zero Iin means that no current is
// given: Uout is that of the unloaded divider and Iout is undefined.
DividerCalcResult UinToUoutByIin(double uin, double r1, double r2, double iin);

// Uin and Iin from Uout, R1, R2 and the load current Iout.
DividerCalcResult UoutToUinByIout(double uout, double r1, double r2, double iout);

// Uin and Iout from Uout, R1, R2 and the input current Iin; a zero Iin as in UinToUoutByIin.
DividerCalcResult UoutToUinByIin(double uout, double r1, double r2, double iin);
