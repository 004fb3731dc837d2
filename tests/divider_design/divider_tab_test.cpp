#include "divider_tab.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "case_name.h"
#include "divider_grid.h"
#include "progress_log.h"

namespace {

// An index into the list of series, not a count of values: reading with it yields a series of 13
// entries and a limit of 0.07, as a test below checks.
constexpr int E12 = 1;

// The multiplier is an index too: 0 stands for ohms, 1 for kilohms and 2 for megohms. The unit of
// the current limit comes from a default DividerChoices, so these tests follow whatever default
// the tab has.
DividerChoices Choices(DividerMode mode, int multiplier = 1, int series = E12, int decade = 4) {
    return {series, mode, multiplier, decade, DividerChoices{}.maxCurrentUnit};
}

// What one design shows the user: the moments it reports and how it ends.
struct Shown {
    std::optional<DividerFieldTexts> repaired;
    std::optional<std::string> exactLabel;
    std::optional<std::string> message;
    std::optional<TextGrid> grid;
    std::string status;  // under the grid
};

// The label goes into the same events list as the logged stages, so a test can compare the
// position of the exact value with the start of the search.
struct ShownSteps : ProgressLog<DividerDesignSteps> {
    Shown shown;
    void TextsRepaired(const DividerFieldTexts& texts) override { shown.repaired = texts; }
    void ExactValueFound(std::string_view label) override {
        shown.exactLabel = label;
        events.push_back("exact");
    }
};

// A fresh tab, as the window holds it, for designs that need no memory of earlier ones.
struct Tab {
    // Carried from one Run to the next. A test that must not see earlier results needs a new Tab.
    DividerTabState state;
    std::vector<std::string> events;  // of the latest design

    Shown Run(const DividerFieldTexts& typed, const DividerChoices& choices, char separator = '.') {
        ShownSteps steps;
        const auto outcome = RunDividerDesign(typed, choices, separator, state, steps);
        if (const auto* message = std::get_if<Message>(&outcome))
            steps.shown.message = message->text;
        if (const auto* shown = ResultOf(outcome)) {
            steps.shown.grid = shown->grid;
            steps.shown.status = shown->status;
        }
        events = steps.events;
        return steps.shown;
    }
};

// Reading the fields.

struct ReadingCase {
    const char* name;
    DividerFieldTexts typed;
    DividerMode mode;
    char separator;
    std::optional<DividerFieldTexts> repaired;
    std::optional<std::string> message;
};

// An empty UIN or UOUT ends the design before anything else is looked at, so even the "x" in the
// second case brings no message. Otherwise points and commas both turn into the chosen separator:
// "1.000,5" becomes "1,000,5", which is no number. An empty load current is repaired to "0", while
// a blank is kept and rejected. The overflow case relies on the megohm multiplier: 1e305 times 1e6
// is 1e311, beyond the range of a double.
const ReadingCase ReadingCases[] = {
    {"EmptyInputEndsSilently",
     {"", "5", "", "0", ""},
     DividerMode::NothingGiven,
     ',',
     std::nullopt,
     std::nullopt},
    {"EmptyOutputEndsSilently",
     {"1.5", "", "x", "0", ""},
     DividerMode::R1Given,
     ',',
     std::nullopt,
     std::nullopt},
    {"PointsBecomeTheLocaleSeparator",
     {"1.5", "0.75", "4.7", "1.000,5", ""},
     DividerMode::NothingGiven,
     ',',
     DividerFieldTexts{"1,5", "0,75", "4,7", "1,000,5", ""},
     std::string(DividerNotANumberMessage)},
    {"CommasBecomePoints",
     {"12,0", "5,0", "", "", ""},
     DividerMode::NothingGiven,
     '.',
     DividerFieldTexts{"12.0", "5.0", "", "0", ""},
     std::nullopt},
    {"BlanksAreNotEmptyButNotANumber",
     {" ", "5", "", "0", ""},
     DividerMode::NothingGiven,
     '.',
     DividerFieldTexts{" ", "5", "", "0", ""},
     std::string(DividerNotANumberMessage)},
    {"TheParameterIsNotReadWithoutAGivenResistor",
     {"12", "5", "abc,1", "0", ""},
     DividerMode::R2Decade,
     '.',
     DividerFieldTexts{"12", "5", "abc.1", "0", ""},
     std::nullopt},
    {"AnEmptyGivenResistorIsNotANumber",
     {"12", "5", "", "0", ""},
     DividerMode::R1Given,
     '.',
     DividerFieldTexts{"12", "5", "", "0", ""},
     std::string(DividerNotANumberMessage)},
    {"AnOverflowingGivenResistorIsAFault",
     {"12", "5", "1e305", "0", ""},
     DividerMode::R2Given,
     '.',
     DividerFieldTexts{"12", "5", "1e305", "0", ""},
     std::string("Pro zadané hodnoty nelze dělič spočítat. Přetečení rozsahu čísel.")},
};

class Reading : public testing::TestWithParam<ReadingCase> {};

TEST_P(Reading, RepairsTheTextsAndEndsAsTheTabAlwaysHas) {
    const ReadingCase& c = GetParam();
    Tab tab;
    const Shown outcome = tab.Run(c.typed, Choices(c.mode, 2), c.separator);
    EXPECT_EQ(outcome.repaired, c.repaired);
    EXPECT_EQ(outcome.message, c.message);
    // A grid appears exactly when the texts were repaired and no message followed. The silent
    // cases have no repaired texts, so they expect no grid either.
    EXPECT_EQ(outcome.grid.has_value(), c.repaired && !c.message);
}

INSTANTIATE_TEST_SUITE_P(DividerTab, Reading, testing::ValuesIn(ReadingCases),
                         CaseName<ReadingCase>);

TEST(DividerTab, ReadsMicroamperesAndTheGivenResistorWithItsMultiplier) {
    // The load current is typed in microamperes, so "100" becomes 0.0001 A. "4,7" is repaired to
    // "4.7" before it is read, and multiplier 2 makes it 4.7 megohms.
    const DividerReading reading =
        ReadDividerInputs({"1e1", "5", "4,7", "100", ""}, Choices(DividerMode::R1Given, 2), '.');
    const auto& request = std::get<DividerRequest>(reading.outcome);
    EXPECT_EQ(request.uin, 10);
    EXPECT_DOUBLE_EQ(request.iout, 0.0001);
    EXPECT_EQ(request.givenResistance, 4.7 * 1000000);
    EXPECT_EQ(request.seriesLimit, 0.07);
    EXPECT_EQ(request.series.count, 13u);
}

TEST(DividerTab, ReadsAGivenResistorCodeInItsOwnUnit) {
    const auto given = [](const char* text, int multiplier, char separator) {
        const DividerReading reading = ReadDividerInputs(
            {"12", "5", text, "0", ""}, Choices(DividerMode::R2Given, multiplier), separator);
        return std::get<DividerRequest>(reading.outcome).givenResistance;
    };
    EXPECT_EQ(given("10k", 2, '.'), 10000);
    EXPECT_DOUBLE_EQ(given("4k7", 0, ','), 4700);
    EXPECT_DOUBLE_EQ(given("0,47R", 1, ','), 0.47);
    const DividerReading overflow =
        ReadDividerInputs({"12", "5", "1e305M", "0", ""}, Choices(DividerMode::R1Given, 0), '.');
    EXPECT_EQ(std::get<Message>(overflow.outcome).text,
              "Pro zadané hodnoty nelze dělič spočítat. Přetečení rozsahu čísel.")
        << "a code overflows as a number does";
}

// "Proud děličem do:" and its unit list.

struct CurrentLimitCase {
    const char* name;
    const char* typed;
    int unit;  // "n", "u", "m", "A"
    char separator;
    const char* repaired;
    // Unset together with message means that the field was empty and the search runs without a
    // limit.
    std::optional<double> maxI1;  // amperes, when the reading succeeds
    std::optional<std::string> message;
};

// Units scale by index: "100" at index 0 is 100 nA, or 1e-7 A. The limit must be above zero.
// "1e-400" is too small for a double and reads as zero, so it gets the message for a bad limit and
// not the one for text that is no number.
const CurrentLimitCase CurrentLimitCases[] = {
    {"EmptyIsNoLimit", "", 2, '.', "", std::nullopt, std::nullopt},
    {"Milliamperes", "5", 2, '.', "5", 0.005, std::nullopt},
    {"CommaRepaired", "2,5", 1, '.', "2.5", 2.5e-6, std::nullopt},
    {"PointRepaired", "0.5", 3, ',', "0,5", 0.5, std::nullopt},
    {"Nanoamperes", "100", 0, '.', "100", 1e-7, std::nullopt},
    {"NotANumber", "5 mA", 2, '.', "5 mA", std::nullopt, std::string(DividerNotANumberMessage)},
    {"BlanksAreNotEmpty", " ", 2, '.', " ", std::nullopt, std::string(DividerNotANumberMessage)},
    {"Zero", "0", 2, '.', "0", std::nullopt, std::string(DividerCurrentLimitMessage)},
    {"Negative", "-1", 3, '.', "-1", std::nullopt, std::string(DividerCurrentLimitMessage)},
    {"UnderflowingToZero", "1e-400", 0, '.', "1e-400", std::nullopt,
     std::string(DividerCurrentLimitMessage)},
};

class CurrentLimitReading : public testing::TestWithParam<CurrentLimitCase> {};

TEST_P(CurrentLimitReading, RepairsTheTextAndReadsItInItsUnit) {
    const CurrentLimitCase& c = GetParam();
    DividerChoices choices = Choices(DividerMode::NothingGiven);
    choices.maxCurrentUnit = c.unit;
    const DividerReading reading =
        ReadDividerInputs({"12", "3.3", "", "1000", c.typed}, choices, c.separator);
    // Must stop the test here, because the next line dereferences the optional.
    ASSERT_TRUE(reading.repaired);
    EXPECT_EQ(reading.repaired->maxCurrent, c.repaired);
    if (c.message) {
        ASSERT_TRUE(std::holds_alternative<Message>(reading.outcome));
        EXPECT_EQ(std::get<Message>(reading.outcome).text, *c.message);
        // The outcome holds a Message in this branch, so taking a DividerRequest from it below
        // would throw.
        return;
    }
    const auto& request = std::get<DividerRequest>(reading.outcome);
    EXPECT_EQ(request.maxI1.has_value(), c.maxI1.has_value());
    if (c.maxI1) {
        EXPECT_DOUBLE_EQ(*request.maxI1, *c.maxI1);
    }
}

INSTANTIATE_TEST_SUITE_P(DividerTab, CurrentLimitReading, testing::ValuesIn(CurrentLimitCases),
                         CaseName<CurrentLimitCase>);

// With 47R0 over 18R0 about 8.7 V lies across R1, which gives 185 mA and breaks the 5 mA limit.
// With 4k70 over 3k90 the output under the 1 mA load is 3.310 V and R1 carries 8.69 V / 4700 ohms,
// or 1.85 mA. Column 6 is the deviation in percent: 0.0105 V of 3.3 V is 0.317.
TEST(DividerTab, LimitsTheCurrentOfTheShownDesigns) {
    Tab tab;
    const TextGrid unlimited =
        *tab.Run({"12", "3.3", "", "1000", ""}, Choices(DividerMode::NothingGiven)).grid;
    EXPECT_EQ((TextRow{unlimited[1][2], unlimited[1][3], unlimited[1][4]}),
              (TextRow{" 47R0", " 18R0", " 185m"}))
        << "without a limit the lowest decade comes first";
    const TextGrid limited =
        *tab.Run({"12", "3.3", "", "1000", "5"}, Choices(DividerMode::NothingGiven)).grid;
    // A grid with the single NA row has size 2, so a larger one proves that real designs were
    // found and that the loop below reads existing results.
    ASSERT_GT(limited.size(), 2u);
    EXPECT_EQ((TextRow{limited[1][2], limited[1][3], limited[1][4], limited[1][6]}),
              (TextRow{" 4k70", " 3k90", " 1m85", "0.317"}));
    // Row 0 is the header, so grid row i + 1 shows DividerResults[i]. The bound i + 1 keeps the
    // index within the shown rows.
    for (std::size_t i = 0; i + 1 < limited.size(); ++i)
        EXPECT_LE(std::fabs(tab.state.DividerResults[i].I1), 0.005) << "row " << i + 1;
}

// The argument is the position in the mode list, so reordering the list or the enumerators breaks
// the mapping. Positions outside 0 to 4 throw and are not clamped.
TEST(DividerTab, MapsTheModeListInItsOrder) {
    EXPECT_EQ(DividerModeOf(0), DividerMode::NothingGiven);
    EXPECT_EQ(DividerModeOf(4), DividerMode::R2Decade);
    EXPECT_THROW(DividerModeOf(5), std::out_of_range);
    EXPECT_THROW(DividerModeOf(-1), std::out_of_range);
}

// The grid.

TEST(DividerTab, ShowsTheFirstHundredOfTheEqualPairsThatHalveTheInput) {
    Tab tab;
    const TextGrid grid =
        *tab.Run({"10", "5", "", "0", ""}, Choices(DividerMode::NothingGiven)).grid;
    // The header plus a hundred designs, although more were found.
    ASSERT_EQ(grid.size(), 101u);
    EXPECT_EQ(grid[0], TextRow(DividerGridHeaders.begin(), DividerGridHeaders.end()));
    // Two resistors of 0.1 ohm across 10 V carry 10 / 0.2 = 50 A, and without a load both currents
    // are the same.
    EXPECT_EQ(grid[1], (TextRow{"5.000", "10.000", " 0R10", " 0R10", " 50A0", " 50A0", "0.000",
                                " 0u00", " 0u00"}));
    EXPECT_EQ(grid[2][2], " 0R12");
    EXPECT_EQ(grid[3][2], " 0R15");
    // All the pairs hit 5 V exactly, so the ties are ordered by rising resistance. With twelve
    // values a decade from 0.1 ohm, the hundredth is 8 whole decades plus 3 steps: 10M, 12M, 15M,
    // 18M.
    EXPECT_EQ(grid[100][2], " 18M0");
    EXPECT_EQ(grid[100][3], " 18M0");
    for (std::size_t row = 1; row < grid.size(); ++row) {
        EXPECT_EQ(grid[row][0], "5.000");
        EXPECT_EQ(grid[row][1], "10.000");
        EXPECT_EQ(grid[row][6], "0.000");
    }
    // Nine decades of twelve values give 108 equal pairs. The cut to a hundred applies to the grid
    // only, not to the stored results.
    EXPECT_EQ(tab.state.DividerResults.Count(), 108u)
        << "the designs beyond the hundredth are kept";
}

// A passive divider cannot raise 5 V to 10 V, so no pair qualifies. The grid still gets a data
// row, with NA in all nine columns, so its size alone does not tell whether there are designs.
TEST(DividerTab, ShowsOneRowOfNAWhenNothingIsAccepted) {
    Tab tab;
    const TextGrid grid =
        *tab.Run({"5", "10", "", "0", ""}, Choices(DividerMode::NothingGiven)).grid;
    ASSERT_EQ(grid.size(), 2u);
    EXPECT_EQ(grid[1], TextRow(9, "NA"));
}

// A request that no pair meets keeps its row of NA, and the status says why.
struct NoDesignCase {
    const char* name;
    DividerFieldTexts typed;
    DividerChoices choices;
    const char* status;
};

const NoDesignCase NoDesignCases[] = {
    {"CurrentLimitAtIout",
     {"12", "3.3", "", "1000", "1"},
     Choices(DividerMode::NothingGiven, 1, 2),
     "Žádný návrh: I1 = IOUT + I2, limit I1 musí být větší než IOUT."},
    {"CurrentLimitBelowIout",
     {"12", "5", "10", "2000", "1"},
     Choices(DividerMode::R1Given, 1, 2),
     "Žádný návrh: I1 = IOUT + I2, limit I1 musí být větší než IOUT."},
    {"UoutAboveUin",
     {"5", "10", "", "0", ""},
     Choices(DividerMode::NothingGiven),
     "Žádný návrh: UOUT musí být menší než UIN."},
    {"UoutEqualToUinWinsOverTheLimit",
     {"12", "12", "", "1000", "1"},
     Choices(DividerMode::NothingGiven, 1, 2),
     "Žádný návrh: UOUT musí být menší než UIN."},
    {"NoPairWithinTheModesLimit",
     {"10", "5", "0.001", "0", ""},
     Choices(DividerMode::R2Given, 0, 5),
     "Žádná dvojice řady E192 nemá chybu UOUT pod 5 %."},
    {"NoPairWithinTheCurrentLimit",
     {"12", "5", "", "0", "1"},
     {2, DividerMode::NothingGiven, 1, 4, 0},
     "Žádná dvojice řady E24 nemá chybu UOUT pod 2 % při I1 do 1n00 A."},
};

class NoDesign : public testing::TestWithParam<NoDesignCase> {};

TEST_P(NoDesign, KeepsTheRowOfNAAndSaysWhy) {
    const NoDesignCase& c = GetParam();
    Tab tab;
    const Shown shown = tab.Run(c.typed, c.choices);
    ASSERT_TRUE(shown.grid);
    ASSERT_EQ(shown.grid->size(), 2u);
    EXPECT_EQ((*shown.grid)[1], TextRow(9, "NA"));
    EXPECT_EQ(shown.status, c.status);
}

INSTANTIATE_TEST_SUITE_P(DividerTab, NoDesign, testing::ValuesIn(NoDesignCases),
                         CaseName<NoDesignCase>);

TEST(DividerTab, SaysNothingBesideTheDesignsItFinds) {
    Tab tab;
    EXPECT_EQ(tab.Run({"12", "3.3", "", "1000", "5"}, Choices(DividerMode::NothingGiven)).status,
              "");
    EXPECT_EQ(tab.Run({"10", "5", "", "0", ""}, Choices(DividerMode::NothingGiven)).status, "");
}

TEST(DividerTab, ExportsTheHeaderWithItsColumnWidths) {
    EXPECT_EQ(DividerGridHeaders[0], "  UOUT korig [V]");
    EXPECT_EQ(DividerGridHeaders[8], "  Rozdíl UIN [V]");
    EXPECT_EQ(DividerGridColumnWidths, (std::array<int, 9>{85, 85, 60, 55, 50, 50, 94, 92, 92}));
}

// The worked examples of the given-resistor modes.

struct GivenCase {
    const char* name;
    DividerMode mode;
    const char* iout;
    std::string label;
    // Zero means that the number of designs is not checked for this case.
    std::size_t designs;
    std::vector<TextRow> firstRows;  // columns 0, 2, 3 and 6 of rows 1, 2, ...
};

// All cases divide 12 V to 5 V with 10 kilohms given. For R1 unloaded, R2 is 10k * 5 / 7 = 7k14. A
// load of 100 uA leaves 0.7 - 0.1 = 0.6 mA for R2, so it grows to 5 V / 0.6 mA = 8k33. For R2
// loaded, R1 carries 0.5 + 0.1 = 0.6 mA and is 7 V / 0.6 mA = 11k7. Rows are ordered by the size
// of the deviation, whatever its sign: 6k80 gives 4.857 V, or -2.857 %, and precedes 8k20 with
// 8.132 %.
const GivenCase GivenCases[] = {
    {"R1TenKilohmsUnloaded",
     DividerMode::R1Given,
     "0",
     "R2 =  7k14 Ohm",
     15,
     {{"4.857", " 10k0", " 6k80", "-2.857"}, {"5.407", " 10k0", " 8k20", "8.132"}}},
    {"R2TenKilohmsUnloaded",
     DividerMode::R2Given,
     "0",
     "R1 =  14k0 Ohm",
     17,
     {{"4.800", " 15k0", " 10k0", "-4.000"}}},
    {"R1TenKilohmsLoaded",
     DividerMode::R1Given,
     "100",
     "R2 =  8k33 Ohm",
     0,
     {{"4.956", " 10k0", " 8k20", "-0.879"}, {"5.500", " 10k0", " 10k0", "10.000"}}},
    {"R2TenKilohmsLoaded",
     DividerMode::R2Given,
     "100",
     "R1 =  11k7 Ohm",
     0,
     {{"4.909", " 12k0", " 10k0", "-1.818"}}},
};

class GivenResistor : public testing::TestWithParam<GivenCase> {};

TEST_P(GivenResistor, ShowsTheExactValueAndTheBestDesigns) {
    const GivenCase& c = GetParam();
    Tab tab;
    const Shown outcome = tab.Run({"12", "5", "10", c.iout, ""}, Choices(c.mode, 1));
    EXPECT_EQ(outcome.exactLabel, c.label);
    ASSERT_TRUE(outcome.grid);
    const TextGrid& grid = *outcome.grid;
    if (c.designs > 0) {
        EXPECT_EQ(grid.size(), 1 + c.designs);
    }
    for (std::size_t k = 0; k < c.firstRows.size(); ++k) {
        // Uses at() so that a grid with too few rows fails the test with an exception and is not
        // read past its end.
        const TextRow& row = grid.at(k + 1);
        EXPECT_EQ((TextRow{row[0], row[2], row[3], row[6]}), c.firstRows[k]) << "row " << k + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(DividerTab, GivenResistor, testing::ValuesIn(GivenCases),
                         CaseName<GivenCase>);

// The label shows only three digits, while the state must keep the full value for composing. Each
// run overwrites ExactResistance, so it is checked before the next one.
TEST(DividerTab, KeepsTheExactValuesOfTheWorkedExamples) {
    Tab tab;
    tab.Run({"12", "5", "10", "0", ""}, Choices(DividerMode::R1Given));
    EXPECT_DOUBLE_EQ(tab.state.ExactResistance, 10000.0 * 5 / 7);
    tab.Run({"12", "5", "10", "100", ""}, Choices(DividerMode::R1Given));
    EXPECT_DOUBLE_EQ(tab.state.ExactResistance, 50000.0 / 6);
    tab.Run({"12", "5", "10", "0", ""}, Choices(DividerMode::R2Given));
    EXPECT_DOUBLE_EQ(tab.state.ExactResistance, 14000);
    tab.Run({"12", "5", "10", "100", ""}, Choices(DividerMode::R2Given));
    EXPECT_DOUBLE_EQ(tab.state.ExactResistance, 70000.0 / 6);
}

// 12 V to 3.3 V under 1 mA, E12: the best design is 4k70 / 3k90 at 3.310 V, so the exact
// partner of 4k70 lies near 3k90 and that of 3k90 near 4k70.
TEST(DividerTab, ShowsTheExactPartnerOfTheBestDesignUnderLoad) {
    Tab tab;
    EXPECT_EQ(tab.Run({"12", "3.3", "4.7", "1000", ""}, Choices(DividerMode::R1Given)).exactLabel,
              "R2 =  3k88 Ohm");
    // By hand: R1 carries 8.7 V / 4700 ohms = 1.85106 mA, the load takes 1 mA, and 3.3 V over the
    // remaining 0.85106 mA is 3877.5 ohms.
    EXPECT_EQ(std::get<ComposeValues>(ComposeExactResistance(tab.state)).text, "3.87750");
    EXPECT_EQ(tab.Run({"12", "3.3", "3.9", "1000", ""}, Choices(DividerMode::R2Given)).exactLabel,
              "R1 =  4k71 Ohm");
    // Here R1 carries 3.3 V / 3900 ohms plus 1 mA = 1.84615 mA, and 8.7 V over that is 4712.5
    // ohms.
    EXPECT_EQ(std::get<ComposeValues>(ComposeExactResistance(tab.state)).text, "4.71250");
}

// The exact value found before stays for "Sestav z kombinace".
TEST(DividerTab, LeavesTheLabelAloneInTheModesWithoutAGivenResistor) {
    for (const DividerMode mode :
         {DividerMode::NothingGiven, DividerMode::R1Decade, DividerMode::R2Decade}) {
        // A new tab for each mode, so the kept value can only come from the R1Given run just below
        // and not from the previous mode.
        Tab tab;
        tab.Run({"12", "5", "10", "0", ""}, Choices(DividerMode::R1Given));
        const double exact = tab.state.ExactResistance;
        EXPECT_FALSE(tab.Run({"12", "5", "10", "0", ""}, Choices(mode)).exactLabel);
        EXPECT_EQ(tab.state.exactFinding, ExactFinding::Positive);
        EXPECT_EQ(tab.state.ExactResistance, exact);
    }
}

// Composing the exact value.

struct ComposeCase {
    const char* name;
    double ohms;
    int multiplier;
    const char* text;
};

class Compose : public testing::TestWithParam<ComposeCase> {};

TEST_P(Compose, PicksTheMultiplierAndWritesFiveDecimals) {
    const ComposeValues values = ComposeValuesFor(GetParam().ohms);
    EXPECT_EQ(values.multiplier, GetParam().multiplier);
    EXPECT_EQ(values.text, GetParam().text);
}

// The two boundaries differ: 1000 ohms itself still stays in ohms, while 1000000 ohms already
// becomes megohms. The value is divided by the chosen multiplier and then rounded to five
// decimals, so 7142.857 ohms is written as 7.14286 kilohms.
INSTANTIATE_TEST_SUITE_P(
    DividerTab, Compose,
    testing::Values(ComposeCase{"ExactlyAThousandStaysInOhms", 1000, 0, "1000.00000"},
                    ComposeCase{"ExactlyOneMegaohmIsMegaohms", 1000000, 2, "1.00000"},
                    ComposeCase{"AboveAThousandIsKilohms", 1000.5, 1, "1.00050"},
                    ComposeCase{"BelowOneMegaohmStaysKilohms", 999999.5, 1, "999.99950"},
                    ComposeCase{"FiveSeventhsOfTenKilohms", 10000.0 * 5 / 7, 1, "7.14286"},
                    ComposeCase{"BelowOneOhm", 0.47, 0, "0.47000"}),
    CaseName<ComposeCase>);

TEST(DividerTab, ComposesInTheSeriesOfTheDesign) {
    Tab tab;
    tab.Run({"12", "5", "10", "0", ""}, Choices(DividerMode::R1Given, 1, 4));
    EXPECT_EQ(std::get<ComposeValues>(ComposeExactResistance(tab.state)).series, 4);
    tab.Run({"12", "5", "10", "0", ""}, Choices(DividerMode::NothingGiven, 1, 0));
    EXPECT_EQ(std::get<ComposeValues>(ComposeExactResistance(tab.state)).series, 4)
        << "a search without a given resistor leaves the value and its series";
}

// Composing must not use up or change the stored value, since the user may ask for it repeatedly
// after one design.
TEST(DividerTab, ComposesTheSameValueEveryTime) {
    Tab tab;
    tab.Run({"12", "5", "10", "0", ""}, Choices(DividerMode::R1Given));
    const auto first = std::get<ComposeValues>(ComposeExactResistance(tab.state));
    const auto second = std::get<ComposeValues>(ComposeExactResistance(tab.state));
    EXPECT_EQ(first.text, "7.14286");
    EXPECT_EQ(first.multiplier, 1);
    EXPECT_EQ(second.text, first.text);
}

// Stepping 5 V up to 10 V leaves no usable R1. The earlier 14 kilohms remains in ExactResistance,
// so that number alone does not show that a value is current. The finding has to be consulted, and
// it makes composing answer with a message.
TEST(DividerTab, AScanWithoutAHitKeepsTheLastValueButNeverOffersIt) {
    Tab tab;
    tab.Run({"12", "5", "10", "0", ""}, Choices(DividerMode::R2Given));
    const double found = tab.state.ExactResistance;
    const Shown outcome = tab.Run({"5", "10", "10", "0", ""}, Choices(DividerMode::R2Given));
    EXPECT_EQ(outcome.exactLabel, "R1 nenalezen");
    EXPECT_EQ(tab.state.ExactResistance, found);
    EXPECT_EQ(std::get<Message>(ComposeExactResistance(tab.state)).text,
              "Přesná hodnota odporu nebyla nalezena, není co sestavit z kombinace.");
}

TEST(DividerTab, ANegativeExactResistorIsShownAsNoneAndNotComposed) {
    Tab tab;
    // 1 mA across 10 kOhm drops 10 V, more than UIN - UOUT: no positive R2 exists in the model.
    const Shown outcome = tab.Run({"12", "5", "10", "1000", ""}, Choices(DividerMode::R1Given));
    EXPECT_EQ(outcome.exactLabel, "R2 není kladný");
    // Unlike a value that is not found, a negative one replaces the stored number: 5 V / (0.7 mA -
    // 1 mA) is about -16.7 kilohms. Composing has to refuse it by its finding.
    EXPECT_LT(tab.state.ExactResistance, 0);
    EXPECT_EQ(std::get<Message>(ComposeExactResistance(tab.state)).text,
              "Přesná hodnota odporu není kladná, z kombinace ji sestavit nelze.");
}

TEST(DividerTab, AnEndlessExactResistorIsNotFound) {
    Tab tab;
    // 0.5 A across 14 ohms drops exactly UIN - UOUT: only an endless R2 would do.
    EXPECT_EQ(tab.Run({"12", "5", "14", "500000", ""}, Choices(DividerMode::R1Given, 0)).exactLabel,
              "R2 nenalezen");
}

TEST(DividerTab, HasNothingToComposeBeforeTheFirstSearch) {
    // A default state must not count as holding an exact value, or composing would offer a
    // resistance that no design produced.
    EXPECT_TRUE(std::holds_alternative<Message>(ComposeExactResistance(DividerTabState{})));
}

// Faults.

struct FaultCase {
    const char* name;
    DividerFieldTexts typed;
    DividerMode mode;
    std::string message;
    std::optional<std::string> exactLabel;  // shown before the search faults
};

// These inputs pass the reading and fail only in the search. With UOUT 0 the exact R2 is 0, which
// counts as not positive. A negative given resistor is accepted as typed: -1 kilohm and the 1
// kilohm of the series add up to zero, which gives the division by zero. In the last case 1e306 uA
// is 1e300 A and still fits a double, so the overflow arises during the calculation.
const FaultCase FaultCases[] = {
    {"ZeroOutput",
     {"10", "0", "", "0", ""},
     DividerMode::NothingGiven,
     "Pro zadané hodnoty nelze dělič spočítat. Dělení nulou.",
     std::nullopt},
    {"ZeroOutputGivenR1",
     {"10", "0", "1", "0", ""},
     DividerMode::R1Given,
     "Pro zadané hodnoty nelze dělič spočítat. Dělení nulou.",
     "R2 není kladný"},
    {"ResistorsSummingToZero",
     {"10", "5", "-1", "0", ""},
     DividerMode::R2Given,
     "Pro zadané hodnoty nelze dělič spočítat. Dělení nulou.",
     "R1 nenalezen"},
    {"OverflowingLoad",
     {"1e300", "5", "", "1e306", ""},
     DividerMode::R1Decade,
     "Pro zadané hodnoty nelze dělič spočítat. Přetečení rozsahu čísel.",
     std::nullopt},
};

class Fault : public testing::TestWithParam<FaultCase> {};

TEST_P(Fault, EndsWithACzechMessageAfterShowingTheExactValue) {
    Tab tab;
    // Fills the state with designs and a positive finding first. Without them, a fault that wiped
    // the state could not be told from one that left it alone.
    tab.Run({"12", "5", "10", "0", ""}, Choices(DividerMode::R1Given));
    const std::size_t shownDesigns = tab.state.shownDesigns.size();
    const Shown outcome = tab.Run(GetParam().typed, Choices(GetParam().mode));
    EXPECT_EQ(outcome.message, GetParam().message);
    EXPECT_FALSE(outcome.grid);
    EXPECT_EQ(outcome.exactLabel, GetParam().exactLabel);
    EXPECT_TRUE(outcome.repaired);
    EXPECT_EQ(tab.state.shownDesigns.size(), shownDesigns) << "the grid keeps its designs";
    // Cases with a label have replaced the finding before the fault, so only those without one
    // must still have the finding of the first run.
    if (!GetParam().exactLabel) {
        EXPECT_EQ(tab.state.exactFinding, ExactFinding::Positive) << "no new exact value";
    }
}

INSTANTIATE_TEST_SUITE_P(DividerTab, Fault, testing::ValuesIn(FaultCases), CaseName<FaultCase>);

// The first two designs end during the reading, one silently and one with a message, and neither
// may log a stage. The third reads well and faults on UOUT 0. It has no given resistor, so no
// "exact" entry precedes the stage and the search is the first event.
TEST(DividerTab, StartsTheBusyStateOnlyWhenTheInputsAreRead) {
    Tab tab;
    tab.Run({"", "5", "", "", ""}, Choices(DividerMode::NothingGiven));
    EXPECT_TRUE(tab.events.empty());
    tab.Run({"x", "5", "", "", ""}, Choices(DividerMode::NothingGiven));
    EXPECT_TRUE(tab.events.empty());
    tab.Run({"10", "0", "", "", ""}, Choices(DividerMode::NothingGiven));
    ASSERT_FALSE(tab.events.empty());
    EXPECT_EQ(tab.events.front(), "stage 8 Hledání...")
        << "a fault of the search comes after the busy state began";
    EXPECT_EQ(std::count(tab.events.begin(), tab.events.end(), "stage 0 Třídění ..."), 0)
        << "a faulty search sorts nothing";
}

TEST(DividerTab, ShowsTheExactValueBeforeTheSearchBegins) {
    Tab tab;
    tab.Run({"12", "5", "10", "0", ""}, Choices(DividerMode::R1Given));
    ASSERT_GE(tab.events.size(), 2u);
    // The label has to come before the search, so that the user sees the exact value even when the
    // search then ends in a fault.
    EXPECT_EQ(tab.events[0], "exact");
    EXPECT_EQ(tab.events[1], "stage 8 Hledání...");
}

TEST(DividerTab, KeepsTheShownDesignsForAnotherTab) {
    Tab tab;
    const Shown outcome = tab.Run({"12", "5", "", "100", ""}, Choices(DividerMode::NothingGiven));
    // One shown design for each data row, the header being the extra one. This holds only when
    // something was found, since the NA row has no design behind it.
    ASSERT_EQ(tab.state.shownDesigns.size() + 1, outcome.grid->size());
    const ShownDesign& best = tab.state.shownDesigns.front();
    EXPECT_EQ(best.r1, tab.state.DividerResults[0].R1);
    EXPECT_EQ(best.r2, tab.state.DividerResults[0].R2);
    EXPECT_EQ(best.uin, 12);
    // Kept in amperes, although the field is typed in microamperes.
    EXPECT_DOUBLE_EQ(best.iout, 100e-6);
    EXPECT_EQ(best.series, E12);
    // A search that finds nothing clears the designs, whereas a fault leaves the earlier ones in
    // place, as the Fault cases check.
    tab.Run({"1", "100", "", "0", ""}, Choices(DividerMode::NothingGiven));
    EXPECT_TRUE(tab.state.shownDesigns.empty()) << "a grid of NA shows no design";
}

// The entry controls of "Zadané:".

struct EntryCase {
    const char* name;
    DividerMode mode;
    DividerEntryControls controls;
};

class EntryControls : public testing::TestWithParam<EntryCase> {};

TEST_P(EntryControls, FollowTheModeTable) {
    // Compared member by member, so a failure names the control that differs.
    const DividerEntryControls actual = EntryControlsFor(GetParam().mode);
    const DividerEntryControls& expected = GetParam().controls;
    EXPECT_EQ(actual.labelEnabled, expected.labelEnabled);
    EXPECT_EQ(actual.labelText, expected.labelText);
    EXPECT_EQ(actual.parameterVisible, expected.parameterVisible);
    EXPECT_EQ(actual.parameterEnabled, expected.parameterEnabled);
    EXPECT_EQ(actual.multiplierVisible, expected.multiplierVisible);
    EXPECT_EQ(actual.multiplierEnabled, expected.multiplierEnabled);
    EXPECT_EQ(actual.decadeVisible, expected.decadeVisible);
}

// The given-resistor modes show the parameter and its multiplier, and the decade modes show the
// decade list in their place. With nothing given, the parameter and multiplier stay visible but
// disabled. An unset optional means that the table names no value for that property: no label text
// when nothing is given, and no enabled state for the parameter while it is hidden.
INSTANTIATE_TEST_SUITE_P(
    DividerTab, EntryControls,
    testing::Values(
        EntryCase{"NothingGiven",
                  DividerMode::NothingGiven,
                  {false, std::nullopt, true, false, true, false, false}},
        EntryCase{"R1Given", DividerMode::R1Given, {true, "R1:", true, true, true, true, false}},
        EntryCase{"R2Given", DividerMode::R2Given, {true, "R2:", true, true, true, true, false}},
        EntryCase{"R1Decade",
                  DividerMode::R1Decade,
                  {true, "R1:", false, std::nullopt, false, false, true}},
        EntryCase{"R2Decade",
                  DividerMode::R2Decade,
                  {true, "R2:", false, std::nullopt, false, false, true}}),
    CaseName<EntryCase>);

}  // namespace
