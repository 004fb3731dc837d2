#include "notation.h"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <ostream>
#include <random>
#include <span>
#include <string>
#include <vector>

namespace {

// Worked examples: the text of each value.
struct ValueText {
    double value;
    const char* text;
};

// Digits are dropped one at a time, each rounded half up, so results can differ from rounding
// once: 4744.9 becomes 4745, then 475, shown as 4k75 and not 4k74. A carry keeps the letter of its
// range: 999.45 becomes 999.5, then 1000R and not 1k00. Above 100 M a positive value is "Inf", but
// a negative one still prints, and negative zero has no minus.
const ValueText ResistanceExamples[] = {
    {0, " 0R00"},          {0.47, " 0R47"},      {4.7, " 4R70"},       {5.9996, " 6R00"},
    {47, " 47R0"},         {123.456, " 124R"},   {470, " 470R"},       {999.4, " 999R"},
    {999.45, " 1000R"},    {999.9999, " 1000R"}, {1000, " 1k00"},      {4700, " 4k70"},
    {4744.9, " 4k75"},     {9999.4, " 10k00"},   {10000, " 10k0"},     {12345, " 12k4"},
    {99950, " 100k0"},     {470000, " 470k"},    {999999.4, " 1000k"}, {1500000, " 1M50"},
    {100000000, " 100M"},  {100000001, "Inf"},   {-0.47, "-0R47"},     {-1500, "-1k50"},
    {-200000000, "-200M"}, {-1e9, "-1000M"},     {-0.0, " 0R00"},
};

// The lowest range counts nanoamperes to two decimals, and the upper limit is 1000 A: 999.9 rounds
// up to it, 1000.1 is beyond it.
const ValueText CurrentExamples[] = {
    {0, " 0n00"},
    {1e-10, " 0n10"},
    {4.7e-9, " 4n70"},
    {4.7e-7, " 470n"},
    {4.7e-6, " 4u70"},
    {1.234e-5, " 12u3"},
    {0.0999, " 99m9"},
    {1.5, " 1A50"},
    {999.9, " 1000A"},
    {1000, " 1000A"},
    {1000.1, "Inf"},
    {-0.0015, "-1m50"},
    // An exact rounding tie: extended precision gives 0n30 where double precision gives 0n31.
    {3.045e-10, " 0n30"},
};

// Microvolts are counted whole: 5e-7 rounds up to 1u00, and 5.25e-6 loses its fraction to give
// 5u00 although two decimals are printed.
const ValueText VoltageExamples[] = {
    {0, " 0u00"},      {4.9e-7, " 0u00"},     {5e-7, " 1u00"},   {5.25e-6, " 5u00"},
    {4.7e-5, " 47u0"}, {0.0009995, " 1000u"}, {0.0015, " 1m50"}, {0.0475, " 47m5"},
    {0.47, " 470m"},   {4.7, " 4V70"},        {12, " 12V0"},     {1000, " 1000V"},
    {1000.5, "Inf"},   {-0.25, "-250m"},      {-5e-6, "-5u00"},  {-2562.14, "-2562V"},
};

// Carries the format function with each row, so that one test body serves the three tables.
struct Example {
    std::string (*format)(double);
    ValueText expected;
};

std::vector<Example> Examples(std::string (*format)(double), std::span<const ValueText> rows) {
    std::vector<Example> examples;
    for (const ValueText& row : rows) examples.push_back({format, row});
    return examples;
}

// The shortest text that reads back as `value`.
std::string Shortest(double value) {
    // The shortest text of a double has at most 24 characters, so to_chars cannot run out of room.
    // It writes no terminator; the returned pointer marks the end.
    std::array<char, 32> text{};
    return {text.data(), std::to_chars(text.data(), text.data() + text.size(), value).ptr};
}

// GoogleTest finds this by the argument's type and uses it to print a parameter, instead of the
// raw bytes of the struct.
void PrintTo(const Example& example, std::ostream* out) {
    *out << Shortest(example.expected.value);
}

// A row's name: its value with "-" written "Minus", "." written "_" and the "+" of an exponent
// left out (-0.47 is Minus0_47, 1e-10 is 1eMinus10).
std::string ValueName(const testing::TestParamInfo<Example>& row) {
    // GoogleTest accepts only letters, digits and underscores here, and no name twice in a suite.
    // Zero and negative zero stay apart as 0 and Minus0; 100000000, whose shortest text is 1e+08,
    // becomes 1e08.
    std::string name;
    for (const char c : Shortest(row.param.expected.value)) {
        if (c == '-') {
            name += "Minus";
        } else if (c == '.') {
            name += '_';
        } else if (c != '+') {
            name += c;
        }
    }
    return name;
}

class WorkedExample : public testing::TestWithParam<Example> {};

TEST_P(WorkedExample, ShowsItsText) {
    const Example& example = GetParam();
    EXPECT_EQ(example.format(example.expected.value), example.expected.text);
}

INSTANTIATE_TEST_SUITE_P(FormatResistance, WorkedExample,
                         testing::ValuesIn(Examples(FormatResistance, ResistanceExamples)),
                         ValueName);
INSTANTIATE_TEST_SUITE_P(FormatCurrent, WorkedExample,
                         testing::ValuesIn(Examples(FormatCurrent, CurrentExamples)), ValueName);
// Powers in the notation of currents, with W for the watts: 37.56 mW, 62.5 W, 5.98 uW.
const ValueText PowerExamples[] = {
    {0.0375555, " 37m6"}, {62.5, " 62W5"}, {5.98e-6, " 5u98"}, {4.7e-10, " 0n47"}};
INSTANTIATE_TEST_SUITE_P(FormatPower, WorkedExample,
                         testing::ValuesIn(Examples(FormatPower, PowerExamples)), ValueName);
INSTANTIATE_TEST_SUITE_P(FormatVoltage, WorkedExample,
                         testing::ValuesIn(Examples(FormatVoltage, VoltageExamples)), ValueName);

TEST(Notation, ValuesOutsideTheFiniteRangeGetShortTexts) {
    constexpr double infinity = std::numeric_limits<double>::infinity();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    for (auto format : {FormatResistance, FormatCurrent, FormatPower, FormatVoltage}) {
        EXPECT_EQ(format(infinity), "Inf");
        EXPECT_EQ(format(-infinity), "-Inf");
        EXPECT_EQ(format(nan), "NaN");
        EXPECT_EQ(format(-1e300), "-Inf") << "too large to count in the smallest unit";
        EXPECT_EQ(format(std::numeric_limits<double>::lowest()), "-Inf");
        EXPECT_EQ(format(std::numeric_limits<double>::denorm_min()).substr(0, 2), " 0");
    }
    EXPECT_EQ(FormatResistance(-9e18), "-9000000000000M")
        << "the largest countable values still print";
    // The limit itself is countable: 9.2e18 of the smallest unit.
    EXPECT_EQ(FormatResistance(-9.2e18), "-9200000000000M");
    EXPECT_EQ(FormatCurrent(-9.2e9), "-9200000000A");
}

struct SignificantCase {
    double ohms;
    int significant;
    const char* text;
};

TEST(FormatResistanceSignificant, RoundsToNearestAndKeepsTheUsualDigitsAtLeast) {
    for (const SignificantCase& c : {
             SignificantCase{3141.59, 6, " 3k14159"},
             {3141.5949999, 6, " 3k14159"},
             {3141.5950001, 6, " 3k1416"},  // 3k14160 with its trailing zero dropped
             {-3141.59, 6, "-3k14159"},
             {4700, 6, " 4k70"},
             {10000, 6, " 10k0"},
             {100, 6, " 100R"},
             {123456.7, 6, " 123k457"},
             {98800000, 3, " 98M8"},
             {100000000, 6, " 100M"},
             {1001, 4, " 1k001"},
             {1000.001, 6, " 1k00"},
             // A carry into the next range takes its letter.
             {999.9996, 6, " 1k00"},
             {999999.6, 6, " 1M00"},
             // Below one ohm the digits follow the leading 0: three significant ones.
             {0.47, 6, " 0R470"},
             {0.115, 3, " 0R115"},
             {1.15 * 0.1, 3, " 0R115"},
             {0.121, 3, " 0R121"},
             {0.0315, 3, " 0R0315"},
             {0.00123456, 6, " 0R00123456"},
             {0, 6, " 0R00"},
             {-0.0, 6, " 0R00"},
             // Above the usual notation's limit, as far as networks reach, in megohms.
             {100000001, 6, " 100M"},
             {101000000, 6, " 101M"},
             {395200000, 6, " 395M2"},
             {999999999999.9, 6, " 1000000M"},
             {1.000001e12, 6, "Inf"},
             {-1e300, 6, "-Inf"},
             {std::numeric_limits<double>::quiet_NaN(), 6, "NaN"},
         }) {
        EXPECT_EQ(FormatResistanceSignificant(c.ohms, c.significant), c.text)
            << Shortest(c.ohms) << " to " << c.significant;
    }
}

TEST(FormatResistanceSignificant, AgreesWithTheUsualTextsOfEverySeriesValue) {
    // Three digits of a value with at most three significant ones are the usual text, where
    // that text has room for them: from 1 ohm up.
    std::mt19937_64 random(7);
    // With the decades below, the values run from 1 to 99900000 ohms, which stays under the limit
    // where the text turns into "Inf".
    std::uniform_int_distribution<int> mantissa(100, 999);
    std::uniform_int_distribution<int> decade(-2, 5);
    for (int i = 0; i < 2000; ++i) {
        const double ohms = mantissa(random) * std::pow(10.0, decade(random));
        // Guards against a product that lands just below 1, where the two formats show different
        // digits.
        if (ohms < 1) continue;
        EXPECT_EQ(FormatResistanceSignificant(ohms, 3), FormatResistance(ohms)) << ohms;
    }
}

// Reads a notation text back: the letter is the decimal point of its unit.
double ReadBack(const std::string& text, const std::string& letters, const double* units) {
    // For "4k70" the letter is at 1, which gives "4.70" times 1e3, or 4700. `letters` and `units`
    // run in parallel, and the text must contain one of the letters and have its leading blank
    // removed.
    const std::size_t at = text.find_first_of(letters);
    const double scale = units[letters.find(text[at])];
    const std::string number = text.substr(0, at) + "." + text.substr(at + 1);
    return std::stod(number) * scale;
}

TEST(Notation, AnyValueUpToTheLimitHasSixCharactersAtMostAndReadsBackWithinRounding) {
    struct Quantity {
        std::string (*format)(double);
        double limit;
        const char* letters;
        double units[4];
        double smallestStep;  // the finest step the lowest range prints
    };
    const Quantity quantities[] = {
        {FormatResistance, 1e8, "RkM", {1, 1e3, 1e6}, 0.01},
        {FormatCurrent, 1000, "numA", {1e-9, 1e-6, 1e-3, 1}, 1e-11},
        {FormatPower, 1000, "numW", {1e-9, 1e-6, 1e-3, 1}, 1e-11},
        {FormatVoltage, 1000, "umV", {1e-6, 1e-3, 1}, 1e-6},
    };
    std::mt19937_64 random(2026);
    for (const auto& q : quantities) {
        std::uniform_real_distribution<double> exponent(std::log10(q.smallestStep) - 2,
                                                        std::log10(q.limit));
        for (int i = 0; i < 20000; ++i) {
            const double value = std::pow(10.0, exponent(random));
            if (value > q.limit) continue;
            const std::string text = q.format(value);
            ASSERT_LE(text.size(), 6u) << value;
            ASSERT_EQ(text[0], ' ');
            const double back = ReadBack(text.substr(1), q.letters, q.units);
            // Three significant digits, each dropped digit rounded half up: within 0.5 % and a
            // step.
            EXPECT_NEAR(back, value, value * 0.0056 + q.smallestStep) << text;
            EXPECT_EQ(q.format(-value), "-" + text.substr(1))
                << "a negative value mirrors the positive one";
        }
    }
}

TEST(FormatResistanceSignificant, ReadsBackWithinHalfTheLastPlace) {
    const double units[] = {1, 1e3, 1e6};
    std::mt19937_64 random(2027);
    std::uniform_real_distribution<double> exponent(-3, 8);
    for (int i = 0; i < 20000; ++i) {
        const double ohms = std::pow(10.0, exponent(random));
        const std::string text = FormatResistanceSignificant(ohms, 6);
        ASSERT_EQ(text[0], ' ');
        const double back = ReadBack(text.substr(1), "RkM", units);
        // Half a unit in the sixth digit is at most 5e-6 of the value, reached near 1.00000; the
        // small excess allows for the error of the doubles themselves.
        EXPECT_NEAR(back, ohms, ohms * 5.0000001e-6) << text;
        EXPECT_EQ(FormatResistanceSignificant(-ohms, 6), "-" + text.substr(1));
    }
}

}  // namespace
