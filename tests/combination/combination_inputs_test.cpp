#include "combination_inputs.h"

#include <gtest/gtest.h>

#include <string>

#include "case_name.h"

namespace {

// These are positions, not factors: "4,7" with k must read as 4700 ohms, and "100" with M as
// 100000000.
constexpr int R = 0, k = 1, M = 2;
constexpr int E6 = 0, E12 = 1, E24 = 2, E48 = 3, E96 = 4, E192 = 5;

CombinationFields General(std::string value, int multiplier, int series = E12) {
    return {std::move(value), multiplier, "", k, series, false};
}

// The final true makes the second field count: left empty it ends the reading silently, and a bad
// value in it is reported.
CombinationFields Known(std::string value, int multiplier, std::string fixed, int fixedMultiplier,
                        int series = E12) {
    return {std::move(value), multiplier, std::move(fixed), fixedMultiplier, series, true};
}

struct EndCase {
    const char* name;
    CombinationFields fields;
    const char* message;  // nullptr: ends without a word
};

class ReadingEnds : public testing::TestWithParam<EndCase> {};

TEST_P(ReadingEnds, WithTheFirstFailingCheck) {
    const EndCase& c = GetParam();
    const CombinationReading reading = ReadCombinationInputs(c.fields, ',');
    // The silent branch has to return here, because the checks below demand a Message and would
    // fail.
    if (c.message == nullptr) {
        EXPECT_TRUE(std::holds_alternative<SilentEnd>(reading.outcome));
        EXPECT_FALSE(reading.repaired) << "an empty field ends before the texts are repaired";
        return;
    }
    const auto* error = std::get_if<Message>(&reading.outcome);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->text, c.message);
    EXPECT_TRUE(reading.repaired) << "the repaired texts stay in the fields after a message";
}

// Both fields share the not-a-number text, while each has its own range text, so only a range
// message tells which field failed.
const char* const NotANumber = "Zadaný řetězec není číslo";
const char* const ValueOutOfRange = "Zadaná hodnota je mimo rozsah";
const char* const FixedOutOfRange = "Zadaná pevná hodnota je mimo rozsah";

// The order pinned here is emptiness, then number format of both fields, then the wanted range,
// then the known range. So "0" with a known "x" reports the format, though 0 is also out of range.
// "1.000,5" fails because both marks become commas, leaving two in one number. "1e308" with M
// exceeds what a double can hold and counts as no number, not as out of range.
INSTANTIATE_TEST_SUITE_P(
    Combination, ReadingEnds,
    testing::Values(
        EndCase{"EmptyValue", General("", k), nullptr},
        EndCase{"EmptyValueWinsOverGarbageKnownValue", Known("", k, "xyz", k), nullptr},
        EndCase{"EmptyKnownValueWhenTicked", Known("abc", k, "", k), nullptr},
        EndCase{"Letters", General("abc", k), NotANumber},
        EndCase{"BlanksAreNotEmpty", General("   ", k), NotANumber},
        EndCase{"EveryPointAndCommaIsReplaced", General("1.000,5", k), NotANumber},
        EndCase{"ScalingOverflows", General("1e308", M), NotANumber},
        EndCase{"BelowTheRange", General("0.009", R), ValueOutOfRange},
        EndCase{"AboveTheRange", General("101", M), ValueOutOfRange},
        EndCase{"Negative", General("-4,7", k), ValueOutOfRange},
        EndCase{"KnownAboveTheRange", Known("4,7", k, "200", M), FixedOutOfRange},
        EndCase{"KnownBelowTheRange", Known("4,7", k, "0", R), FixedOutOfRange},
        EndCase{"WantedOutOfRangeIsReportedBeforeKnown", Known("0", R, "200", M), ValueOutOfRange},
        EndCase{"KnownNotANumberIsReportedBeforeWantedOutOfRange", Known("0", R, "x", M),
                NotANumber},
        EndCase{"WantedNotANumberBeforeKnownOutOfRange", Known("x", R, "200", M), NotANumber}),
    CaseName<EndCase>);

struct ValueCase {
    const char* name;
    CombinationFields fields;
    char separator;
    double wanted;
    const char* repairedValue;
};

class ReadingGives : public testing::TestWithParam<ValueCase> {};

TEST_P(ReadingGives, WantedOhmsAndTheRepairedText) {
    const ValueCase& c = GetParam();
    const CombinationReading reading = ReadCombinationInputs(c.fields, c.separator);
    const auto* inputs = std::get_if<CombinationInputs>(&reading.outcome);
    ASSERT_NE(inputs, nullptr);
    // The comparison is exact, so scaling 4.7 by k has to give the very double 4700, without a
    // rounding remainder.
    EXPECT_EQ(inputs->wanted, c.wanted);
    EXPECT_FALSE(inputs->fixed);
    ASSERT_TRUE(reading.repaired);
    EXPECT_EQ(reading.repaired->value, c.repairedValue);
    EXPECT_FALSE(reading.repaired->fixedValue) << "an unticked known value is left as typed";
}

INSTANTIATE_TEST_SUITE_P(
    Combination, ReadingGives,
    testing::Values(
        ValueCase{"CommaOnCommaSystem", General("4,7", k), ',', 4700, "4,7"},
        ValueCase{"PointOnCommaSystem", General("4.7", k), ',', 4700, "4,7"},
        ValueCase{"CommaOnPointSystem", General("4,7", k), '.', 4700, "4.7"},
        ValueCase{"PointOnPointSystem", General("4.7", k), '.', 4700, "4.7"},
        ValueCase{"Exponent", General("1e3", k), '.', 1000000, "1e3"},
        ValueCase{"LowestValue", General("0,01", R), ',', 0.01, "0,01"},
        ValueCase{"HighestValue", General("100", M), ',', 100000000, "100"},
        ValueCase{
            "GarbageKnownValueUnticked", {"2.2", k, "x,y.z", R, E12, false}, ',', 2200, "2,2"},
        ValueCase{"CodeCarriesItsOwnMultiplier", General("4k7", M), ',', 4700, "4k7"},
        ValueCase{"OhmsCodeBesideKilohms", General("0R47", k), '.', 0.47, "0R47"},
        ValueCase{"EndingLetterRepaired", General("2.2M", R), ',', 2200000, "2,2M"}),
    CaseName<ValueCase>);

TEST(ReadCombinationInputs, KnownResistorModeRepairsAndReadsBothFields) {
    for (const char separator : {',', '.'}) {
        const CombinationReading reading =
            ReadCombinationInputs(Known("4.7", k, "1,5", M), separator);
        const auto& inputs = std::get<CombinationInputs>(reading.outcome);
        EXPECT_EQ(inputs.wanted, 4700);
        // fixed is optional, and an empty optional never equals a number, so this also proves that
        // the value is present.
        EXPECT_EQ(inputs.fixed, 1500000);
        // Despite its name this holds whichever separator is being tried. It must be a string,
        // since adding a char to a literal would move a pointer instead of joining texts.
        const std::string point(1, separator);
        EXPECT_EQ(reading.repaired->value, "4" + point + "7");
        EXPECT_EQ(reading.repaired->fixedValue, "1" + point + "5");
    }
}

TEST(ReadCombinationInputs, KnownResistorReadsACodeInItsOwnUnit) {
    const CombinationReading reading = ReadCombinationInputs(Known("88k889", R, "1M", k), '.');
    const auto& inputs = std::get<CombinationInputs>(reading.outcome);
    EXPECT_DOUBLE_EQ(inputs.wanted, 88889);
    EXPECT_EQ(inputs.fixed, 1000000);
    EXPECT_EQ(
        std::get<Message>(ReadCombinationInputs(Known("4k7", k, "200M", k), '.').outcome).text,
        "Zadaná pevná hodnota je mimo rozsah");
}

struct SeriesCase {
    const char* name;
    int series;
    std::uint32_t count;
    double limit, knownLimit;
};

class SelectsTheSeries : public testing::TestWithParam<SeriesCase> {};

TEST_P(SelectsTheSeries, AndItsLimitWidenedWithAKnownResistor) {
    const SeriesCase& e = GetParam();
    const auto general =
        std::get<CombinationInputs>(ReadCombinationInputs(General("1", k, e.series), '.').outcome);
    const auto known = std::get<CombinationInputs>(
        ReadCombinationInputs(Known("1", k, "1", k, e.series), '.').outcome);
    EXPECT_EQ(general.series.count, e.count);
    EXPECT_EQ(known.series.count, e.count);
    EXPECT_EQ(general.limit, e.limit);
    // The widened limit is calculated, so it is compared with a tolerance of a few rounding steps,
    // unlike the plain limit above.
    EXPECT_DOUBLE_EQ(known.limit, e.knownLimit);
}

// In each row the widened limit is 1.3 times the plain one plus 0.07: for E12, 0.1 * 1.3 + 0.07 =
// 0.2.
INSTANTIATE_TEST_SUITE_P(ReadCombinationInputs, SelectsTheSeries,
                         testing::Values(SeriesCase{"E6", E6, 7, 0.15, 0.265},
                                         SeriesCase{"E12", E12, 13, 0.1, 0.2},
                                         SeriesCase{"E24", E24, 25, 0.015, 0.0895},
                                         SeriesCase{"E48", E48, 49, 0.01, 0.083},
                                         SeriesCase{"E96", E96, 97, 0.0025, 0.07325},
                                         SeriesCase{"E192", E192, 193, 0.0017, 0.07221}),
                         CaseName<SeriesCase>);

}  // namespace
