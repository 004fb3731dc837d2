#include "divider_calc.h"

#include <gtest/gtest.h>

#include "case_name.h"
#include "floating_point.h"
#include "unit_names.h"

namespace {

using Operation = DividerCalcResult (*)(double, double, double, double);

// Same order as the parameters of Operation; the tests unpack it by position, so a new order here
// must be followed there. The voltage is the input in groups 1 and 2 and the output in groups 3
// and 4. The current is the load in groups 1 and 3 and the input current in groups 2 and 4.
struct Arguments {
    double voltage;
    double r1;
    double r2;
    double current;
};

// Input currents as the unit lists make them: the typed number times 1e-9 * 1000 per step.
const double Micro = 1e-9 * 1000;
const double Milli = Micro * 1000;

// The outer voltage and current are the expected results. Row Group2IinGiven, for example: 10 V -
// 550 uA * 10k = 4.5 V, and 550 uA - 4.5 V / 10k = 100 uA.
struct ResultCase {
    const char* name;
    Operation operation;
    Arguments arguments;
    double voltage;
    double current;
    // False where an input current of 0 leaves the output current open; the 0 in the current
    // column of such a row is not compared.
    bool currentDefined;
};

// Rows are named after the calculator's group box, 1 to 4, as DividerCalcGroups orders them.
const ResultCase ResultCases[] = {
    {"Group1Unloaded", UinToUoutByIout, {10, 10e3, 10e3, 0}, 5, 0.5e-3, true},
    {"Group1Load100uA", UinToUoutByIout, {10, 10e3, 10e3, 100 * Micro}, 4.5, 0.55e-3, true},
    {"Group1LoadBeyondTheDividerGivesANegativeUout",
     UinToUoutByIout,
     {10, 10e3, 10e3, 2 * Milli},
     -5,
     1.5e-3,
     true},
    {"Group1ZeroR1PassesUin", UinToUoutByIout, {10, 0, 10e3, 100 * Micro}, 10, 1.1e-3, true},
    {"Group1R1Of4k7OverR2Of2k2",
     UinToUoutByIout,
     {12, 4.7e3, 2.2e3, 0},
     3.8260869565217384,
     3.8260869565217384 / 2.2e3,
     true},
    {"Group2IinGiven", UinToUoutByIin, {10, 10e3, 10e3, 550 * Micro}, 4.5, 0.1e-3, true},
    {"Group2IinBelowUoutOverR2GivesANegativeIout",
     UinToUoutByIin,
     {10, 10e3, 10e3, 100 * Micro},
     9,
     -0.8e-3,
     true},
    {"Group2ZeroIinIsTheUnloadedDivider", UinToUoutByIin, {10, 10e3, 10e3, 0}, 5, 0, false},
    {"Group2ZeroIinAndZeroR2IsNoFault", UinToUoutByIin, {10, 10e3, 0, 0}, 0, 0, false},
    {"Group2NegativeZeroIinCountsAsZero", UinToUoutByIin, {10, 10e3, 10e3, -0.0}, 5, 0, false},
    // A current that flows back into the divider is a current like any other, not none.
    {"Group2NegativeIin", UinToUoutByIin, {5, 1e3, 1e3, -1e-3}, 6, -7e-3, true},
    {"Group3Load100uA", UoutToUinByIout, {4.5, 10e3, 10e3, 100 * Micro}, 10, 0.55e-3, true},
    {"Group3Unloaded", UoutToUinByIout, {5, 10e3, 10e3, 0}, 10, 0.5e-3, true},
    {"Group4IinGiven", UoutToUinByIin, {4.5, 10e3, 10e3, 550 * Micro}, 10, 0.1e-3, true},
    {"Group4ZeroIinIsTheUnloadedDivider", UoutToUinByIin, {5, 10e3, 10e3, 0}, 10, 0, false},
    {"Group4NegativeIin", UoutToUinByIin, {5, 1e3, 1e3, -1e-3}, 4, -6e-3, true},
};

class Compute : public testing::TestWithParam<ResultCase> {};

TEST_P(Compute, TheLoadedDivider) {
    const ResultCase& c = GetParam();
    const auto [voltage, r1, r2, current] = c.arguments;
    const DividerCalcResult result = c.operation(voltage, r1, r2, current);
    // The tolerance leaves room for rounding in the last bits, which ExactCases pins down
    // separately.
    EXPECT_NEAR(result.Voltage, c.voltage, 1e-12);
    EXPECT_EQ(result.CurrentDefined, c.currentDefined);
    if (c.currentDefined) {
        EXPECT_NEAR(result.Current, c.current, 1e-15);
    }
}

INSTANTIATE_TEST_SUITE_P(DividerCalcOperations, Compute, testing::ValuesIn(ResultCases),
                         CaseName<ResultCase>);

// There is no flag for an undefined current: the unloaded rows of groups 2 and 4 hold a 0 that the
// test skips.
struct ExactCase {
    const char* name;
    Operation operation;
    Arguments arguments;
    double voltage;
    double current;
};

// Each row's arguments make the written grouping give a different double than an algebraically
// equal one (another order of the division, or the loaded-divider form R2 (Uin - R1 Iout) / (R1 +
// R2)); the expected values were worked out separately in IEEE double arithmetic.
const ExactCase ExactCases[] = {
    {"Group1",
     UinToUoutByIout,
     {1.1, 1000, 1500, 0.0015000000000000002},
     -0.24,
     0.0013400000000000003},
    {"Group2IinGiven",
     UinToUoutByIin,
     {1.1, 1000, 1000, 0.0005500000000000001},
     0.5499999999999999,
     2.168404344971009e-19},
    {"Group2Unloaded", UinToUoutByIin, {1.1, 1000, 1500, 0}, 0.6600000000000001, 0},
    {"Group3",
     UoutToUinByIout,
     {1.1, 1000, 2200, 0.00010000000000000002},
     1.7000000000000004,
     0.0006000000000000001},
    {"Group4IinGiven", UoutToUinByIin, {1.1, 1000, 1000, 3.3e-05}, 1.133, -0.001067},
    {"Group4Unloaded", UoutToUinByIin, {1.1, 1000, 2200, 0}, 1.6000000000000003, 0},
};

class Evaluate : public testing::TestWithParam<ExactCase> {};

TEST_P(Evaluate, TheFormulasInTheirGroupingAndOrder) {
    const ExactCase& c = GetParam();
    const auto [voltage, r1, r2, current] = c.arguments;
    const DividerCalcResult result = c.operation(voltage, r1, r2, current);
    // Exact equality is meant. On paper the current of Group2IinGiven is 0.00055 - 0.55 / 1000 =
    // 0, yet the arithmetic leaves 2.17e-19, and another order of the steps can leave a different
    // remainder.
    EXPECT_EQ(result.Voltage, c.voltage);
    if (result.CurrentDefined) {
        EXPECT_EQ(result.Current, c.current);
    }
}

INSTANTIATE_TEST_SUITE_P(DividerCalcOperations, Evaluate, testing::ValuesIn(ExactCases),
                         CaseName<ExactCase>);

struct FaultCase {
    const char* name;
    Operation operation;
    Arguments arguments;
};

const FaultCase FaultCases[] = {
    {"Group1ZeroR2", UinToUoutByIout, {10, 10e3, 0, 0}},
    {"Group1ResistorsSummingToZero", UinToUoutByIout, {10, 1e3, -1e3, 0}},
    {"Group2IinGivenAndZeroR2", UinToUoutByIin, {10, 10e3, 0, 100 * Micro}},
    {"Group2IinGivenZeroR2AndZeroUoutIsZeroOverZero", UinToUoutByIin, {1, 10e3, 0, 0.0001}},
    {"Group2ZeroIinAndResistorsSummingToZero", UinToUoutByIin, {10, 0, 0, 0}},
    {"Group3ZeroR2", UoutToUinByIout, {5, 10e3, 0, 0}},
    {"Group3Overflow", UoutToUinByIout, {1e300, 1e300, 1, 0}},
    {"Group4IinGivenAndZeroR2", UoutToUinByIin, {5, 10e3, 0, 100 * Micro}},
    {"Group4ZeroIinAndZeroR2", UoutToUinByIin, {5, 10e3, 0, 0}},
};

class Raise : public testing::TestWithParam<FaultCase> {};

TEST_P(Raise, AnArithmeticErrorInsteadOfInfinityOrNaN) {
    const FaultCase& c = GetParam();
    const auto [voltage, r1, r2, current] = c.arguments;
    // Double arithmetic by default goes on with infinity or NaN and throws nothing, so the
    // operation has to notice the fault and raise it.
    EXPECT_THROW(c.operation(voltage, r1, r2, current), ArithmeticError);
}

INSTANTIATE_TEST_SUITE_P(DividerCalcOperations, Raise, testing::ValuesIn(FaultCases),
                         CaseName<FaultCase>);

TEST(DividerCalcOperations, LeaveNoFaultBehindForTheNextCalculation) {
    EXPECT_THROW(UinToUoutByIout(10, 10e3, 0, 0), ArithmeticError);
    // Good values right after a fault: 10 V over equal resistors must give 5, without the old
    // fault being raised again.
    EXPECT_EQ(UinToUoutByIout(10, 10e3, 10e3, 0).Voltage, 5);
}

TEST(UnitMultiplier, MultipliesTheBaseByAThousandPerStep) {
    EXPECT_EQ(UnitMultiplier(ResistanceUnitBase, 0), 1);
    EXPECT_EQ(UnitMultiplier(ResistanceUnitBase, 1), 1000);
    EXPECT_EQ(UnitMultiplier(ResistanceUnitBase, 2), 1e6);
    EXPECT_EQ(UnitMultiplier(CurrentUnitBase, 0), 1e-9);
    // Repeated multiplication does not land on the decimal constants: "A" is not exactly 1.
    EXPECT_EQ(UnitMultiplier(CurrentUnitBase, 1), Micro);
    // A table of decimal constants in place of the multiplication would fail here, and it would
    // shift the last bits of the results.
    EXPECT_NE(UnitMultiplier(CurrentUnitBase, 1), 1e-6);
    EXPECT_EQ(UnitMultiplier(CurrentUnitBase, 3), Milli * 1000);
    EXPECT_NE(UnitMultiplier(CurrentUnitBase, 3), 1.0);
}

// An index of -1 must multiply by nothing. Taken as one step down it would give 1e-12 for the
// current instead of 1e-9.
TEST(UnitMultiplier, LeavesTheBaseWhenNothingIsSelected) {
    EXPECT_EQ(UnitMultiplier(ResistanceUnitBase, -1), 1);
    EXPECT_EQ(UnitMultiplier(CurrentUnitBase, -1), 1e-9);
}

}  // namespace
