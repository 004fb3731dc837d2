#pragma once

#include <stdexcept>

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
