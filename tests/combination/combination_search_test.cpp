/*
 * Checks the resistor pair search against a slow reference that visits every pair, then looks at
 * special values, the known-resistor mode and the later stages one by one. FindCombinations
 * refills both lists, KeepReachableList empties a list that the known resistor rules out, and
 * SortCombinations orders one list by absolute error. The order in which pairs are found is part
 * of what is checked, because sorting keeps it among equal errors.
 */
#include "combination_search.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "case_name.h"
#include "progress_log.h"

namespace {

// Progress that nobody watches.
Progress none;

constexpr int E6 = 0, E12 = 1, E192 = 5;

// The series number also indexes AcceptLimit, so it must be one of the positions 0 to 5.
CombinationInputs General(double wanted, int series) {
    return {wanted, *SeriesByIndex(series), AcceptLimit[series], std::nullopt};
}

// Takes the widened limit, 0.2 instead of 0.1 for E12. Filling the last member is what turns on
// the known-resistor mode.
CombinationInputs Known(double wanted, double fixed, int series) {
    return {wanted, *SeriesByIndex(series), KnownResistorLimit(AcceptLimit[series]), fixed};
}

std::vector<CombinationResult> Records(const CombinationList& list) {
    std::vector<CombinationResult> records;
    for (std::size_t i = 0; i < list.Count(); ++i) records.push_back(list[i]);
    return records;
}

struct Pair {
    double r1, r2;
    bool operator==(const Pair&) const = default;
};

std::vector<Pair> Pairs(const CombinationList& list) {
    std::vector<Pair> pairs;
    for (const CombinationResult& r : Records(list)) pairs.push_back({r.R1, r.R2});
    return pairs;
}

// All five numbers are compared without tolerance, so the reference must do its arithmetic in the
// same form as the search; a formula that is equal only on paper can differ in the last bit.
bool SameRecord(const CombinationResult& a, const CombinationResult& b) {
    return a.Value == b.Value && a.AbsError == b.AbsError && a.Deviation == b.Deviation &&
           a.R1 == b.R1 && a.R2 == b.R2;
}

// The same enumeration said differently: every standard resistor of the nine decades in one
// ascending row after a zero, and each pair of positions p <= q taken once in row order.
struct ReferenceLists {
    std::vector<CombinationResult> series, parallel;
};

ReferenceLists ReferencePairs(const CombinationInputs& inputs) {
    // The leading zero stands for no resistor, so pairs with it give the single resistors of the
    // series list.
    std::vector<double> row{0};
    for (const double decade : DecadeMultiplier) {
        for (const double mantissa : inputs.series.Values()) row.push_back(mantissa * decade);
    }
    const auto accept = [&](double value, double a, double b, double limit,
                            std::vector<CombinationResult>& out) {
        // The form of this formula decides cases at the limit. A value of 900 against 1000 gives 1
        // - 0.9, which as a double is slightly below 0.1 and passes, whereas 100 / 1000 would not.
        const double absError = std::fabs(1 - value / inputs.wanted);
        if (absError < limit)
            out.push_back({value, absError, (value - inputs.wanted) / inputs.wanted, a, b});
    };
    ReferenceLists lists;
    for (std::size_t p = 0; p < row.size(); ++p) {
        // Starting at p takes each pair once and still allows two equal resistors. Zero with zero
        // has an error of 1 and is dropped by the limit.
        for (std::size_t q = p; q < row.size(); ++q) {
            accept(row[p] + row[q], row[p], row[q], inputs.limit, lists.series);
            // A zero has no place in parallel, and two zeros would divide 0 by 0. Parallel pairs
            // are allowed twice the series limit.
            if (p > 0)
                accept(row[p] * row[q] / (row[p] + row[q]), row[p], row[q], 2 * inputs.limit,
                       lists.parallel);
        }
    }
    return lists;
}

void ExpectSameRecords(const CombinationList& list,
                       const std::vector<CombinationResult>& expected) {
    // Stops before the loop could index past a shorter list. It leaves only this helper, so the
    // caller goes on with its next check.
    ASSERT_EQ(list.Count(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_TRUE(SameRecord(list[i], expected[i]))
            << "record " << i << ": " << list[i].R1 << " and " << list[i].R2 << ", expected "
            << expected[i].R1 << " and " << expected[i].R2;
    }
}

// The series by their list index, each row named after its series.
class EverySeries : public testing::TestWithParam<int> {};

TEST_P(EverySeries, FindsWhatVisitingEveryPairFindsInTheSameOrder) {
    // Values at both ends of the range, standard values, pairs exactly at a limit (1100 for
    // E12's 1000) and values between the standard ones.
    const double wanted[] = {0.01, 0.05, 0.1,       0.15,  1000,       1100,
                             2200, 4700, 12345.678, 55555, 97723722.1, 1e8};
    CombinationLists lists;
    for (const double w : wanted) {
        const CombinationInputs inputs = General(w, GetParam());
        // The same lists serve all wanted values, so leftovers from an earlier search would also
        // show up as a mismatch.
        FindCombinations(inputs, lists, none);
        const ReferenceLists expected = ReferencePairs(inputs);
        SCOPED_TRACE(testing::Message() << "wanted " << w);
        ExpectSameRecords(lists.SeriesResults, expected.series);
        ExpectSameRecords(lists.ParallelResults, expected.parallel);
    }
}

// The end of Range is excluded, hence the + 1 to include E192.
INSTANTIATE_TEST_SUITE_P(FindCombinations, EverySeries, testing::Range(E6, E192 + 1),
                         [](const testing::TestParamInfo<int>& row) {
                             return std::string(SeriesNames[row.param]);
                         });

TEST(FindCombinations, ReportsNineDecadesInBothModes) {
    CombinationLists lists;
    for (const CombinationInputs& inputs : {General(4700, E12), Known(4700, 1000, E12)}) {
        ProgressLog log;
        FindCombinations(inputs, lists, log);
        EXPECT_EQ(log.Steps(), 9);
    }
}

TEST(FindCombinations, AStandardValueIsFoundAsASingleResistorFirst) {
    CombinationLists lists;
    FindCombinations(General(2200, E12), lists, none);
    const std::vector<CombinationResult> found = Records(lists.SeriesResults);
    std::vector<Pair> exact;
    for (const CombinationResult& r : found) {
        // An exact zero is a fair test here: 1000 + 1200 is exactly 2200, so the quotient is
        // exactly 1.
        if (r.AbsError == 0) exact.push_back({r.R1, r.R2});
    }
    EXPECT_EQ(exact, (std::vector<Pair>{{0, 2200}, {1000, 1200}}));
}

// The limits are written out as numbers, 0.1 in series and 0.2 in parallel, so this test does not
// follow a change in the AcceptLimit table.
TEST(FindCombinations, KeepsPairsInTheirOrderAndStrictlyWithinTheirLimits) {
    CombinationLists lists;
    FindCombinations(General(1000, E12), lists, none);
    for (const CombinationResult& r : Records(lists.SeriesResults)) {
        EXPECT_LE(r.R1, r.R2);
        EXPECT_LT(r.AbsError, 0.1);
        EXPECT_FALSE(r.R1 == 100 && r.R2 == 1000) << "1100 ohms lies exactly at the limit";
    }
    for (const CombinationResult& r : Records(lists.ParallelResults)) {
        EXPECT_GT(r.R1, 0) << "no resistor is no parallel combination";
        EXPECT_LE(r.R1, r.R2);
        EXPECT_LT(r.AbsError, 0.2);
    }
}

TEST(FindCombinations, TheSmallestWantedValueFindsNothing) {
    CombinationLists lists;
    // This search fills the lists so that the next one has something to clear. For 0.01 ohm even
    // two 0.1 ohm resistors in parallel give 0.05, five times too much.
    FindCombinations(General(4700, E12), lists, none);
    FindCombinations(General(0.01, E12), lists, none);
    EXPECT_EQ(lists.SeriesResults.Count(), 0u) << "the lists are emptied by every search";
    EXPECT_EQ(lists.ParallelResults.Count(), 0u);
}

TEST(FindCombinations, TwoOfTheSmallestResistorsInParallel) {
    CombinationLists lists;
    FindCombinations(General(0.05, E192), lists, none);
    EXPECT_EQ(lists.SeriesResults.Count(), 0u);
    ASSERT_GE(lists.ParallelResults.Count(), 1u);
    EXPECT_EQ(lists.ParallelResults[0].R1, 0.1);
    EXPECT_EQ(lists.ParallelResults[0].R2, 0.1);
    // Doubles near 0.05 lie about 7e-18 apart, so this tolerance allows one rounding step and no
    // more.
    EXPECT_NEAR(lists.ParallelResults[0].Value, 0.05, 1e-17);
}

TEST(FindCombinations, KnownResistorModePairsEveryResistorWithTheKnownOne) {
    CombinationLists lists;
    FindCombinations(Known(4700, 1000, E12), lists, none);
    // The known resistor is always R2 here, so R1 may be the larger one. With a limit of 0.2, 3300
    // and 3900 give 4300 and 4900, while 2700 and 4700 are both off by about 0.213 and drop out.
    EXPECT_EQ(Pairs(lists.SeriesResults), (std::vector<Pair>{{3300, 1000}, {3900, 1000}}));
    FindCombinations(Known(4700, 4700, E12), lists, none);
    ASSERT_GE(lists.SeriesResults.Count(), 1u);
    EXPECT_TRUE(SameRecord(lists.SeriesResults[0], {4700, 0, 0, 0, 4700}))
        << "the known resistor alone";
    for (const CombinationResult& r : Records(lists.ParallelResults)) EXPECT_GT(r.R1, 0);
}

TEST(SortCombinations, OrdersByAbsErrorKeepingTheOrderFoundAndStepsOncePerPass) {
    CombinationList list(4);
    // R2 serves as a tag for the order of entry. Tags 1 and 3 share the error 0.3 with opposite
    // deviations and must stay in that order, giving 4, 2, 1, 3.
    for (const CombinationResult r :
         {CombinationResult{3, 0.3, 0.3, 0, 1}, CombinationResult{1, 0.1, -0.1, 0, 2},
          CombinationResult{4, 0.3, -0.3, 0, 3}, CombinationResult{0, 0.0, 0.0, 0, 4}}) {
        list.Offer(r);
    }
    ProgressLog log;
    SortCombinations(list, log);
    const int passes = log.Steps();
    std::vector<double> order;
    for (const CombinationResult& r : Records(list)) order.push_back(r.R2);
    EXPECT_EQ(order, (std::vector<double>{4, 2, 1, 3}));
    // Only bounds are checked, one pass at least and one per record at most, so the exact number
    // of passes is left open.
    EXPECT_GE(passes, 1);
    EXPECT_LE(passes, 4);
}

struct ReachableCase {
    const char* name;
    CombinationInputs inputs;
    bool seriesKept, parallelKept;
};

class Empties : public testing::TestWithParam<ReachableCase> {};

TEST_P(Empties, TheListThatCannotReachTheWantedValue) {
    const ReachableCase& c = GetParam();
    CombinationLists lists;
    FindCombinations(c.inputs, lists, none);
    // The product is zero if either list is empty. Without this check, a list that was empty from
    // the start would pass as one that was emptied.
    ASSERT_GT(lists.SeriesResults.Count() * lists.ParallelResults.Count(), 0u)
        << "both lists found some";
    KeepReachableList(c.inputs, lists);
    EXPECT_EQ(lists.SeriesResults.Count() > 0, c.seriesKept);
    EXPECT_EQ(lists.ParallelResults.Count() > 0, c.parallelKept);
}

// The values lie close enough for both lists to find something first. For 4000 with a known 4700,
// the known resistor alone is off by 0.175, within the limit of 0.2, so the series list has an
// entry although no sum can come down to 4000.
INSTANTIATE_TEST_SUITE_P(
    KeepReachableList, Empties,
    testing::Values(
        ReachableCase{"KnownAboveWantedKeepsParallel", Known(4000, 4700, E12), false, true},
        ReachableCase{"KnownEqualToWantedKeepsSeries", Known(4700, 4700, E12), true, false},
        ReachableCase{"KnownBelowWantedKeepsSeries", Known(1200, 1000, E12), true, false},
        ReachableCase{"NoKnownResistorKeepsBoth", General(4700, E12), true, true}),
    CaseName<ReachableCase>);

}  // namespace
