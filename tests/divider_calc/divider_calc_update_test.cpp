#include "divider_calc_update.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "floating_point.h"

void PrintTo(const DividerCalcTexts& texts, std::ostream* out) {
    *out << '"' << texts.voltage << "\" \"" << texts.r1 << "\" \"" << texts.r2 << "\" \""
         << texts.current << '"';
}

void PrintTo(const DividerCalcLabels& labels, std::ostream* out) {
    *out << '"' << labels.voltage << "\" \"" << labels.current << '"';
}

namespace {

constexpr int R = 0, k = 1, M = 2;
constexpr int n = 0, u = 1, m = 2, A = 3;
constexpr int None = -1;

const DividerCalcLabels Undefined = UndefinedDividerCalcLabels;

struct UpdateCase {
    const char* name;
    int group;  // 1..4
    DividerCalcTexts typed;
    DividerCalcUnits units;
    char separator;
    std::optional<DividerCalcTexts> repaired;  // nothing: no field is written
    DividerCalcLabels labels;
};

void ExpectUpdate(const UpdateCase& c) {
    const DividerCalcUpdate update =
        UpdateDividerCalc(DividerCalcGroups[c.group - 1], c.typed, c.units, c.separator);
    EXPECT_EQ(update.repaired, c.repaired) << c.name;
    EXPECT_EQ(update.labels, c.labels) << c.name;
}

TEST(UpdateDividerCalc, ShowsTheResultsOfEachGroup) {
    // clang-format off
    const UpdateCase cases[] = {
        {"1: unloaded", 1, {"10", "10", "10", "0"}, {k, k, u}, ',', {{"10", "10", "10", "0"}}, {" 5.000 V", " 500u A"}},
        {"1: load 100 uA", 1, {"10", "10", "10", "100"}, {k, k, u}, ',', {{"10", "10", "10", "100"}},
         {" 4.500 V", " 550u A"}},
        {"1: load 2 mA gives a negative Uout", 1, {"10", "10", "10", "2"}, {k, k, m}, ',', {{"10", "10", "10", "2"}},
         {" -5.000 V", " 1m50 A"}},
        {"1: R1 = 0", 1, {"10", "0", "10", "100"}, {k, k, u}, ',', {{"10", "0", "10", "100"}},
         {" 10.000 V", " 1m10 A"}},
        {"1: 4.7 k over 2.2 k", 1, {"12", "4,7", "2,2", "0"}, {k, k, u}, ',', {{"12", "4,7", "2,2", "0"}},
         {" 3.826 V", " 1m74 A"}},
        {"2: Iin 550 uA", 2, {"10", "10", "10", "550"}, {k, k, u}, ',', {{"10", "10", "10", "550"}},
         {" 4.500 V", " 100u A"}},
        {"2: zero Iin leaves Iout undefined", 2, {"10", "10", "10", "0"}, {k, k, u}, ',', {{"10", "10", "10", "0"}},
         {" 5.000 V", " Undefined A"}},
        {"2: zero Iin and R2 = 0 is no fault", 2, {"10", "10", "0", "0"}, {k, k, u}, ',', {{"10", "10", "0", "0"}},
         {" 0.000 V", " Undefined A"}},
        {"2: a signed zero with decimals is zero", 2, {"10", "10", "10", "-0,00"}, {k, k, A}, ',',
         {{"10", "10", "10", "-0,00"}}, {" 5.000 V", " Undefined A"}},
        {"2: Iin below Uout / R2 gives a negative Iout", 2, {"10", "10", "10", "100"}, {k, k, u}, ',',
         {{"10", "10", "10", "100"}}, {" 9.000 V", "-800u A"}},
        {"3: Iout 100 uA", 3, {"4.5", "10", "10", "100"}, {k, k, u}, '.', {{"4.5", "10", "10", "100"}},
         {" 10.000 V", " 550u A"}},
        {"4: Iin 550 uA", 4, {"4.5", "10", "10", "550"}, {k, k, u}, '.', {{"4.5", "10", "10", "550"}},
         {" 10.000 V", " 100u A"}},
        {"4: zero Iin leaves Iout undefined", 4, {"5", "10", "10", "0"}, {k, k, u}, '.', {{"5", "10", "10", "0"}},
         {" 10.000 V", " Undefined A"}},
        {"4: the written grouping shows in the third decimal", 4, {"0.0315", "1", "1.5", "0"}, {k, k, u}, '.',
         {{"0.0315", "1", "1.5", "0"}}, {" 0.052 V", " Undefined A"}},
        {"4: several hundred volts keep every integer digit", 4, {"250,12345", "1", "1", "0"}, {k, k, u}, ',',
         {{"250,12345", "1", "1", "0"}}, {" 500.247 V", " Undefined A"}},
        {"1: more than three decimals are rounded", 1, {"1", "2", "1", "0"}, {k, k, u}, '.', {{"1", "2", "1", "0"}},
         {" 0.333 V", " 333u A"}},
        {"1: a current above 1000 A is Inf", 1, {"1000000", "1", "1", "0"}, {R, R, u}, '.',
         {{"1000000", "1", "1", "0"}}, {" 500000.000 V", "Inf A"}},
    };
    // clang-format on
    for (const auto& c : cases) ExpectUpdate(c);
}

TEST(UpdateDividerCalc, ScalesEachFieldByItsOwnUnit) {
    // clang-format off
    const UpdateCase cases[] = {
        {"R2 in M", 1, {"10", "10", "10", "0"}, {k, M, u}, '.', {{"10", "10", "10", "0"}}, {" 9.990 V", " 999n A"}},
        {"R1 in R", 1, {"10", "10000", "10", "0"}, {R, k, u}, '.', {{"10", "10000", "10", "0"}},
         {" 5.000 V", " 500u A"}},
        {"current in n", 1, {"10", "10", "10", "100000"}, {k, k, n}, '.', {{"10", "10", "10", "100000"}},
         {" 4.500 V", " 550u A"}},
        {"current in A", 1, {"10", "10", "10", "0.0001"}, {k, k, A}, '.', {{"10", "10", "10", "0.0001"}},
         {" 4.500 V", " 550u A"}},
        {"nothing selected is the base unit", 1, {"10", "10000", "10000", "100000"}, {None, None, None}, '.',
         {{"10", "10000", "10000", "100000"}}, {" 4.500 V", " 550u A"}},
    };
    // clang-format on
    for (const auto& c : cases) ExpectUpdate(c);
}

TEST(UpdateDividerCalc, RepairsSeparatorsAndTheEmptyCurrentBeforeConverting) {
    // clang-format off
    const UpdateCase cases[] = {
        {"full stops on a comma system", 1, {"12.0", "4.7", "2.2", "0.0"}, {k, k, u}, ',',
         {{"12,0", "4,7", "2,2", "0,0"}}, {" 3.826 V", " 1m74 A"}},
        {"commas on a full-stop system", 1, {"12,0", "4,7", "2,2", "0,0"}, {k, k, u}, '.',
         {{"12.0", "4.7", "2.2", "0.0"}}, {" 3.826 V", " 1m74 A"}},
        {"a mix on either system", 1, {"12", "4.7", "2,2", "0"}, {k, k, u}, '.', {{"12", "4.7", "2.2", "0"}},
         {" 3.826 V", " 1m74 A"}},
        {"the voltage prints a full stop on a comma system", 4, {"1.5", "10", "10", "0"}, {k, k, u}, ',',
         {{"1,5", "10", "10", "0"}}, {" 3.000 V", " Undefined A"}},
        {"an empty current becomes 0", 1, {"10", "10", "10", ""}, {k, k, u}, ',', {{"10", "10", "10", "0"}},
         {" 5.000 V", " 500u A"}},
        {"an empty current becomes 0 in group 2", 2, {"10", "10", "10", ""}, {k, k, u}, ',',
         {{"10", "10", "10", "0"}}, {" 5.000 V", " Undefined A"}},
    };
    // clang-format on
    for (const auto& c : cases) ExpectUpdate(c);
}

TEST(UpdateDividerCalc, ShowsUndefinedForTextsThatAreNotNumbers) {
    // clang-format off
    const UpdateCase cases[] = {
        {"letters", 1, {"10", "abc", "10", "0"}, {k, k, u}, ',', {{"10", "abc", "10", "0"}}, Undefined},
        {"a unit typed into the field", 1, {"10", "4k7", "10", "0"}, {k, k, u}, ',', {{"10", "4k7", "10", "0"}},
         Undefined},
        {"two separators, even after repair", 1, {"10", "1.000,5", "10", "0"}, {k, k, u}, ',',
         {{"10", "1,000,5", "10", "0"}}, Undefined},
        {"blanks in the voltage field are not empty", 1, {"  ", "10", "10", "0"}, {k, k, u}, ',',
         {{"  ", "10", "10", "0"}}, Undefined},
        {"blanks in the current field are not replaced", 2, {"10", "10", "10", " "}, {k, k, u}, ',',
         {{"10", "10", "10", " "}}, Undefined},
        {"the empty current is set before a later failure", 3, {"5", "10", "x", ""}, {k, k, u}, ',',
         {{"5", "10", "x", "0"}}, Undefined},
        {"a value times its unit beyond the double range", 1, {"10", "1e305", "10", "0"}, {M, k, u}, ',',
         {{"10", "1e305", "10", "0"}}, Undefined},
        {"a sign alone", 1, {"-", "10", "10", "0"}, {k, k, u}, ',', {{"-", "10", "10", "0"}}, Undefined},
    };
    // clang-format on
    for (const auto& c : cases) ExpectUpdate(c);
}

TEST(UpdateDividerCalc, WritesNoFieldWhileARequiredFieldIsEmpty) {
    // clang-format off
    const UpdateCase cases[] = {
        {"empty voltage", 1, {"", "4.7", "10", ""}, {k, k, u}, ',', std::nullopt, Undefined},
        {"empty R1", 2, {"10", "", "2.2", ""}, {k, k, u}, ',', std::nullopt, Undefined},
        {"empty R2", 3, {"4.5", "10", "", "1.5"}, {k, k, u}, ',', std::nullopt, Undefined},
        {"empty R2 with R2 = 0 elsewhere", 4, {"4.5", "0", "", "0"}, {k, k, u}, '.', std::nullopt, Undefined},
    };
    // clang-format on
    for (const auto& c : cases) ExpectUpdate(c);
}

TEST(UpdateDividerCalc, LetsAnArithmeticErrorThroughAfterRepairing) {
    struct FaultCase {
        const char* name;
        int group;
        DividerCalcTexts typed;
        DividerCalcTexts repaired;
    };
    // clang-format off
    const FaultCase cases[] = {
        {"1: R2 = 0", 1, {"10", "10", "0", ""}, {"10", "10", "0", "0"}},
        {"2: R2 = 0 with Iin given", 2, {"10", "10", "0.0", "100"}, {"10", "10", "0,0", "100"}},
        {"3: R2 = 0", 3, {"4.5", "10", "0", ""}, {"4,5", "10", "0", "0"}},
        {"4: R2 = 0", 4, {"5", "10", "0", "0"}, {"5", "10", "0", "0"}},
        {"1: R1 + R2 = 0", 1, {"10", "-1", "1", "0"}, {"10", "-1", "1", "0"}},
    };
    // clang-format on
    const DividerCalcUnits units{k, k, u};
    for (const auto& c : cases) {
        const DividerCalcGroup& group = DividerCalcGroups[c.group - 1];
        const auto repaired = RepairDividerCalcTexts(c.typed, ',');
        EXPECT_EQ(repaired, c.repaired) << c.name;
        EXPECT_THROW(DividerCalcLabelsFor(group, c.repaired, units, ','), ArithmeticError)
            << c.name;
        EXPECT_THROW(UpdateDividerCalc(group, c.typed, units, ','), ArithmeticError) << c.name;
    }
}

// The window writes the repaired texts back and its change notifications run the update again:
// the chain ends only because repaired texts repair to themselves.
TEST(RepairDividerCalcTexts, GivesRepairedTextsBackUnchanged) {
    const DividerCalcTexts typed[] = {
        {"1.5", "4,7", "2.2", ""},
        {"1.000,5", ".", ",", " "},
        {"-0", "abc", "1e3", "0,"},
        {" ", " ", " ", "."},
    };
    for (const char separator : {',', '.'}) {
        for (const auto& texts : typed) {
            const auto once = RepairDividerCalcTexts(texts, separator);
            ASSERT_TRUE(once.has_value());
            EXPECT_EQ(RepairDividerCalcTexts(*once, separator), once)
                << texts.voltage << " with " << separator;
        }
    }
}

TEST(DividerCalcGroups, PairEachCaptionWithItsOperation) {
    EXPECT_EQ(DividerCalcGroups[0].operation, UinToUoutByIout);
    EXPECT_EQ(DividerCalcGroups[1].operation, UinToUoutByIin);
    EXPECT_EQ(DividerCalcGroups[2].operation, UoutToUinByIout);
    EXPECT_EQ(DividerCalcGroups[3].operation, UoutToUinByIin);
    EXPECT_EQ(DividerCalcGroups[3].caption, "Uout -> Uin (Iin)");
}

}  // namespace
