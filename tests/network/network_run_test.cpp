#include "network_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "case_name.h"
#include "network_grid.h"
#include "value_list.h"

namespace {

constexpr int R = 0, k = 1, M = 2;
constexpr int E6 = 0, E12 = 1, E24 = 2;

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

const TextGrid* GridOf(const Outcome<NetworkAnswer>& outcome) {
    const NetworkAnswer* answer = ResultOf(outcome);
    return answer ? &answer->grid : nullptr;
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
    const Outcome<NetworkAnswer> outcome = RunNetworkSearch(c.fields, ',', workspace, steps);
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

TEST(RunNetworkSearch, OwnValuesAreTakenAsTheyAreAndOnlyBetterNetworksOfMorePartsListed) {
    NetworkFields fields = Fields("1000", R, 4);
    fields.ownValues = std::vector<double>{4700};
    NetworkWorkspace workspace;
    NetworkSteps silent;
    const auto outcome = RunNetworkSearch(fields, '.', workspace, silent);
    const TextGrid* grid = GridOf(outcome);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(*grid,
              (TextGrid{TextRow(NetworkGridHeaders.begin(), NetworkGridHeaders.end()),
                        {"4k70", " 4k70", "370.0000", "3700.0000", "1"},
                        {"4k70 ∥ 4k70", " 2k35", "135.0000", "1350.0000", "2"},
                        {"4k70 ∥ 4k70 ∥ 4k70", " 1k56667", "56.6667", "566.6667", "3"},
                        {"4k70 ∥ 4k70 ∥ 4k70 ∥ 4k70", " 1k175", "17.5000", "175.0000", "4"}}));
    EXPECT_EQ(ResultOf(outcome)->note, "");
}

struct RuleCase {
    const char* name;
    const char* value;
    int multiplier;
    int series;
    int maxParts;
    std::vector<std::size_t> rowsPerCount;
    const char* firstOfTwo;  // the first row of two parts; nullptr for none
    const char* note;
};

class MorePartsMustBuyABetterValue : public testing::TestWithParam<RuleCase> {};

TEST_P(MorePartsMustBuyABetterValue, RowsAndStatus) {
    const RuleCase& c = GetParam();
    NetworkWorkspace workspace;
    NetworkSteps silent;
    const auto outcome = RunNetworkSearch(Fields(c.value, c.multiplier, c.maxParts, c.series), '.',
                                          workspace, silent);
    const NetworkAnswer* answer = ResultOf(outcome);
    ASSERT_NE(answer, nullptr);
    std::vector<std::size_t> rows(static_cast<std::size_t>(c.maxParts));
    for (std::size_t row = 1; row < answer->grid.size(); ++row)
        ++rows.at(std::stoul(answer->grid[row][4]) - 1);
    EXPECT_EQ(rows, c.rowsPerCount);
    if (c.firstOfTwo) {
        const auto two = std::find_if(answer->grid.begin(), answer->grid.end(),
                                      [](const TextRow& row) { return row[4] == "2"; });
        ASSERT_NE(two, answer->grid.end());
        EXPECT_EQ((*two)[0], c.firstOfTwo);
    }
    EXPECT_EQ(answer->note, c.note);
}

INSTANTIATE_TEST_SUITE_P(
    Network, MorePartsMustBuyABetterValue,
    testing::Values(RuleCase{"ValueOfTheSeries",
                             "0R47",
                             R,
                             E24,
                             4,
                             {10, 0, 0, 0},
                             nullptr,
                             "0R47 je hodnota řady E24"},
                    RuleCase{"LargeValueOfTheSeries",
                             "2.2",
                             M,
                             E24,
                             3,
                             {10, 0, 0},
                             nullptr,
                             "2M2 je hodnota řady E24"},
                    RuleCase{"OnePartOnlyNeedsNoWord", "4k7", R, E24, 1, {10}, nullptr, ""},
                    RuleCase{"NearAValue", "3.8775", k, E24, 3, {10, 10, 10}, "3k90 ∥ 680k", ""},
                    RuleCase{"HitOfTwoParts", "2", k, E12, 4, {10, 10, 0, 0}, nullptr, ""}),
    CaseName<RuleCase>);

TEST(RunNetworkSearch, ResultsAboveAHundredMegohmsAreNumbers) {
    NetworkWorkspace workspace;
    NetworkSteps silent;
    const auto outcome = RunNetworkSearch(Fields("98.8", M, 2, E6), '.', workspace, silent);
    const TextGrid* grid = GridOf(outcome);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ((*grid)[11], (TextRow{"33M0 + 68M0", " 101M", "2.2267", "2200000.0000", "2"}));
    EXPECT_EQ((*grid)[15], (TextRow{"47M0 + 68M0", " 115M", "16.3968", "16200000.0000", "2"}));
}

TEST(RunNetworkSearch, TellsAnOwnValueByItsName) {
    NetworkFields fields = Fields("4k7", R, 4);
    fields.ownValues = std::vector<double>{1000, 4700, 10000};
    NetworkWorkspace workspace;
    NetworkSteps silent;
    const auto outcome = RunNetworkSearch(fields, '.', workspace, silent);
    ASSERT_NE(ResultOf(outcome), nullptr);
    EXPECT_EQ(ResultOf(outcome)->note, "4k7 je jednou z vlastních hodnot");
    EXPECT_EQ(ResultOf(outcome)->grid.size(), 1u + 3);
}

TEST(RunNetworkSearch, GroupsRowsByCountFromOneUp) {
    NetworkWorkspace workspace;
    NetworkSteps silent;
    const auto outcome = RunNetworkSearch(Fields("3141,59", R, 4), ',', workspace, silent);
    const TextGrid* grid = GridOf(outcome);
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->size(), 1 + 4 * NetworksPerCount);
    for (std::size_t row = 1; row < grid->size(); ++row)
        EXPECT_EQ((*grid)[row][4], std::to_string((row - 1) / NetworksPerCount + 1));
    EXPECT_EQ((*grid)[1], (TextRow{"3k00", " 3k00", "-4.5070", "-141.5900", "1"}));
    EXPECT_EQ((*grid)[11], (TextRow{"5k10 ∥ 8k20", " 3k14436", "0.0882", "2.7709", "2"}));
    EXPECT_EQ((*grid)[21], (TextRow{"5k10 ∥ 8k20 ∥ 3M60", " 3k14162", "0.000857", "0.0269", "3"}));
}

TEST(RunNetworkSearch, NetworksWithinMillionthsOfAnOhmTellThemselvesApart) {
    // The best networks of four E24 parts for 3141.59 ohms, their errors checked by hand.
    NetworkWorkspace workspace;
    NetworkSteps silent;
    const auto outcome = RunNetworkSearch(Fields("3141.59", R, 4), '.', workspace, silent);
    const TextGrid* grid = GridOf(outcome);
    ASSERT_NE(grid, nullptr);
    const TextGrid fourParts(grid->begin() + 1 + 3 * NetworksPerCount,
                             grid->begin() + 1 + 3 * NetworksPerCount + 3);
    EXPECT_EQ(fourParts,
              (TextGrid{
                  {"(0R820 + 16k0) ∥ (9R10 + 3k90)", " 3k14159", "-1.77e-07", "-5.57e-06", "4"},
                  {"560R + (3k00 ∥ (510R + 18k0))", " 3k14159", "-1.33e-06", "-4.18e-05", "4"},
                  {"5k10 ∥ (180R + (8k20 ∥ 330k))", " 3k14159", "2.58e-06", "8.09e-05", "4"},
              }));
}

TEST(ComparisonText, ThreeSignificantDigitsAtLeastRoundedToNearest) {
    struct Case {
        double value;
        const char* text;
    };
    for (const Case& c : {
             Case{0, "0"},
             {-0.0, "0"},
             // Four decimals, as the columns have always had them.
             {-4.507, "-4.5070"},
             {0.025, "0.0250"},
             {1234.56789, "1234.5679"},
             {1e12, "1000000000000.0000"},
             // More where three significant digits need them.
             {0.0882, "0.0882"},
             {0.000912, "0.000912"},
             {-0.00101, "-0.00101"},
             {0.00091249, "0.000912"},
             {0.00091251, "0.000913"},
             {0.0001, "0.000100"},
             // Below, an exponent.
             {9.99e-05, "9.99e-05"},
             {-2.31e-05, "-2.31e-05"},
             {-2.3149e-05, "-2.31e-05"},
             {2.3151e-05, "2.32e-05"},
             {1e-300, "1.00e-300"},
         }) {
        EXPECT_EQ(ComparisonText(c.value), c.text) << c.text;
    }
}

TEST(RunNetworkSearch, AHitReadsZeroAndANearMissItsSignedError) {
    struct Case {
        const char* wanted;
        const char* error;
        const char* difference;
    };
    for (const Case& c : {
             Case{"1000", "0", "0"},
             {"1000.0000000001", "0", "0"},  // 1e-13 of the value: a hit
             {"999.9999999999", "0", "0"},
             {"1000.00000001", "-1.00e-09", "-1.00e-08"},  // 1e-11: a near miss
             {"999.99999999", "1.00e-09", "1.00e-08"},
         }) {
        NetworkFields fields = Fields(c.wanted, R, 1);
        fields.ownValues = std::vector<double>{1000};
        NetworkWorkspace workspace;
        NetworkSteps silent;
        const auto outcome = RunNetworkSearch(fields, '.', workspace, silent);
        const TextGrid* grid = GridOf(outcome);
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ((*grid)[1], (TextRow{"1k00", " 1k00", c.error, c.difference, "1"})) << c.wanted;
    }
}

}  // namespace
