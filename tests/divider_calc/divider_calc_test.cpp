#include "divider_calc.h"

#include <gtest/gtest.h>

#include "floating_point.h"

namespace {

using Operation = DividerCalcResult (*)(double, double, double, double);

struct Arguments {
    double voltage;
    double r1;
    double r2;
    double current;
};

// Input currents as the unit lists make them: the typed number times 1e-9 * 1000 per step.
const double Micro = 1e-9 * 1000;
const double Milli = Micro * 1000;

struct ResultCase {
    const char* name;
    Operation operation;
    Arguments arguments;
    double voltage;
    double current;
    bool currentDefined;
};

TEST(DividerCalcOperations, ComputeTheLoadedDivider) {
    const ResultCase cases[] = {
        {"1: unloaded", UinToUoutByIout, {10, 10e3, 10e3, 0}, 5, 0.5e-3, true},
        {"1: load 100 uA", UinToUoutByIout, {10, 10e3, 10e3, 100 * Micro}, 4.5, 0.55e-3, true},
        {"1: a load beyond the divider gives a negative Uout",
         UinToUoutByIout,
         {10, 10e3, 10e3, 2 * Milli},
         -5,
         1.5e-3,
         true},
        {"1: R1 = 0 passes Uin", UinToUoutByIout, {10, 0, 10e3, 100 * Micro}, 10, 1.1e-3, true},
        {"1: 4.7 k over 2.2 k",
         UinToUoutByIout,
         {12, 4.7e3, 2.2e3, 0},
         3.8260869565217384,
         3.8260869565217384 / 2.2e3,
         true},
        {"2: Iin given", UinToUoutByIin, {10, 10e3, 10e3, 550 * Micro}, 4.5, 0.1e-3, true},
        {"2: Iin smaller than Uout / R2 gives a negative Iout",
         UinToUoutByIin,
         {10, 10e3, 10e3, 100 * Micro},
         9,
         -0.8e-3,
         true},
        {"2: zero Iin is the unloaded divider", UinToUoutByIin, {10, 10e3, 10e3, 0}, 5, 0, false},
        {"2: zero Iin and R2 = 0 is no fault", UinToUoutByIin, {10, 10e3, 0, 0}, 0, 0, false},
        {"2: negative zero Iin counts as zero",
         UinToUoutByIin,
         {10, 10e3, 10e3, -0.0},
         5,
         0,
         false},
        {"3: load 100 uA", UoutToUinByIout, {4.5, 10e3, 10e3, 100 * Micro}, 10, 0.55e-3, true},
        {"3: unloaded", UoutToUinByIout, {5, 10e3, 10e3, 0}, 10, 0.5e-3, true},
        {"4: Iin given", UoutToUinByIin, {4.5, 10e3, 10e3, 550 * Micro}, 10, 0.1e-3, true},
        {"4: zero Iin is the unloaded divider", UoutToUinByIin, {5, 10e3, 10e3, 0}, 10, 0, false},
    };
    for (const auto& c : cases) {
        const auto [voltage, r1, r2, current] = c.arguments;
        const DividerCalcResult result = c.operation(voltage, r1, r2, current);
        EXPECT_NEAR(result.Voltage, c.voltage, 1e-12) << c.name;
        EXPECT_EQ(result.CurrentDefined, c.currentDefined) << c.name;
        if (c.currentDefined) {
            EXPECT_NEAR(result.Current, c.current, 1e-15) << c.name;
        }
    }
}

// Each row's arguments make the written grouping give a different double than an algebraically
// equal one (another order of the division, or the loaded-divider form R2 (Uin - R1 Iout) / (R1 +
// R2)); the expected values were worked out separately in IEEE double arithmetic.
TEST(DividerCalcOperations, EvaluateTheFormulasInTheirGroupingAndOrder) {
    struct ExactCase {
        const char* name;
        Operation operation;
        Arguments arguments;
        double voltage;
        double current;
    };
    const ExactCase cases[] = {
        {"1",
         UinToUoutByIout,
         {1.1, 1000, 1500, 0.0015000000000000002},
         -0.24,
         0.0013400000000000003},
        {"2, Iin given",
         UinToUoutByIin,
         {1.1, 1000, 1000, 0.0005500000000000001},
         0.5499999999999999,
         2.168404344971009e-19},
        {"2, unloaded", UinToUoutByIin, {1.1, 1000, 1500, 0}, 0.6600000000000001, 0},
        {"3",
         UoutToUinByIout,
         {1.1, 1000, 2200, 0.00010000000000000002},
         1.7000000000000004,
         0.0006000000000000001},
        {"4, Iin given", UoutToUinByIin, {1.1, 1000, 1000, 3.3e-05}, 1.133, -0.001067},
        {"4, unloaded", UoutToUinByIin, {1.1, 1000, 2200, 0}, 1.6000000000000003, 0},
    };
    for (const auto& c : cases) {
        const auto [voltage, r1, r2, current] = c.arguments;
        const DividerCalcResult result = c.operation(voltage, r1, r2, current);
        EXPECT_EQ(result.Voltage, c.voltage) << c.name;
        if (result.CurrentDefined) {
            EXPECT_EQ(result.Current, c.current) << c.name;
        }
    }
}

TEST(DividerCalcOperations, RaiseAnArithmeticErrorInsteadOfInfinityOrNaN) {
    struct FaultCase {
        const char* name;
        Operation operation;
        Arguments arguments;
    };
    const FaultCase cases[] = {
        {"1: R2 = 0", UinToUoutByIout, {10, 10e3, 0, 0}},
        {"1: R1 + R2 = 0", UinToUoutByIout, {10, 1e3, -1e3, 0}},
        {"2: Iin given and R2 = 0", UinToUoutByIin, {10, 10e3, 0, 100 * Micro}},
        {"2: Iin given, R2 = 0 and Uout = 0 (0 / 0)", UinToUoutByIin, {1, 10e3, 0, 0.0001}},
        {"2: zero Iin and R1 + R2 = 0", UinToUoutByIin, {10, 0, 0, 0}},
        {"3: R2 = 0", UoutToUinByIout, {5, 10e3, 0, 0}},
        {"3: overflow", UoutToUinByIout, {1e300, 1e300, 1, 0}},
        {"4: Iin given and R2 = 0", UoutToUinByIin, {5, 10e3, 0, 100 * Micro}},
        {"4: zero Iin and R2 = 0", UoutToUinByIin, {5, 10e3, 0, 0}},
    };
    for (const auto& c : cases) {
        const auto [voltage, r1, r2, current] = c.arguments;
        EXPECT_THROW(c.operation(voltage, r1, r2, current), ArithmeticError) << c.name;
    }
}

TEST(DividerCalcOperations, LeaveNoFaultBehindForTheNextCalculation) {
    EXPECT_THROW(UinToUoutByIout(10, 10e3, 0, 0), ArithmeticError);
    EXPECT_EQ(UinToUoutByIout(10, 10e3, 10e3, 0).Voltage, 5);
}

TEST(UnitMultiplier, MultipliesTheBaseByAThousandPerStep) {
    EXPECT_EQ(UnitMultiplier(ResistanceUnitBase, 0), 1);
    EXPECT_EQ(UnitMultiplier(ResistanceUnitBase, 1), 1000);
    EXPECT_EQ(UnitMultiplier(ResistanceUnitBase, 2), 1e6);
    EXPECT_EQ(UnitMultiplier(CurrentUnitBase, 0), 1e-9);
    // Repeated multiplication does not land on the decimal constants: "A" is not exactly 1.
    EXPECT_EQ(UnitMultiplier(CurrentUnitBase, 1), Micro);
    EXPECT_NE(UnitMultiplier(CurrentUnitBase, 1), 1e-6);
    EXPECT_EQ(UnitMultiplier(CurrentUnitBase, 3), Milli * 1000);
    EXPECT_NE(UnitMultiplier(CurrentUnitBase, 3), 1.0);
}

TEST(UnitMultiplier, LeavesTheBaseWhenNothingIsSelected) {
    EXPECT_EQ(UnitMultiplier(ResistanceUnitBase, -1), 1);
    EXPECT_EQ(UnitMultiplier(CurrentUnitBase, -1), 1e-9);
}

}  // namespace
