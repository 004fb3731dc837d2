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

const ValueText ResistanceExamples[] = {
    {0, " 0R00"},          {0.47, " 0R47"},      {4.7, " 4R70"},       {5.9996, " 6R00"},
    {47, " 47R0"},         {123.456, " 124R"},   {470, " 470R"},       {999.4, " 999R"},
    {999.45, " 1000R"},    {999.9999, " 1000R"}, {1000, " 1k00"},      {4700, " 4k70"},
    {4744.9, " 4k75"},     {9999.4, " 10k00"},   {10000, " 10k0"},     {12345, " 12k4"},
    {99950, " 100k0"},     {470000, " 470k"},    {999999.4, " 1000k"}, {1500000, " 1M50"},
    {100000000, " 100M"},  {100000001, "Inf"},   {-0.47, "-0R47"},     {-1500, "-1k50"},
    {-200000000, "-200M"}, {-1e9, "-1000M"},     {-0.0, " 0R00"},
};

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

const ValueText VoltageExamples[] = {
    {0, " 0u00"},      {4.9e-7, " 0u00"},     {5e-7, " 1u00"},   {5.25e-6, " 5u00"},
    {4.7e-5, " 47u0"}, {0.0009995, " 1000u"}, {0.0015, " 1m50"}, {0.0475, " 47m5"},
    {0.47, " 470m"},   {4.7, " 4V70"},        {12, " 12V0"},     {1000, " 1000V"},
    {1000.5, "Inf"},   {-0.25, "-250m"},      {-5e-6, "-5u00"},  {-2562.14, "-2562V"},
};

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
    std::array<char, 32> text{};
    return {text.data(), std::to_chars(text.data(), text.data() + text.size(), value).ptr};
}

void PrintTo(const Example& example, std::ostream* out) {
    *out << Shortest(example.expected.value);
}

// A row's name: its value with "-" written "Minus", "." written "_" and the "+" of an exponent
// left out (-0.47 is Minus0_47, 1e-10 is 1eMinus10).
std::string ValueName(const testing::TestParamInfo<Example>& row) {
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
INSTANTIATE_TEST_SUITE_P(FormatVoltage, WorkedExample,
                         testing::ValuesIn(Examples(FormatVoltage, VoltageExamples)), ValueName);

TEST(Notation, ValuesOutsideTheFiniteRangeGetShortTexts) {
    constexpr double infinity = std::numeric_limits<double>::infinity();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    for (auto format : {FormatResistance, FormatCurrent, FormatVoltage}) {
        EXPECT_EQ(format(infinity), "Inf");
        EXPECT_EQ(format(-infinity), "-Inf");
        EXPECT_EQ(format(nan), "NaN");
        EXPECT_EQ(format(-1e300), "-Inf") << "too large to count in the smallest unit";
        EXPECT_EQ(format(std::numeric_limits<double>::lowest()), "-Inf");
        EXPECT_EQ(format(std::numeric_limits<double>::denorm_min()).substr(0, 2), " 0");
    }
    EXPECT_EQ(FormatResistance(-9e18), "-9000000000000M")
        << "the largest countable values still print";
}

// Reads a notation text back: the letter is the decimal point of its unit.
double ReadBack(const std::string& text, const std::string& letters, const double* units) {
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

}  // namespace
