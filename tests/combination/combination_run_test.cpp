/*
 * Follows a search from the typed fields to the two text grids that show its results.
 * CombinationGridText is first tried alone on hand-made lists, then RunCombinationSearch is run
 * whole and its grids, progress events and rejections are compared. The caller owns the result
 * lists and passes them in, so they outlive one run; the rejection tests depend on this to see
 * that earlier results stay. Expected texts are matched exactly, including leading blanks.
 */
#include "combination_run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_name.h"
#include "combination_grid.h"
#include "notation.h"
#include "progress_log.h"

namespace {

constexpr int R = 0, k = 1;
constexpr int E12 = 1, E192 = 5;

const TextRow Header{" Výsledek [Ohm]", " R1 [Ohm]", " R2 [Ohm]", " Chyba [%]", " Rozdíl [Ohm]"};
const TextRow NotAvailable{"NA", "NA", "NA", "NA", "NA"};

// Records go in as given and nothing sorts them, so the grid tests below see them in exactly this
// order.
CombinationList ListOf(std::initializer_list<CombinationResult> records) {
    CombinationList list(CombinationCapacity);
    for (const CombinationResult& r : records) list.Offer(r);
    return list;
}

TEST(CombinationGridText, ShowsEachColumnInItsFormat) {
    const double wanted = 4700;
    // Each record holds value, absolute error, signed deviation, R1 and R2. 4900 against 4700 is
    // 200 / 4700, shown as 4.255 percent. The third record shows that the sign comes from the
    // deviation, not from the absolute error. The fourth stores a zero deviation with a value of
    // 4744.9: the percentage stays 0.000 while the difference reads 44R9, so the difference is
    // worked out from value and wanted. It also stays last despite its zero error, since the grid
    // does not sort.
    const CombinationList list = ListOf({{4700, 0, 0, 0, 4700},
                                         {4900, 200 / wanted, 200 / wanted, 3900, 1000},
                                         {4300, 400 / wanted, -400 / wanted, 3300, 1000},
                                         {4744.9, 0, 0, 0, 98800000}});
    EXPECT_EQ(CombinationGridText(list, wanted),
              (TextGrid{Header,
                        {" 4k70", " 0R00", " 4k70", "0.000", " 0R00"},
                        {" 4k90", " 3k90", " 1k00", "4.255", " 200R"},
                        {" 4k30", " 3k30", " 1k00", "-8.511", "-400R"},
                        {" 4k75", " 0R00", " 98M8", "0.000", " 44R9"}}));
}

TEST(CombinationGridText, AnEmptyListShowsOneRowOfNA) {
    EXPECT_EQ(CombinationGridText(ListOf({}), 1000), (TextGrid{Header, NotAvailable}));
}

TEST(CombinationGridText, ShowsAtMostTheFirstTenRecords) {
    // The counts lie on both sides of the ten-row limit, where an off-by-one would show.
    for (const std::size_t count : {1u, 9u, 10u, 11u, 25u}) {
        CombinationList list(CombinationCapacity);
        for (std::size_t i = 0; i < count; ++i) list.Offer({1000.0 + i, 0, 0, 0, 1000.0 + i});
        const TextGrid grid = CombinationGridText(list, 1000);
        ASSERT_EQ(grid.size(), std::min<std::size_t>(count, 10) + 1) << count << " records";
        // Row 0 is the header, so the last row shows record size - 2. With 25 records the grid has
        // 11 rows and ends with record 9, whose R2 is 1009.
        EXPECT_EQ(grid.back()[2], FormatResistance(1000.0 + grid.size() - 2));
    }
}

TEST(CombinationGridText, HeaderTextsAndWidthsForTheWindow) {
    EXPECT_EQ(TextRow(CombinationGridHeaders.begin(), CombinationGridHeaders.end()), Header);
    EXPECT_EQ(CombinationGridColumnWidths, (std::array<int, 5>{90, 60, 60, 60, 75}));
}

struct GridsCase {
    const char* name;
    CombinationFields fields;
    TextGrid series, parallel;
};

class SearchShows : public testing::TestWithParam<GridsCase> {};

TEST_P(SearchShows, TheseGrids) {
    const GridsCase& c = GetParam();
    CombinationLists lists;
    CombinationSteps none;
    const auto outcome = RunCombinationSearch(c.fields, ',', lists, none);
    const auto* grids = ResultOf(outcome);
    ASSERT_NE(grids, nullptr);
    // Only as many leading rows are compared as the case lists, so a case with just the header
    // checks nothing below it. The cap at the real size keeps the range valid, and a grid that is
    // too short then fails the comparison.
    const auto shownRows = [](const TextGrid& all, std::size_t rows) {
        return TextGrid(all.begin(), all.begin() + std::min(rows, all.size()));
    };
    EXPECT_EQ(shownRows(grids->series, c.series.size()), c.series);
    EXPECT_EQ(shownRows(grids->parallel, c.parallel.size()), c.parallel);
}

// Rows come sorted by absolute error, and equal errors keep the order found, so 2200 alone
// precedes 1000 with 1200. A known 4700 cannot give 1000 in series, as adding a resistor only
// raises it; in parallel 1200 gives 1200 * 4700 / 5900, about 956 ohms or -4.407 percent. When the
// known value equals the wanted one, it serves alone and the parallel grid shows NA.
INSTANTIATE_TEST_SUITE_P(
    Combination, SearchShows,
    testing::Values(GridsCase{"StandardValueAloneThenAnExactPair",
                              {"2,2", k, "", k, E12, false},
                              {Header,
                               {" 2k20", " 0R00", " 2k20", "0.000", " 0R00"},
                               {" 2k20", " 1k00", " 1k20", "0.000", " 0R00"}},
                              {Header}},
                    GridsCase{"KnownAboveWantedKeepsOnlyParallel",
                              {"1", k, "4700", R, E12, true},
                              {Header, NotAvailable},
                              {Header,
                               {" 956R", " 1k20", " 4k70", "-4.407", "-44R1"},
                               {" 1k14", " 1k50", " 4k70", "13.710", " 137R"},
                               {" 825R", " 1k00", " 4k70", "-17.544", "-175R"},
                               {" 1k30", " 1k80", " 4k70", "30.154", " 302R"},
                               {" 698R", " 820R", " 4k70", "-30.181", "-302R"}}},
                    GridsCase{"KnownEqualToWantedShowsItAloneAndNoParallel",
                              {"4,7", k, "4,7", k, E12, true},
                              {Header, {" 4k70", " 0R00", " 4k70", "0.000", " 0R00"}},
                              {Header, NotAvailable}},
                    GridsCase{"NothingAtTheLowestValue",
                              {"0,01", R, "", k, E12, false},
                              {Header, NotAvailable},
                              {Header, NotAvailable}},
                    GridsCase{"TwoSmallestInParallel",
                              {"0.05", R, "", k, E192, false},
                              {Header, NotAvailable},
                              {Header, {" 0R05", " 0R10", " 0R10", "0.000", " 0R00"}}}),
    CaseName<GridsCase>);

TEST(RunCombinationSearch, KnownResistorParallelListHasExactlyFiveRows) {
    CombinationLists lists;
    CombinationSteps none;
    const auto outcome = RunCombinationSearch({"1", k, "4700", R, E12, true}, ',', lists, none);
    // Five records and the header make six rows. Twice the widened E12 limit is 0.4: 820 with 4700
    // is off by 0.302 and fits, while the next candidates, 680 and 2200, are off by about 0.406
    // and 0.499.
    EXPECT_EQ(std::get<CombinationGrids>(outcome).parallel.size(), 6u);
}

// What a caller sees of one search, in order.
struct StepLog : ProgressLog<CombinationSteps> {
    void TextsRepaired(const RepairedTexts& t) override { events.push_back("texts " + t.value); }
};

TEST(RunCombinationSearch, ReportsItsStagesInOrder) {
    CombinationLists lists;
    StepLog log;
    RunCombinationSearch({"4.7", k, "1", k, E12, true}, ',', lists, log);
    std::vector<std::string> expected{"texts 4,7", "stage 8 Hledání..."};
    // One step is reported for each of the nine decades searched. The series list then holds two
    // pairs, 3300 and 3900 with 1000, and sorting them takes one step. The parallel list has been
    // emptied, because a known 1000 cannot give 4700 in parallel, so its stage ends without a
    // step.
    expected.insert(expected.end(), 9, "step");
    expected.push_back("stage 2 Třídění sériové...");
    expected.push_back("step");
    expected.push_back("stage 0 Třídění paralelní...");
    EXPECT_EQ(log.events, expected);
}

struct RejectedCase {
    const char* name;
    CombinationFields fields;
    std::vector<std::string> events;
    const char* message;  // nullptr: ends without a word
};

class ARejectedSearch : public testing::TestWithParam<RejectedCase> {};

TEST_P(ARejectedSearch, LeavesThePreviousResults) {
    const RejectedCase& c = GetParam();
    CombinationLists lists;
    CombinationSteps none;
    // A valid search first fills both lists; with empty lists, a rejected search that cleared them
    // would go unnoticed.
    RunCombinationSearch({"4,7", k, "", k, E12, false}, ',', lists, none);
    const std::size_t seriesCount = lists.SeriesResults.Count();
    const std::size_t parallelCount = lists.ParallelResults.Count();
    // The log joins only the second search, so events of the first one cannot mix in.
    StepLog log;
    const auto outcome = RunCombinationSearch(c.fields, ',', lists, log);
    EXPECT_EQ(log.events, c.events) << "no busy state without valid inputs";
    if (c.message == nullptr) {
        EXPECT_TRUE(std::holds_alternative<SilentEnd>(outcome));
    } else {
        EXPECT_EQ(std::get<Message>(outcome).text, c.message);
    }
    EXPECT_EQ(lists.SeriesResults.Count(), seriesCount);
    EXPECT_EQ(lists.ParallelResults.Count(), parallelCount);
}

// Empty fields end before any event. The other rows log their repaired text first, even "4,7x",
// because the marks are replaced before the text is read as a number. 101000 with k is 101
// megaohms, just above the highest accepted value.
INSTANTIATE_TEST_SUITE_P(
    RunCombinationSearch, ARejectedSearch,
    testing::Values(RejectedCase{"EmptyValue", {"", k, "", k, E12, false}, {}, nullptr},
                    RejectedCase{"EmptyKnownValue", {"4.7", k, "", k, E12, true}, {}, nullptr},
                    RejectedCase{"NotANumber",
                                 {"4.7x", k, "", k, E12, false},
                                 {"texts 4,7x"},
                                 "Zadaný řetězec není číslo"},
                    RejectedCase{"OutOfRange",
                                 {"101000", k, "", k, E12, false},
                                 {"texts 101000"},
                                 "Zadaná hodnota je mimo rozsah"}),
    CaseName<RejectedCase>);

}  // namespace
