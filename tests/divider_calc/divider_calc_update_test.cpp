#include "divider_calc_update.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "case_name.h"
#include "floating_point.h"

// gtest looks up PrintTo through the namespace of its argument, so this one and the next stand
// outside the unnamed namespace. The quotes make an empty text or a blank visible in a failure
// message.
void PrintTo(const DividerCalcTexts& texts, std::ostream* out) {
    *out << '"' << texts.voltage << "\" \"" << texts.r1 << "\" \"" << texts.r2 << "\" \""
         << texts.current << '"';
}

void PrintTo(const DividerCalcLabels& labels, std::ostream* out) {
    *out << '"' << labels.voltage << "\" \"" << labels.current << '"';
}

namespace {

// Positions in the resistance list. A step is a factor of 1000, so k is 1e3 ohms and M is 1e6.
constexpr int R = 0, k = 1, M = 2;
// Positions in the current list, from 1e-9 A upwards in steps of 1000.
constexpr int n = 0, u = 1, m = 2, A = 3;
// Nothing selected, which leaves the base unit: in NothingSelectedIsTheBaseUnit 10000 means ohms
// and 100000 nanoamperes, the same 10k and 100 uA as in Group1Load100uA.
constexpr int None = -1;

// Both labels of a group without a result. A group that was calculated with an input current of 0
// shows " Undefined A" instead, with a leading blank and beside a real voltage.
const DividerCalcLabels Undefined = UndefinedDividerCalcLabels;

struct UpdateCase {
    const char* name;
    int group;  // 1..4
    DividerCalcTexts typed;
    // In the order R1, R2, current. Row R2InM tells the two resistor units apart: {k, M, u} gives
    // 10 V * 10M / 10.01M = 9.990 V, while swapped units would give 0.010 V.
    DividerCalcUnits units;
    // The separator that repaired texts must use. The labels keep a full stop whatever it is:
    // "1.5" becomes "1,5" in the field, and the label reads " 3.000 V".
    char separator;
    std::optional<DividerCalcTexts> repaired;  // nothing: no field is written
    // In a current the unit letter takes the place of the decimal point, so 1.5 mA is " 1m50 A". A
    // minus replaces the leading blank of a current, "-800u A", but follows that of a voltage, "
    // -5.000 V". A million volts over 2 ohms, 500000 A, is shown as "Inf A".
    DividerCalcLabels labels;
};

// One update, run with each table below; a table is named after the behaviour its rows show.
class Update : public testing::TestWithParam<UpdateCase> {};

TEST_P(Update, RepairsTheTextsAndWritesTheLabels) {
    const UpdateCase& c = GetParam();
    // The tables count groups from 1 as the captions on screen do, the array from 0.
    const DividerCalcUpdate update =
        UpdateDividerCalc(DividerCalcGroups[c.group - 1], c.typed, c.units, c.separator);
    // Compares optionals, so an update that repairs nothing because a field is empty differs from
    // a repair that happened to change no text.
    EXPECT_EQ(update.repaired, c.repaired);
    EXPECT_EQ(update.labels, c.labels);
}

// clang-format off
const UpdateCase GroupResults[] = {
    {"Group1Unloaded", 1, {"10", "10", "10", "0"}, {k, k, u}, ',', {{"10", "10", "10", "0"}}, {" 5.000 V", " 500u A"}},
    {"Group1Load100uA", 1, {"10", "10", "10", "100"}, {k, k, u}, ',', {{"10", "10", "10", "100"}},
     {" 4.500 V", " 550u A"}},
    {"Group1Load2mAGivesANegativeUout", 1, {"10", "10", "10", "2"}, {k, k, m}, ',', {{"10", "10", "10", "2"}},
     {" -5.000 V", " 1m50 A"}},
    {"Group1ZeroR1", 1, {"10", "0", "10", "100"}, {k, k, u}, ',', {{"10", "0", "10", "100"}},
     {" 10.000 V", " 1m10 A"}},
    {"Group1R1Of4k7OverR2Of2k2", 1, {"12", "4,7", "2,2", "0"}, {k, k, u}, ',', {{"12", "4,7", "2,2", "0"}},
     {" 3.826 V", " 1m74 A"}},
    {"Group2Iin550uA", 2, {"10", "10", "10", "550"}, {k, k, u}, ',', {{"10", "10", "10", "550"}},
     {" 4.500 V", " 100u A"}},
    {"Group2ZeroIinLeavesIoutUndefined", 2, {"10", "10", "10", "0"}, {k, k, u}, ',', {{"10", "10", "10", "0"}},
     {" 5.000 V", " Undefined A"}},
    {"Group2ZeroIinAndZeroR2IsNoFault", 2, {"10", "10", "0", "0"}, {k, k, u}, ',', {{"10", "10", "0", "0"}},
     {" 0.000 V", " Undefined A"}},
    {"Group2SignedZeroWithDecimalsIsZero", 2, {"10", "10", "10", "-0,00"}, {k, k, A}, ',',
     {{"10", "10", "10", "-0,00"}}, {" 5.000 V", " Undefined A"}},
    {"Group2IinBelowUoutOverR2GivesANegativeIout", 2, {"10", "10", "10", "100"}, {k, k, u}, ',',
     {{"10", "10", "10", "100"}}, {" 9.000 V", "-800u A"}},
    {"Group3Iout100uA", 3, {"4.5", "10", "10", "100"}, {k, k, u}, '.', {{"4.5", "10", "10", "100"}},
     {" 10.000 V", " 550u A"}},
    {"Group4Iin550uA", 4, {"4.5", "10", "10", "550"}, {k, k, u}, '.', {{"4.5", "10", "10", "550"}},
     {" 10.000 V", " 100u A"}},
    {"Group4ZeroIinLeavesIoutUndefined", 4, {"5", "10", "10", "0"}, {k, k, u}, '.', {{"5", "10", "10", "0"}},
     {" 10.000 V", " Undefined A"}},
    {"Group4WrittenGroupingShowsInTheThirdDecimal", 4, {"0.0315", "1", "1.5", "0"}, {k, k, u}, '.',
     {{"0.0315", "1", "1.5", "0"}}, {" 0.052 V", " Undefined A"}},
    {"Group4HundredsOfVoltsKeepEveryIntegerDigit", 4, {"250,12345", "1", "1", "0"}, {k, k, u}, ',',
     {{"250,12345", "1", "1", "0"}}, {" 500.247 V", " Undefined A"}},
    {"Group1MoreThanThreeDecimalsAreRounded", 1, {"1", "2", "1", "0"}, {k, k, u}, '.', {{"1", "2", "1", "0"}},
     {" 0.333 V", " 333u A"}},
    {"Group1CurrentAbove1000AIsInf", 1, {"1000000", "1", "1", "0"}, {R, R, u}, '.',
     {{"1000000", "1", "1", "0"}}, {" 500000.000 V", "Inf A"}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(ShowsTheResultsOfEachGroup, Update, testing::ValuesIn(GroupResults),
                         CaseName<UpdateCase>);

// clang-format off
const UpdateCase OwnUnits[] = {
    {"R2InM", 1, {"10", "10", "10", "0"}, {k, M, u}, '.', {{"10", "10", "10", "0"}}, {" 9.990 V", " 999n A"}},
    {"R1InR", 1, {"10", "10000", "10", "0"}, {R, k, u}, '.', {{"10", "10000", "10", "0"}},
     {" 5.000 V", " 500u A"}},
    {"CurrentInN", 1, {"10", "10", "10", "100000"}, {k, k, n}, '.', {{"10", "10", "10", "100000"}},
     {" 4.500 V", " 550u A"}},
    {"CurrentInA", 1, {"10", "10", "10", "0.0001"}, {k, k, A}, '.', {{"10", "10", "10", "0.0001"}},
     {" 4.500 V", " 550u A"}},
    {"NothingSelectedIsTheBaseUnit", 1, {"10", "10000", "10000", "100000"}, {None, None, None}, '.',
     {{"10", "10000", "10000", "100000"}}, {" 4.500 V", " 550u A"}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(ScalesEachFieldByItsOwnUnit, Update, testing::ValuesIn(OwnUnits),
                         CaseName<UpdateCase>);

// clang-format off
const UpdateCase Repairs[] = {
    {"FullStopsOnACommaSystem", 1, {"12.0", "4.7", "2.2", "0.0"}, {k, k, u}, ',',
     {{"12,0", "4,7", "2,2", "0,0"}}, {" 3.826 V", " 1m74 A"}},
    {"CommasOnAFullStopSystem", 1, {"12,0", "4,7", "2,2", "0,0"}, {k, k, u}, '.',
     {{"12.0", "4.7", "2.2", "0.0"}}, {" 3.826 V", " 1m74 A"}},
    {"AMixOnEitherSystem", 1, {"12", "4.7", "2,2", "0"}, {k, k, u}, '.', {{"12", "4.7", "2.2", "0"}},
     {" 3.826 V", " 1m74 A"}},
    {"VoltagePrintsAFullStopOnACommaSystem", 4, {"1.5", "10", "10", "0"}, {k, k, u}, ',',
     {{"1,5", "10", "10", "0"}}, {" 3.000 V", " Undefined A"}},
    {"EmptyCurrentBecomesZero", 1, {"10", "10", "10", ""}, {k, k, u}, ',', {{"10", "10", "10", "0"}},
     {" 5.000 V", " 500u A"}},
    {"EmptyCurrentBecomesZeroInGroup2", 2, {"10", "10", "10", ""}, {k, k, u}, ',',
     {{"10", "10", "10", "0"}}, {" 5.000 V", " Undefined A"}},
};
// clang-format on

// A code carries its own unit, whatever the list beside the field shows.
// clang-format off
const UpdateCase Codes[] = {
    {"BesideOtherUnits", 1, {"12", "4k7", "2k2", "0"}, {M, R, u}, '.', {{"12", "4k7", "2k2", "0"}},
     {" 3.826 V", " 1m74 A"}},
    {"EndingLettersRepaired", 1, {"12", "4.7k", "2,2k", "0"}, {R, M, u}, ',',
     {{"12", "4,7k", "2,2k", "0"}}, {" 3.826 V", " 1m74 A"}},
    {"OhmsBelowOneBesideKilohms", 3, {"1", "0R47", "R47", "0"}, {k, k, u}, '.',
     {{"1", "0R47", "R47", "0"}}, {" 2.000 V", " 2A13 A"}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(ReadsResistorCodesInR1AndR2, Update, testing::ValuesIn(Codes),
                         CaseName<UpdateCase>);

INSTANTIATE_TEST_SUITE_P(RepairsSeparatorsAndTheEmptyCurrentBeforeConverting, Update,
                         testing::ValuesIn(Repairs), CaseName<UpdateCase>);

// clang-format off
const UpdateCase NotNumbers[] = {
    {"Letters", 1, {"10", "abc", "10", "0"}, {k, k, u}, ',', {{"10", "abc", "10", "0"}}, Undefined},
    {"ResistorCodeInTheVoltageField", 1, {"4k7", "10", "10", "0"}, {k, k, u}, ',',
     {{"4k7", "10", "10", "0"}}, Undefined},
    {"UnitTypedIntoTheCurrentField", 1, {"10", "10", "10", "100u"}, {k, k, u}, ',',
     {{"10", "10", "10", "100u"}}, Undefined},
    {"MilliIsNoResistorLetter", 1, {"10", "4m7", "10", "0"}, {k, k, u}, ',',
     {{"10", "4m7", "10", "0"}}, Undefined},
    {"TwoSeparatorsEvenAfterRepair", 1, {"10", "1.000,5", "10", "0"}, {k, k, u}, ',',
     {{"10", "1,000,5", "10", "0"}}, Undefined},
    {"BlanksInTheVoltageFieldAreNotEmpty", 1, {"  ", "10", "10", "0"}, {k, k, u}, ',',
     {{"  ", "10", "10", "0"}}, Undefined},
    {"BlanksInTheCurrentFieldAreNotReplaced", 2, {"10", "10", "10", " "}, {k, k, u}, ',',
     {{"10", "10", "10", " "}}, Undefined},
    {"EmptyCurrentIsSetBeforeALaterFailure", 3, {"5", "10", "x", ""}, {k, k, u}, ',',
     {{"5", "10", "x", "0"}}, Undefined},
    {"ValueTimesItsUnitBeyondTheDoubleRange", 1, {"10", "1e305", "10", "0"}, {M, k, u}, ',',
     {{"10", "1e305", "10", "0"}}, Undefined},
    {"SignAlone", 1, {"-", "10", "10", "0"}, {k, k, u}, ',', {{"-", "10", "10", "0"}}, Undefined},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(ShowsUndefinedForTextsThatAreNotNumbers, Update,
                         testing::ValuesIn(NotNumbers), CaseName<UpdateCase>);

// clang-format off
const UpdateCase EmptyRequiredFields[] = {
    {"EmptyVoltage", 1, {"", "4.7", "10", ""}, {k, k, u}, ',', std::nullopt, Undefined},
    {"EmptyR1", 2, {"10", "", "2.2", ""}, {k, k, u}, ',', std::nullopt, Undefined},
    {"EmptyR2", 3, {"4.5", "10", "", "1.5"}, {k, k, u}, ',', std::nullopt, Undefined},
    {"EmptyR2WithZerosElsewhere", 4, {"4.5", "0", "", "0"}, {k, k, u}, '.', std::nullopt, Undefined},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(WritesNoFieldWhileARequiredFieldIsEmpty, Update,
                         testing::ValuesIn(EmptyRequiredFields), CaseName<UpdateCase>);

// The expected repaired texts are those of a comma system. They are not optional, as the rows
// leave no required field empty.
struct FaultCase {
    const char* name;
    int group;
    DividerCalcTexts typed;
    DividerCalcTexts repaired;
};

// clang-format off
const FaultCase FaultCases[] = {
    {"Group1ZeroR2", 1, {"10", "10", "0", ""}, {"10", "10", "0", "0"}},
    {"Group2ZeroR2WithIinGiven", 2, {"10", "10", "0.0", "100"}, {"10", "10", "0,0", "100"}},
    {"Group3ZeroR2", 3, {"4.5", "10", "0", ""}, {"4,5", "10", "0", "0"}},
    {"Group4ZeroR2", 4, {"5", "10", "0", "0"}, {"5", "10", "0", "0"}},
    {"Group1ResistorsSummingToZero", 1, {"10", "-1", "1", "0"}, {"10", "-1", "1", "0"}},
};
// clang-format on

class LetsAnArithmeticErrorThrough : public testing::TestWithParam<FaultCase> {};

// Goes through the update step by step: the repair succeeds, the labels fail on the repaired
// texts, and the whole update fails too. Since UpdateDividerCalc returns nothing when it throws,
// the repaired texts can then be had from RepairDividerCalcTexts alone.
TEST_P(LetsAnArithmeticErrorThrough, AfterRepairing) {
    const FaultCase& c = GetParam();
    // The units are shared by the rows, so "-1" and "1" are -1000 and 1000 ohms, which add up to a
    // zero divisor.
    const DividerCalcUnits units{k, k, u};
    const DividerCalcGroup& group = DividerCalcGroups[c.group - 1];
    const auto repaired = RepairDividerCalcTexts(c.typed, ',');
    EXPECT_EQ(repaired, c.repaired);
    // Starts from the expected repaired texts, which ties the fault to the calculation and not to
    // the repair.
    EXPECT_THROW(DividerCalcLabelsFor(group, c.repaired, units, ','), ArithmeticError);
    EXPECT_THROW(UpdateDividerCalc(group, c.typed, units, ','), ArithmeticError);
}

INSTANTIATE_TEST_SUITE_P(UpdateDividerCalc, LetsAnArithmeticErrorThrough,
                         testing::ValuesIn(FaultCases), CaseName<FaultCase>);

// The window writes the repaired texts back and its change notifications run the update again:
// the chain ends only because repaired texts repair to themselves.
TEST(RepairDividerCalcTexts, GivesRepairedTextsBackUnchanged) {
    // The voltage and both resistors are filled in each row, since an empty one would give no
    // repaired texts at all. Texts that are not numbers belong here as well: "1.000,5" becomes
    // "1,000,5" or "1.000.5" and must then stay that way.
    const DividerCalcTexts typed[] = {
        {"1.5", "4,7", "2.2", ""},
        {"1.000,5", ".", ",", " "},
        {"-0", "abc", "1e3", "0,"},
        {" ", " ", " ", "."},
    };
    for (const char separator : {',', '.'}) {
        for (const auto& texts : typed) {
            const auto once = RepairDividerCalcTexts(texts, separator);
            // ASSERT leaves the test here, before *once would read an empty optional.
            ASSERT_TRUE(once.has_value());
            EXPECT_EQ(RepairDividerCalcTexts(*once, separator), once)
                << texts.voltage << " with " << separator;
        }
    }
}

TEST(DividerCalcGroups, PairEachCaptionWithItsOperation) {
    // Groups are picked by position, here and in the form's tests, so a changed order would put a
    // calculation under the wrong caption.
    EXPECT_EQ(DividerCalcGroups[0].operation, UinToUoutByIout);
    EXPECT_EQ(DividerCalcGroups[1].operation, UinToUoutByIin);
    EXPECT_EQ(DividerCalcGroups[2].operation, UoutToUinByIout);
    EXPECT_EQ(DividerCalcGroups[3].operation, UoutToUinByIin);
    EXPECT_EQ(DividerCalcGroups[3].caption, "Uout -> Uin (Iin)");
}

}  // namespace
