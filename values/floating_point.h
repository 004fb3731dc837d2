#pragma once

#include <cfenv>
#include <stdexcept>

// The fault guard keeps the optimiser from moving arithmetic across its flag accesses with empty
// inline-assembly statements (here and in floating_point.cpp), written in the GNU dialect.
#if !defined(__GNUC__) && !defined(__clang__)
#error "Ohmira builds with GCC or Clang: the floating-point fault guard needs GNU inline assembly"
#endif

// Floating-point faults are errors, not special values: a division by zero, an invalid
// operation or an overflow becomes an ArithmeticError; underflow and inexact results pass.

class ArithmeticError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Watches for faults from its construction on. The hardware flags are sticky, so a whole
// search can run at full speed and be checked once at its end.
class FloatingPointFaultGuard {
  public:
    FloatingPointFaultGuard();

    // Makes the arithmetic on these inputs start only after construction, so that an optimising
    // compiler cannot begin it before the flags are cleared.
    template <typename... Inputs>
    void Watch(Inputs&... inputs) const {
        (Launder(inputs), ...);
    }

    // Throws ArithmeticError if a fault was raised since construction. The results passed in
    // are made to exist before the flags are read, so that an optimising compiler cannot move
    // the arithmetic that produced them past the check.
    template <typename... Results>
    void Check(const Results&... results) const {
        (Materialize(results), ...);
        ThrowOnFault();
    }

  private:
    template <typename T>
    static void Launder(T& value) {
        asm volatile("" : "+m"(value));
    }
    template <typename T>
    static void Materialize(const T& value) {
        asm volatile("" : : "m"(value) : "memory");
    }
    void ThrowOnFault() const;
};

// Runs `compute` and returns its result, or throws ArithmeticError if it raised a fault.
template <typename Compute>
auto CheckedArithmetic(Compute&& compute) {
    const FloatingPointFaultGuard guard;
    const auto result = compute();
    guard.Check(result);
    return result;
}

// Runs `report`, a progress report that may paint the window in the middle of a computation,
// so that the flags its own arithmetic raises are not taken for faults of the computation.
// The flags from before are raised again rather than put back with fesetexceptflag, which in
// MinGW-w64 also unmasks the exceptions, so that the next fault would end the program.
template <typename Report>
void ReportOutsideFaultWatch(Report&& report) {
    const int raised = std::fetestexcept(FE_ALL_EXCEPT);
    report();
    std::feclearexcept(FE_ALL_EXCEPT);
    std::feraiseexcept(raised);
}
