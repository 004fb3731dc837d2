#include "network_run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_name.h"
#include "network_grid.h"
#include "value_list.h"

namespace {

constexpr int R = 0, k = 1, M = 2;
constexpr int E12 = 1, E24 = 2;

NetworkFields Fields(std::string value, int multiplier, int maxParts = 3, int series = E24,
                     std::string excluded = "") {
    NetworkFields fields;
    fields.value = std::move(value);
    fields.multiplier = multiplier;
    fields.series = series;
    fields.maxParts = maxParts;
    fields.excluded = std::move(excluded);
    return fields;
}

// Records the repaired texts it is told.
class RepairLog : public NetworkSteps {
  public:
    std::vector<NetworkTexts> repaired;
    void TextsRepaired(const NetworkTexts& texts) override { repaired.push_back(texts); }
};

struct EndCase {
    const char* name;
    NetworkFields fields;
    const char* message;  // nullptr: ends without a word
};

class ReadingEnds : public testing::TestWithParam<EndCase> {};

TEST_P(ReadingEnds, WithTheFirstFailingCheck) {
    const EndCase& c = GetParam();
    NetworkWorkspace workspace;
    RepairLog steps;
    const Outcome<TextGrid> outcome = RunNetworkSearch(c.fields, ',', workspace, steps);
    if (c.message == nullptr) {
        EXPECT_TRUE(std::holds_alternative<SilentEnd>(outcome));
        EXPECT_TRUE(steps.repaired.empty()) << "an empty value ends before any repair";
        return;
    }
    const auto* message = std::get_if<Message>(&outcome);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->text, c.message);
    EXPECT_EQ(steps.repaired.size(), 1u) << "the repaired texts stay in the fields";
}

INSTANTIATE_TEST_SUITE_P(
    Network, ReadingEnds,
    testing::Values(EndCase{"EmptyValue", Fields("", k, 3, E24, "xyz"), nullptr},
                    EndCase{"Letters", Fields("abc", k), "Zadaný řetězec není číslo"},
                    EndCase{"LetterAlone", Fields("k", R), "Zadaný řetězec není číslo"},
                    EndCase{"Milli", Fields("4m7", R), "Zadaný řetězec není číslo"},
                    EndCase{"ScalingOverflows", Fields("1e308", M), "Zadaný řetězec není číslo"},
                    EndCase{"BelowTheRange", Fields("0,009", R), "Zadaná hodnota je mimo rozsah"},
                    EndCase{"CodeAboveTheRange", Fields("101M", R),
                            "Zadaná hodnota je mimo rozsah"},
                    EndCase{"Negative", Fields("-4k7", R), "Zadaná hodnota je mimo rozsah"},
                    EndCase{"ExclusionNotANumber", Fields("4k7", R, 3, E24, "10k abc"),
                            "Vyloučená hodnota není číslo"},
                    EndCase{"ValueCheckedBeforeExclusions", Fields("abc", R, 3, E24, "abc"),
                            "Zadaný řetězec není číslo"},
                    EndCase{"EverythingExcluded",
                            [] {
                                NetworkFields fields = Fields("1k", R, 3, E24, "4k7;10k");
                                fields.ownValues = std::vector<double>{4700, 10000};
                                return fields;
                            }(),
                            "Po vyloučení nezbyla žádná hodnota"}),
    CaseName<EndCase>);

TEST(ReadNetworkInputs, RepairsBothTextsAndReadsCodesInTheirOwnUnit) {
    const auto reading = ReadNetworkInputs(Fields("4.7k", M, 3, E24, "0.47;1,5k"), ',');
    ASSERT_TRUE(reading.repaired);
    EXPECT_EQ(reading.repaired->value, "4,7k");
    EXPECT_EQ(reading.repaired->excluded, "0,47;1,5k");
    const auto* inputs = ResultOf(reading.outcome);
    ASSERT_NE(inputs, nullptr);
    EXPECT_DOUBLE_EQ(inputs->wanted, 4700) << "the code's letter wins over the list's M";
    EXPECT_EQ(inputs->values.size(), 9u * 24 - 2);
}

TEST(ReadNetworkInputs, ExcludesASeriesValueMadeByAnotherProduct) {
    const auto reading = ReadNetworkInputs(Fields("1", k, 3, E12, "0R47 4k7"), '.');
    const auto* inputs = ResultOf(reading.outcome);
    ASSERT_NE(inputs, nullptr);
    for (const double value : inputs->values) {
        EXPECT_FALSE(SameValue(value, 0.47)) << "0R47 excludes 470 x 0.001";
        EXPECT_FALSE(SameValue(value, 4700)) << "4k7 excludes 470 x 10";
    }
    EXPECT_EQ(inputs->values.size(), 9u * 12 - 2) << "and nothing else";
}

TEST(RunNetworkSearch, OwnValuesAreTakenAsTheyAreAndEveryNetworkOfFewIsListed) {
    NetworkFields fields = Fields("1000", R, 4);
    fields.ownValues = std::vector<double>{4700};
    NetworkWorkspace workspace;
    NetworkSteps silent;
    const auto outcome = RunNetworkSearch(fields, '.', workspace, silent);
    const TextGrid* grid = ResultOf(outcome);
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->size(), 1u + 1 + 2 + 4 + 10);
    EXPECT_EQ((*grid)[0], TextRow(NetworkGridHeaders.begin(), NetworkGridHeaders.end()));
    EXPECT_EQ((*grid)[1], (TextRow{"4k70", " 4k70", "370.0000", " 3k70", "1"}));
    EXPECT_EQ((*grid)[2], (TextRow{"4k70 ∥ 4k70", " 2k35", "135.0000", " 1k35", "2"}));
    EXPECT_EQ((*grid)[3], (TextRow{"4k70 + 4k70", " 9k40", "840.0000", " 8k40", "2"}));
    EXPECT_EQ((*grid)[4][0], "4k70 ∥ 4k70 ∥ 4k70");
    EXPECT_EQ(grid->back()[0], "4k70 + 4k70 + 4k70 + 4k70");
    EXPECT_EQ(grid->back()[4], "4");
}

TEST(RunNetworkSearch, GroupsRowsByCountFromOneUp) {
    NetworkWorkspace workspace;
    NetworkSteps silent;
    const auto outcome = RunNetworkSearch(Fields("3141,59", R, 4), ',', workspace, silent);
    const TextGrid* grid = ResultOf(outcome);
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->size(), 1 + 4 * NetworksPerCount);
    for (std::size_t row = 1; row < grid->size(); ++row)
        EXPECT_EQ((*grid)[row][4], std::to_string((row - 1) / NetworksPerCount + 1));
    EXPECT_EQ((*grid)[1], (TextRow{"3k00", " 3k00", "-4.5070", "-142R", "1"}));
    EXPECT_EQ((*grid)[11], (TextRow{"5k10 ∥ 8k20", " 3k14", "0.0882", " 2R77", "2"}));
    EXPECT_EQ((*grid)[21], (TextRow{"5k10 ∥ 8k20 ∥ 3M60", " 3k14", "0.0009", " 0R03", "3"}));
}

TEST(ErrorPercentText, FourDecimalsAFullStopAndASignOnlyBelow) {
    EXPECT_EQ(ErrorPercentText(-0.000132), "-0.0132");
    EXPECT_EQ(ErrorPercentText(0.025), "2.5000");
    EXPECT_EQ(ErrorPercentText(0), "0.0000");
    EXPECT_EQ(ErrorPercentText(12.3456789), "1234.5679");
}

}  // namespace
