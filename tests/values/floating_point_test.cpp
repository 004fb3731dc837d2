/*
 * Checks that a floating-point fault in a watched calculation becomes an ArithmeticError.
 * CheckedArithmetic watches a single expression, while a FloatingPointFaultGuard watches from its
 * construction until Check. The processor's sticky status flags carry the fault between the two.
 */
#include "floating_point.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>

namespace {

// Opaque to the optimiser, so that no fault is folded away at compile time.
double Opaque(double value) {
    // The empty assembly claims to read and write `value` in memory, so the compiler must leave
    // the arithmetic to run time.
    asm volatile("" : "+m"(value));
    return value;
}

TEST(FloatingPointFaultGuard, TurnsEveryFaultIntoAnArithmeticError) {
    EXPECT_THROW(CheckedArithmetic([] { return Opaque(1.0) / Opaque(0.0); }), ArithmeticError);
    EXPECT_THROW(CheckedArithmetic([] { return Opaque(0.0) / Opaque(0.0); }), ArithmeticError);
    EXPECT_THROW(CheckedArithmetic([] { return Opaque(1e300) * Opaque(1e300); }), ArithmeticError);
    EXPECT_THROW(CheckedArithmetic([] { return std::sqrt(Opaque(-1.0)); }), ArithmeticError);
}

TEST(FloatingPointFaultGuard, LetsUnderflowAndInexactResultsPass) {
    EXPECT_EQ(CheckedArithmetic([] { return Opaque(1e-300) * Opaque(1e-300); }), 0.0);
    EXPECT_NEAR(CheckedArithmetic([] { return Opaque(1.0) / Opaque(3.0); }), 1.0 / 3, 1e-16);
}

TEST(FloatingPointFaultGuard, ForgetsFaultsFromBeforeItsConstruction) {
    volatile double zero = 0.0;
    volatile double before = 1.0 / zero;
    (void)before;
    // The old fault is still flagged here, so the next line passes only if it is disregarded.
    EXPECT_NE(std::fetestexcept(FE_DIVBYZERO), 0);
    EXPECT_EQ(CheckedArithmetic([] { return Opaque(2.0) * Opaque(3.0); }), 6.0);
}

TEST(FloatingPointFaultGuard, ChecksAWholeLoopOnceAtItsEnd) {
    const FloatingPointFaultGuard guard;
    double sum = 0;
    // Only the last pass, with i at 0, faults.
    for (int i = 10; i >= 0; --i) sum += Opaque(1.0) / Opaque(i);
    EXPECT_THROW(guard.Check(sum), ArithmeticError);
}

TEST(FloatingPointFaultGuard, IgnoresFaultsOfAProgressReportInTheMiddle) {
    const FloatingPointFaultGuard guard;
    double result = 0;
    // The infinite result passes Check: the flags decide, not the value.
    ReportOutsideFaultWatch([&] { result = Opaque(1.0) / Opaque(0.0); });
    EXPECT_NO_THROW(guard.Check(result));
}

TEST(FloatingPointFaultGuard, NamesTheFaultInCzech) {
    try {
        CheckedArithmetic([] { return Opaque(1.0) / Opaque(0.0); });
        FAIL();
    } catch (const ArithmeticError& error) {
        EXPECT_STREQ(error.what(), "Dělení nulou");
    }
}

}  // namespace
