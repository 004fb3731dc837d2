/*
 * The guard clears the three watched flags when constructed and turns whichever are set at the
 * check into one exception.
 */
#include "floating_point.h"

#include <cfenv>

#include "translation.h"

namespace {
constexpr int Faults = FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW;
}

FloatingPointFaultGuard::FloatingPointFaultGuard() {
    std::feclearexcept(Faults);
    asm volatile("" : : : "memory");
}

void FloatingPointFaultGuard::ThrowOnFault() const {
    const int raised = std::fetestexcept(Faults);
    if (raised == 0) return;
    std::feclearexcept(Faults);
    // With several flags set, division by zero is reported before overflow, and overflow before an
    // invalid operation.
    if (raised & FE_DIVBYZERO) throw ArithmeticError(QT_TRANSLATE_NOOP("Ohmira", "Dělení nulou"));
    if (raised & FE_OVERFLOW)
        throw ArithmeticError(QT_TRANSLATE_NOOP("Ohmira", "Přetečení rozsahu čísel"));
    throw ArithmeticError(QT_TRANSLATE_NOOP("Ohmira", "Neplatná početní operace"));
}
