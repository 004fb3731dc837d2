#include "circuit.h"

Circuit CircuitOf(int itemIndex) {
    if (itemIndex < 0 || itemIndex >= static_cast<int>(CircuitCount)) return Circuit::Divider;
    return static_cast<Circuit>(itemIndex);
}

bool Uses(Circuit circuit, Quantity quantity) {
    switch (quantity) {
        case Quantity::Current:
            return circuit != Circuit::LoadResistor;
        case Quantity::Load:
            return circuit == Circuit::LoadResistor;
        default:
            return true;
    }
}

double VoltageAcrossR1(Circuit circuit, const CircuitPoint& point, double uout) {
    const double source = point[Index(Quantity::Source)];
    switch (circuit) {
        case Circuit::Divider:
        case Circuit::LoadResistor:
            return source - uout;
        case Circuit::Feedback:
            return uout - source;
        case Circuit::Adjust:
            return source;
    }
    return 0;
}

double VoltageAcrossR2(Circuit circuit, const CircuitPoint& point, double uout) {
    switch (circuit) {
        case Circuit::Divider:
        case Circuit::LoadResistor:
            return uout;
        case Circuit::Feedback:
            return point[Index(Quantity::Source)];
        case Circuit::Adjust:
            return uout - point[Index(Quantity::Source)];
    }
    return 0;
}

PairLoad PairLoadAt(Circuit circuit, const CircuitPoint& point, double uout) {
    const double r1 = point[Index(Quantity::R1)];
    const double r2 = point[Index(Quantity::R2)];
    const double v1 = VoltageAcrossR1(circuit, point, uout);
    const double v2 = VoltageAcrossR2(circuit, point, uout);
    return {v1 / r1, v1 * v1 / r1, v2 * v2 / r2};
}
