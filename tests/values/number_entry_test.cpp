#include "number_entry.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

TEST(NormalizeDecimalSeparator, ReplacesEveryPointAndCommaAndNothingElse) {
    struct Case {
        const char* text;
        char separator;
        const char* expected;
    };
    const Case cases[] = {
        {"4.7", ',', "4,7"},         {"4,7", ',', "4,7"}, {"4,7", '.', "4.7"},
        {"1.000,5", ',', "1,000,5"}, {"", ',', ""},       {"a.b,c é", '.', "a.b.c é"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NormalizeDecimalSeparator(c.text, c.separator), c.expected) << c.text;

    const std::string longText(700, '.');
    EXPECT_EQ(NormalizeDecimalSeparator(longText, ','), std::string(700, ','))
        << "the whole length is repaired";
}

// Each case reads the same with either separator: "_" in the text stands for it.
struct ParseCase {
    const char* name;
    const char* text;
    std::optional<double> expected;
};

class ParseNumberWithEitherSeparator : public testing::TestWithParam<char> {
  protected:
    std::string WithSeparator(const char* text) const {
        std::string result(text);
        for (char& c : result) {
            if (c == '_') c = GetParam();
        }
        return result;
    }
};

TEST_P(ParseNumberWithEitherSeparator, FollowsTheGrammar) {
    // Named, so that the case table's pointer into it stays valid through the loop.
    const std::string longMantissa = "1" + std::string(400, '0');
    const ParseCase cases[] = {
        {"integer", "47", 47},
        {"decimal", "4_7", 4.7},
        {"digits missing before the separator", "_5", 0.5},
        {"digits missing after the separator", "5_", 5},
        {"a lone separator is zero", "_", 0},
        {"signs", "-4_7", -4.7},
        {"plus sign", "+2", 2},
        {"exponent", "1e3", 1000},
        {"capital exponent with sign", "2_5E-3", 0.0025},
        {"exponent after a lone separator", "_e5", 0},
        {"spaces around", "  12_5  ", 12.5},
        {"underflow reads as zero", "1e-400", 0},
        {"empty", "", std::nullopt},
        {"only blanks", "   ", std::nullopt},
        {"sign alone", "-", std::nullopt},
        {"two separators", "1_000_5", std::nullopt},
        {"two signs", "--5", std::nullopt},
        {"space after the sign", "- 5", std::nullopt},
        {"exponent without digits", "1e", std::nullopt},
        {"exponent without mantissa", "e5", std::nullopt},
        {"letters", "abc", std::nullopt},
        {"unit letter", "4k7", std::nullopt},
        {"tab is not a space", "\t5", std::nullopt},
        {"overflow is a fault", "1e400", std::nullopt},
        {"overflow of a long mantissa", longMantissa.c_str(), std::nullopt},
        {"infinity is not a number", "inf", std::nullopt},
        {"nan is not a number", "nan", std::nullopt},
        {"hexadecimal is not accepted", "0x10", std::nullopt},
        {"non-ASCII", "\xE2\x88\x9E", std::nullopt},
    };
    for (const auto& c : cases) {
        const std::string text = WithSeparator(c.text);
        EXPECT_EQ(ParseNumber(text, GetParam()), c.expected) << c.name << ": \"" << text << '"';
    }
}

INSTANTIATE_TEST_SUITE_P(CommaAndPoint, ParseNumberWithEitherSeparator, testing::Values(',', '.'));

TEST(ParseNumber, TheOtherSeparatorIsNotADecimalMark) {
    EXPECT_EQ(ParseNumber("4.7", ','), std::nullopt);
    EXPECT_EQ(ParseNumber("4,7", '.'), std::nullopt);
}

TEST(ParseNumber, DoesNotDependOnTheProcessLocale) {
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    if (std::setlocale(LC_NUMERIC, "cs_CZ.UTF-8") == nullptr)
        GTEST_SKIP() << "no Czech locale here";
    EXPECT_EQ(ParseNumber("4.75", '.'), 4.75);
    EXPECT_EQ(ParseNumber("4,75", ','), 4.75);
    std::setlocale(LC_NUMERIC, previous.c_str());
}

TEST(ConvertNumber, ThrowsOnAnythingThatIsNotANumber) {
    EXPECT_EQ(ConvertNumber("1e3", '.') * 1000, 1000000) << "1e3 with the multiplier k";
    EXPECT_THROW(ConvertNumber(" ", '.'), NotANumber);
}

TEST(SystemDecimalSeparator, FollowsTheNumericLocaleOfTheEnvironment) {
    const char* saved = std::getenv("LC_ALL");
    const std::string previous = saved ? saved : "";
    setenv("LC_ALL", "cs_CZ.UTF-8", 1);
    const char czech = SystemDecimalSeparator();
    setenv("LC_ALL", "C", 1);
    const char plain = SystemDecimalSeparator();
    if (saved)
        setenv("LC_ALL", previous.c_str(), 1);
    else
        unsetenv("LC_ALL");
    EXPECT_EQ(plain, '.');
    if (czech == '.') GTEST_SKIP() << "no Czech locale here";
    EXPECT_EQ(czech, ',');
}

}  // namespace
