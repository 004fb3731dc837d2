#include "resistance_entry.h"

#include <gtest/gtest.h>

#include <optional>

#include "case_name.h"

namespace {

struct ReadCase {
    const char* name;
    const char* text;
    char separator;
    double unit;                 // ohms of a plain number
    std::optional<double> ohms;  // nothing: not a number
};

class ReadsResistance : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadsResistance, AsTypedIntoAnyResistanceField) {
    const ReadCase& c = GetParam();
    const std::optional<double> ohms = ReadResistance(c.text, c.separator, c.unit);
    ASSERT_EQ(ohms.has_value(), c.ohms.has_value()) << "'" << c.text << "'";
    if (ohms) {
        EXPECT_DOUBLE_EQ(*ohms, *c.ohms) << "'" << c.text << "'";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Codes, ReadsResistance,
    testing::Values(ReadCase{"LetterAsPoint", "4k7", '.', 1, 4700},
                    ReadCase{"OhmsBelowOne", "0R47", ',', 1, 0.47},
                    ReadCase{"NoDigitBeforeTheLetter", "R47", '.', 1, 0.47},
                    ReadCase{"Megohms", "2M2", '.', 1, 2200000},
                    ReadCase{"LetterEndsTheNumber", "470R", '.', 1, 470},
                    ReadCase{"PointBeforeTheLetterOnACommaSystem", "4.7k", ',', 1, 4700},
                    ReadCase{"CommaBeforeTheLetterOnAPointSystem", "4,7k", '.', 1, 4700},
                    ReadCase{"WholeKilohm", "1k", '.', 1, 1000},
                    ReadCase{"CapitalK", "4K7", '.', 1, 4700},
                    ReadCase{"SmallR", "4r7", '.', 1, 4.7},
                    ReadCase{"TheLetterOverridesTheList", "4k7", '.', 1000000, 4700},
                    ReadCase{"BlanksAround", "  4k7 ", '.', 1, 4700},
                    ReadCase{"BlankBeforeAnEndingLetter", "4.7 k", '.', 1, 4700},
                    ReadCase{"SignedCode", "-4k7", '.', 1, -4700},
                    ReadCase{"PlusSignedCode", "+4k7", '.', 1, 4700},
                    ReadCase{"PlusBeforeAnEndingLetter", "+470R", '.', 1, 470},
                    ReadCase{"ExponentBeforeAnEndingLetter", "1e3k", '.', 1, 1000000}),
    CaseName<ReadCase>);

INSTANTIATE_TEST_SUITE_P(PlainNumbers, ReadsResistance,
                         testing::Values(ReadCase{"InTheUnitOfTheList", "4.7", '.', 1000, 4700},
                                         ReadCase{"EitherSeparator", "4,7", '.', 1, 4.7},
                                         ReadCase{"Exponent", "1e3", ',', 1, 1000},
                                         ReadCase{"LoneSeparatorIsZero", ",", '.', 1, 0}),
                         CaseName<ReadCase>);

INSTANTIATE_TEST_SUITE_P(
    NotANumber, ReadsResistance,
    testing::Values(ReadCase{"Empty", "", '.', 1, std::nullopt},
                    ReadCase{"LetterAlone", "k", '.', 1, std::nullopt},
                    ReadCase{"LetterWithBlanks", " R ", '.', 1, std::nullopt},
                    ReadCase{"SignAndLetter", "-M", '.', 1, std::nullopt},
                    ReadCase{"MilliIsNoResistorLetter", "4m7", '.', 1, std::nullopt},
                    ReadCase{"SmallMAtTheEnd", "47m", '.', 1, std::nullopt},
                    ReadCase{"TwoLetters", "4k7k", '.', 1, std::nullopt},
                    ReadCase{"TwoSigns", "+-4k7", '.', 1, std::nullopt},
                    ReadCase{"SignAfterTheLetter", "4k+7", '.', 1, std::nullopt},
                    ReadCase{"SeparatorAndLetterAsPoint", "4.7k7", '.', 1, std::nullopt},
                    ReadCase{"SeparatorAfterTheLetter", "4k7.5", '.', 1, std::nullopt},
                    ReadCase{"ExponentAfterTheLetter", "4k7e3", '.', 1, std::nullopt},
                    ReadCase{"BlankInsideACode", "4 k7", '.', 1, std::nullopt},
                    ReadCase{"Words", "abc", '.', 1, std::nullopt},
                    ReadCase{"ScalingOverflows", "1e308M", '.', 1, std::nullopt},
                    ReadCase{"PlainNumberOverflowsItsUnit", "1e308", '.', 1000000, std::nullopt}),
    CaseName<ReadCase>);

struct UnitCase {
    const char* name;
    const char* text;
    double fieldUnit;
    double number, unit;
    bool isCode;
};

class TellsTheUnit : public testing::TestWithParam<UnitCase> {};

// A code's unit is its letter's, whatever the field's list shows; a plain number's the list's.
TEST_P(TellsTheUnit, OfACodeOrOfThePlainNumber) {
    const UnitCase& c = GetParam();
    const std::optional<TypedResistance> typed = ParseResistance(c.text, ',', c.fieldUnit);
    ASSERT_TRUE(typed) << c.text;
    EXPECT_DOUBLE_EQ(typed->number, c.number);
    EXPECT_EQ(typed->unit, c.unit);
    EXPECT_EQ(typed->isCode, c.isCode);
}

INSTANTIATE_TEST_SUITE_P(ParseResistance, TellsTheUnit,
                         testing::Values(UnitCase{"CodeBesideMegohms", "4k7", 1e6, 4.7, 1e3, true},
                                         UnitCase{"OhmsBesideKilohms", "0R47", 1e3, 0.47, 1, true},
                                         UnitCase{"EndingLetter", "2.2M", 1, 2.2, 1e6, true},
                                         UnitCase{"PlainNumber", "4,7", 1e3, 4.7, 1e3, false}),
                         CaseName<UnitCase>);

TEST(CodeValueText, ShowsWhatACodeReadsAsAndNothingForAPlainNumber) {
    EXPECT_EQ(CodeValueText("4k7", '.'), "= 4k70");
    EXPECT_EQ(CodeValueText("0R47", ','), "= 0R470");
    EXPECT_EQ(CodeValueText("3k14159", '.'), "= 3k14159");
    EXPECT_EQ(CodeValueText("-2M2", '.'), "=-2M20");
    EXPECT_EQ(CodeValueText("470M", '.'), "= 470M");
    EXPECT_EQ(CodeValueText("2000000M", '.'), "= 2e+12 Ohm") << "beyond the notation's range";
    EXPECT_EQ(CodeValueText("4.7", '.'), "") << "the unit list says what a plain number is";
    EXPECT_EQ(CodeValueText("4m7", '.'), "") << "not a number";
    EXPECT_EQ(CodeValueText("", '.'), "");
}

}  // namespace
