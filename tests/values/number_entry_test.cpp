#include "number_entry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <optional>
#include <string>
#include <tuple>

#include "case_name.h"

namespace {

struct NormalizeCase {
    const char* name;
    std::string text;
    char separator;
    std::string expected;
};

// Replacement does not judge the result: "1.000,5" turns into "1,000,5", whose two separators the
// parser then refuses.
const NormalizeCase NormalizeCases[] = {
    {"PointOnACommaSystem", "4.7", ',', "4,7"},
    {"CommaOnACommaSystem", "4,7", ',', "4,7"},
    {"CommaOnAPointSystem", "4,7", '.', "4.7"},
    {"EveryPointAndComma", "1.000,5", ',', "1,000,5"},
    {"Empty", "", ',', ""},
    {"NothingElse", "a.b,c é", '.', "a.b.c é"},
    {"TheWholeLengthOfALongText", std::string(700, '.'), ',', std::string(700, ',')},
};

class Replaces : public testing::TestWithParam<NormalizeCase> {};

TEST_P(Replaces, EveryPointAndCommaAndNothingElse) {
    const NormalizeCase& c = GetParam();
    EXPECT_EQ(NormalizeDecimalSeparator(c.text, c.separator), c.expected);
}

INSTANTIATE_TEST_SUITE_P(NormalizeDecimalSeparator, Replaces, testing::ValuesIn(NormalizeCases),
                         CaseName<NormalizeCase>);

// Each case reads the same with either separator: "_" in the text stands for it.
struct ParseCase {
    const char* name;
    std::string text;
    std::optional<double> expected;
};

const ParseCase ParseCases[] = {
    {"Integer", "47", 47},
    {"Decimal", "4_7", 4.7},
    {"DigitsMissingBeforeTheSeparator", "_5", 0.5},
    {"DigitsMissingAfterTheSeparator", "5_", 5},
    {"LoneSeparatorIsZero", "_", 0},
    {"MinusSign", "-4_7", -4.7},
    {"PlusSign", "+2", 2},
    {"Exponent", "1e3", 1000},
    {"CapitalExponentWithSign", "2_5E-3", 0.0025},
    {"ExponentAfterALoneSeparator", "_e5", 0},
    {"SpacesAround", "  12_5  ", 12.5},
    {"UnderflowReadsAsZero", "1e-400", 0},
    {"UnderflowOfManyDigitsWithAnExponent", "12345_678e-330", 0},
    {"UnderflowOfALongFraction", "-_" + std::string(400, '0') + "1", 0},
    {"LargeExponentOfATinyMantissa", "_" + std::string(20, '0') + "1e320", 1e299},
    {"Empty", "", std::nullopt},
    {"OnlyBlanks", "   ", std::nullopt},
    {"SignAlone", "-", std::nullopt},
    {"TwoSeparators", "1_000_5", std::nullopt},
    {"TwoSigns", "--5", std::nullopt},
    {"SpaceAfterTheSign", "- 5", std::nullopt},
    {"ExponentWithoutDigits", "1e", std::nullopt},
    {"ExponentWithoutMantissa", "e5", std::nullopt},
    {"Letters", "abc", std::nullopt},
    {"UnitLetter", "4k7", std::nullopt},
    {"TabIsNotASpace", "\t5", std::nullopt},
    {"OverflowIsAFault", "1e400", std::nullopt},
    {"OverflowOfALongMantissa", "1" + std::string(400, '0'), std::nullopt},
    {"OverflowOfAFractionWithAnExponent", "_5e310", std::nullopt},
    {"OverflowOfAnExponentBeyondAnyCount", "1e99999999999999999999", std::nullopt},
    {"UnderflowOfAnExponentBeyondAnyCount", "1e-99999999999999999999", 0},
    // The exponent and the place of the first digit both far beyond the double range: 1e880000
    // and 1e-880000.
    {"OverflowOfManyLeadingZerosAndAHugeExponent", "_" + std::string(120000, '0') + "1e1000000",
     std::nullopt},
    {"UnderflowOfManyDigitsAndAHugeNegativeExponent", "1" + std::string(120000, '0') + "e-1000000",
     0},
    {"InfinityIsNotANumber", "inf", std::nullopt},
    {"NanIsNotANumber", "nan", std::nullopt},
    {"HexadecimalIsNotAccepted", "0x10", std::nullopt},
    {"NonAscii", "\xE2\x88\x9E", std::nullopt},
};

// A case of the grammar with one of the two separators.
using ParseRow = std::tuple<ParseCase, char>;

class ParseNumberWithEitherSeparator : public testing::TestWithParam<ParseRow> {};

TEST_P(ParseNumberWithEitherSeparator, FollowsTheGrammar) {
    const auto& [c, separator] = GetParam();
    std::string text = c.text;
    std::replace(text.begin(), text.end(), '_', separator);
    // Compares optionals: a refused text matches only std::nullopt, and a number must be exactly
    // the expected double.
    EXPECT_EQ(ParseNumber(text, separator), c.expected) << '"' << text << '"';
}

std::string ParseRowName(const testing::TestParamInfo<ParseRow>& row) {
    const auto& [c, separator] = row.param;
    // Each case occurs twice, so the suffix is needed to keep the names unique.
    return std::string(c.name) + (separator == ',' ? "_Comma" : "_Point");
}

INSTANTIATE_TEST_SUITE_P(CommaAndPoint, ParseNumberWithEitherSeparator,
                         testing::Combine(testing::ValuesIn(ParseCases), testing::Values(',', '.')),
                         ParseRowName);

TEST(ParseNumber, TheOtherSeparatorIsNotADecimalMark) {
    EXPECT_EQ(ParseNumber("4.7", ','), std::nullopt);
    EXPECT_EQ(ParseNumber("4,7", '.'), std::nullopt);
}

TEST(ParseNumber, DoesNotDependOnTheProcessLocale) {
    // Copied, because later setlocale calls may overwrite the string. A setlocale that fails
    // changes nothing, so the skip below has nothing to restore.
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    if (std::setlocale(LC_NUMERIC, "cs_CZ.UTF-8") == nullptr)
        GTEST_SKIP() << "no Czech locale here";
    // Under a Czech locale strtod would stop at the point and read 4.
    EXPECT_EQ(ParseNumber("4.75", '.'), 4.75);
    EXPECT_EQ(ParseNumber("4,75", ','), 4.75);
    std::setlocale(LC_NUMERIC, previous.c_str());
}

TEST(ConvertNumber, ThrowsOnAnythingThatIsNotANumber) {
    EXPECT_EQ(ConvertNumber("1e3", '.') * 1000, 1000000) << "1e3 with the multiplier k";
    EXPECT_THROW(ConvertNumber(" ", '.'), NotANumber);
}

struct ScaleCase {
    const char* name;
    std::string text;
    int exponent;
    char separator;
    std::string expected;
};

// The shift is added to an exponent already there: -7 and 6 give e-1. A shifted text loses its
// outer blanks and gets a small e, while a shift of 0 returns the text as it was, blanks included.
// An exponent too long to count is left alone too, although the text is a valid zero.
const ScaleCase ScaleCases[] = {
    {"Milli", "0.1", 3, '.', "0.1e3"},
    {"Nano", "100000", -3, '.', "100000e-3"},
    {"ExponentRaised", "-2,5E-7", 6, ',', "-2,5e-1"},
    {"ExponentWithPlusSign", "1e+2", 3, '.', "1e5"},
    {"SpacesAround", "  47 ", 3, '.', "47e3"},
    {"LoneSeparator", ",", 3, ',', ",e3"},
    {"NoShift", " 1.5 ", 0, '.', " 1.5 "},
    {"NotANumberIsKept", "4k7", 3, '.', "4k7"},
    {"OtherSeparatorIsKept", "1,5", 3, '.', "1,5"},
    {"EmptyIsKept", "", 3, '.', ""},
    {"ExponentBeyondAnyDouble", "0e-99999999999999999999", 3, '.', "0e-99999999999999999999"},
};

class ScalesByItsExponent : public testing::TestWithParam<ScaleCase> {};

TEST_P(ScalesByItsExponent, OrKeepsTheText) {
    const ScaleCase& c = GetParam();
    EXPECT_EQ(ScaledByPowerOfTen(c.text, c.exponent, c.separator), c.expected);
}

INSTANTIATE_TEST_SUITE_P(ScaledByPowerOfTen, ScalesByItsExponent, testing::ValuesIn(ScaleCases),
                         CaseName<ScaleCase>);

TEST(ScaledByPowerOfTen, ReadsAsTheShiftedDigitsWhereAProductWouldNot) {
    // 1.001 mA typed into a field of microamperes is 1001 exactly; 1.001 * 1000 is not.
    ASSERT_NE(*ParseNumber("1.001", '.') * 1000, 1001);
    // The text becomes "1.001e3", which is rounded once, when parsed. Multiplying rounds a second
    // time, and the assertions before each comparison confirm that this really shows for the
    // chosen numbers.
    EXPECT_EQ(ParseNumber(ScaledByPowerOfTen("1.001", 3, '.'), '.'), 1001);
    ASSERT_NE(*ParseNumber("9", '.') * 0.001, *ParseNumber("0.009", '.'));
    EXPECT_EQ(ParseNumber(ScaledByPowerOfTen("9", -3, '.'), '.'), ParseNumber("0.009", '.'));
}

}  // namespace
