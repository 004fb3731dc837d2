/*
 * Checks the resistor divider search against a plain enumeration of the same pairs, and the closed
 * formulas for a free resistor against the formula for the loaded output. Request and Limited
 * build the inputs, Design runs the library into a DividerList, and Designs copies that list out
 * so that SameDesigns can compare it with what ReferenceSearch collected. The comparison uses ==,
 * so a change in how either side rounds a value shows as a failure even when the design is
 * practically the same. The progress tests call DesignDivider themselves, because they inspect the
 * reports that Design leaves unread.
 */
#include "divider_design.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "case_name.h"
#include "floating_point.h"
#include "progress_log.h"

namespace {

// The search as the tab has always done it, written out loop by loop: every accepted pair in
// the order tried, then a stable ordering by AbsError. The library must give exactly this.
class ReferenceSearch {
  public:
    // The limit is fixed here by ModeAcceptLimit, the function WidensTheLimitByMode pins with
    // literal values, so an error in the widening would reach both sides of the comparison and
    // only that test would show it.
    ReferenceSearch(const DividerRequest& request) : request_(request) {
        limit_ = ModeAcceptLimit(request.mode, request.seriesLimit);
    }

    // Call this, or Sorted, once per object: accepted_ is never cleared, so a second call would
    // append every accepted pair again. The nesting of the loops is the order of trial that
    // decides ties, R1 outside R2 and the decade outside the mantissa, so swapping two loops
    // changes the expected result.
    std::vector<DividerResult> Accepted() {
        const std::vector<double> mantissas(request_.series.Values().begin(),
                                            request_.series.Values().end());
        const double given = request_.givenResistance;
        // DecadeMultiplier is indexed only in the two modes that use a decade. The 0 for the other
        // modes is a filler that none of their loops read.
        const double fixedMultiplier =
            request_.mode == DividerMode::R1Decade || request_.mode == DividerMode::R2Decade
                ? DecadeMultiplier[request_.decade]
                : 0;
        switch (request_.mode) {
            case DividerMode::NothingGiven:
                for (double m1 : DecadeMultiplier)
                    for (double v1 : mantissas)
                        for (double m2 : DecadeMultiplier)
                            for (double v2 : mantissas) Try(v1 * m1, v2 * m2);
                break;
            case DividerMode::R1Given:
                for (double m2 : DecadeMultiplier)
                    for (double v2 : mantissas) Try(given, v2 * m2);
                break;
            case DividerMode::R2Given:
                for (double m1 : DecadeMultiplier)
                    for (double v1 : mantissas) Try(v1 * m1, given);
                break;
            case DividerMode::R1Decade:
                for (double v1 : mantissas)
                    for (double m2 : DecadeMultiplier)
                        for (double v2 : mantissas) Try(v1 * fixedMultiplier, v2 * m2);
                break;
            case DividerMode::R2Decade:
                for (double m1 : DecadeMultiplier)
                    for (double v1 : mantissas)
                        for (double v2 : mantissas) Try(v1 * m1, v2 * fixedMultiplier);
                break;
        }
        return accepted_;
    }

    // Stability matters because many pairs share the same AbsError: an unstable sort could return
    // them in another order than the one they were tried in.
    std::vector<DividerResult> Sorted() {
        std::vector<DividerResult> sorted = Accepted();
        std::stable_sort(
            sorted.begin(), sorted.end(),
            [](const DividerResult& a, const DividerResult& b) { return a.AbsError < b.AbsError; });
        return sorted;
    }

  private:
    // Rates one pair and keeps it if it passes both limits. Nothing is guarded against division by
    // zero here, so the requests given to this class need a non-zero uout and resistors that do
    // not sum to zero.
    void Try(double r1, double r2) {
        const double uin = request_.uin, uout = request_.uout, iout = request_.iout;
        // Follows from the current through R1 being the current through R2 plus the load. For 12
        // V, 1 mA, R1 = 4700 and R2 = 3900 it gives 12 - 15.9 * 4700 / 8600, about 3.310 V, an
        // error of 0.0032 against a wanted 3.3 V.
        const double uoutCorrected = uin - (uin + r2 * iout) * r1 / (r1 + r2);
        const double deviation = (uoutCorrected - uout) / uout;
        // Not written as the magnitude of deviation: the two expressions are equal on paper but
        // can round differently, and the tests compare AbsError and Deviation with ==.
        const double absError = std::fabs(1 - uoutCorrected / uout);
        const double i1 = (uin - uoutCorrected) / r1;
        // An empty maxI1 means no limit. The magnitude is compared, since a load that feeds
        // current in can turn I1 negative, and a current equal to the limit still passes.
        const bool withinCurrentLimit = !request_.maxI1 || std::fabs(i1) <= *request_.maxI1;
        // The error limit is strict, unlike the current limit: a pair that misses by exactly
        // limit_ is left out.
        if (absError < limit_ && withinCurrentLimit)
            accepted_.push_back(
                {uoutCorrected, absError, deviation, r1, r2, i1, uoutCorrected / r2});
    }

    // Held by value, so a request built as a temporary can be passed in.
    DividerRequest request_;
    double limit_;
    std::vector<DividerResult> accepted_;
};

// The series index selects both the values and the accept limit, which keeps the two matched. Here
// given matters to R1Given and R2Given, and decade, an index into DecadeMultiplier, to R1Decade
// and R2Decade; the defaults serve the modes that use neither.
DividerRequest Request(int series, DividerMode mode, double uin, double uout, double iout,
                       double given = 0, int decade = 0) {
    DividerRequest request;
    request.uin = uin;
    request.uout = uout;
    request.iout = iout;
    request.series = *SeriesByIndex(series);
    request.seriesLimit = DividerAcceptLimit[series];
    request.mode = mode;
    request.givenResistance = given;
    request.decade = decade;
    return request;
}

// Works on its own copy, so the caller's request stays unlimited and one test can run both.
DividerRequest Limited(DividerRequest request, double maxI1) {
    request.maxI1 = maxI1;
    return request;
}

std::vector<DividerResult> Designs(const DividerList& list) {
    std::vector<DividerResult> designs;
    for (std::size_t i = 0; i < list.Count(); ++i) designs.push_back(list[i]);
    return designs;
}

// Passing both end iterators makes lists of different length unequal instead of reading past the
// shorter one. The fields are compared exactly, and a NaN in any of them makes the lists differ.
bool SameDesigns(const std::vector<DividerResult>& a, const std::vector<DividerResult>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const DividerResult& x, const DividerResult& y) {
                          return x.UoutCorrected == y.UoutCorrected && x.AbsError == y.AbsError &&
                                 x.Deviation == y.Deviation && x.R1 == y.R1 && x.R2 == y.R2 &&
                                 x.I1 == y.I1 && x.I2 == y.I2;
                      });
}

// The exact value of the free resistor, then the search, as a design runs them.
std::optional<double> Design(const DividerRequest& request, DividerList& list) {
    const std::optional<double> exact = ExactResistanceOf(request);
    Progress unwatched;
    DesignDivider(request, list, unwatched);
    return exact;
}

// Indexes shared by SeriesByIndex, DividerAcceptLimit and SeriesNames. Indexes 3 and 4 have no
// constant here, but a loop from E6 to E192 visits them too.
constexpr int E6 = 0, E12 = 1, E24 = 2, E192 = 5;

struct ModeCase {
    const char* name;
    DividerRequest request;
};

// Every mode, with inputs that accept many designs of equal and near-equal error, so that a
// wrong enumeration order, a non-strict limit or an unstable ordering shows.
const ModeCase ModeCases[] = {
    {"NothingGivenE12", Request(E12, DividerMode::NothingGiven, 10, 5, 0)},
    {"NothingGivenE6Loaded", Request(E6, DividerMode::NothingGiven, 12, 3.3, 0.0001)},
    {"R1GivenE24", Request(E24, DividerMode::R1Given, 12, 5, 0.0001, 10000)},
    {"R2GivenE12", Request(E12, DividerMode::R2Given, 12, 5, 0, 10000)},
    {"R1DecadeE12", Request(E12, DividerMode::R1Decade, 10, 5, 0, 0, 4)},
    {"R2DecadeE24", Request(E24, DividerMode::R2Decade, 9, 3, 0.00002, 0, 3)},
    {"R2DecadeNinthItem", Request(E12, DividerMode::R2Decade, 10, 5, 0, 0, 8)},
    // A current limit leaves out the low decades, and in R1Given all or nothing.
    {"NothingGivenE12LimitedToFiveMilliamperes",
     Limited(Request(E12, DividerMode::NothingGiven, 12, 3.3, 0.001), 0.005)},
    {"NothingGivenE6LimitedNegativeLoad",
     Limited(Request(E6, DividerMode::NothingGiven, 5, 2.5, -0.0002), 0.0001)},
    {"R2GivenE24Limited", Limited(Request(E24, DividerMode::R2Given, 12, 5, 0.0001, 10000), 6e-4)},
    {"R1DecadeE12Limited", Limited(Request(E12, DividerMode::R1Decade, 10, 5, 0, 0, 2), 0.3)},
};

class EveryMode : public testing::TestWithParam<ModeCase> {};

// At least two expected designs are demanded, or the order would not be tested at all. A new case
// must also accept no more than DividerCapacity designs, because the whole reference is expected
// back; larger searches belong in FullListCases.
TEST_P(EveryMode, GivesExactlyTheDesignsTriedInOrderAndStablyOrdered) {
    const DividerRequest& request = GetParam().request;
    DividerList list(DividerCapacity);
    Design(request, list);
    const std::vector<DividerResult> expected = ReferenceSearch(request).Sorted();
    ASSERT_GT(expected.size(), 1u);
    EXPECT_EQ(list.Count(), expected.size());
    EXPECT_TRUE(SameDesigns(Designs(list), expected));
}

TEST_P(EveryMode, KeepsTheBestWhenMorePassThanFitAndAllWhenTheyFit) {
    const DividerRequest& request = GetParam().request;
    const std::vector<DividerResult> expected = ReferenceSearch(request).Sorted();
    // Smaller than the full count whenever at least two designs are expected: 108 gives 37, and 2
    // gives 1. With one expected design nothing would be cut off.
    const std::size_t fewer = expected.size() / 3 + 1;
    DividerList small(fewer);
    Design(request, small);
    EXPECT_TRUE(SameDesigns(Designs(small), {expected.begin(), expected.begin() + fewer}))
        << "more pass than fit: the best " << fewer << " of " << expected.size();

    // The boundary case: the list becomes full with the last design that passes, and none may be
    // dropped for it.
    DividerList exact(expected.size());
    Design(request, exact);
    EXPECT_TRUE(SameDesigns(Designs(exact), expected)) << "exactly as many pass as fit";
}

INSTANTIATE_TEST_SUITE_P(DesignDivider, EveryMode, testing::ValuesIn(ModeCases),
                         CaseName<ModeCase>);

struct FullListCase {
    const char* name;
    DividerRequest request;
    std::size_t capacity;
};

// Lists that more designs pass than fit: the list must end with exactly the best of them, equal
// ones in the order tried, however the search gets there.
const FullListCase FullListCases[] = {
    {"E192NothingGivenJustBelowTheInput",
     Request(E192, DividerMode::NothingGiven, 10, 9.99142304, 0), DividerCapacity},
    {"E192SecondResistorFromOneMegaohm",
     Request(E192, DividerMode::R2Decade, 10, 9.99653263, 0.01, 0, 7), DividerCapacity},
    // Here the rows sampled first promise more good designs than the whole search holds.
    {"E6BestDesignsScarcerThanSampled", Request(E6, DividerMode::NothingGiven, 10, 7.5, 0.0001),
     40},
    // The best designs within the limit, not the best ones that happen to be within it.
    {"E192NothingGivenWithinOneMilliampere",
     Limited(Request(E192, DividerMode::NothingGiven, 10, 9.99142304, 0), 0.001), DividerCapacity},
};

class FullList : public testing::TestWithParam<FullListCase> {};

TEST_P(FullList, KeepsExactlyTheBestDesigns) {
    const FullListCase& c = GetParam();
    const std::vector<DividerResult> all = ReferenceSearch(c.request).Sorted();
    // Proves that the case really overflows the list, and keeps begin() + c.capacity below within
    // the reference.
    ASSERT_GT(all.size(), c.capacity);
    DividerList list(c.capacity);
    Design(c.request, list);
    EXPECT_TRUE(SameDesigns(Designs(list), {all.begin(), all.begin() + c.capacity}));
}

INSTANTIATE_TEST_SUITE_P(DesignDivider, FullList, testing::ValuesIn(FullListCases),
                         CaseName<FullListCase>);

// Equal resistors give 10 - 10 * R / 2R = 5 V with no error, so all these designs tie at zero and
// only the order of trial separates them. The count is 9 decades times 12 values, 108.
TEST(DesignDivider, HalfOfTenVoltsIsEveryEqualPairInTheOrderTried) {
    DividerList list(DividerCapacity);
    Design(Request(E12, DividerMode::NothingGiven, 10, 5, 0), list);
    ASSERT_EQ(list.Count(), 108u);
    std::size_t k = 0;
    for (const double multiplier : DecadeMultiplier) {
        for (const double mantissa : SeriesByIndex(E12)->Values()) {
            EXPECT_EQ(list[k].R1, mantissa * multiplier);
            EXPECT_EQ(list[k].R2, mantissa * multiplier);
            EXPECT_EQ(list[k].AbsError, 0.0);
            ++k;
        }
    }
}

// Without load, positive resistors keep the output between 0 and 5 V, so every pair misses the
// wanted 10 V by an error of at least 0.5. Each series must reject that, including those at
// indexes 3 and 4.
TEST(DesignDivider, AcceptsNothingWhenTheOutputWouldExceedTheInput) {
    for (int series = E6; series <= E192; ++series) {
        DividerList list(DividerCapacity);
        Design(Request(series, DividerMode::NothingGiven, 5, 10, 0), list);
        EXPECT_EQ(list.Count(), 0u) << SeriesNames[series];
    }
}

TEST(DesignDivider, RejectsAPairWhoseErrorEqualsTheLimit) {
    // R1 = R2 = 1 kOhm halves 10 V; find a UOUT at which that pair misses by exactly the limit.
    const double limit = ModeAcceptLimit(DividerMode::R1Given, DividerAcceptLimit[E12]);
    const double half = 10 - 10 * 1000.0 / (1000.0 + 1000.0);
    // Solves 1 - half / uout = limit for uout. With a limit of 0.5, for example, this gives 5 /
    // 0.5 = 10 V, and 1 - 5 / 10 is 0.5 again. For other limits rounding may leave the result a
    // few representable values away.
    double uout = half / (1 - limit);
    // Walks one representable double at a time until the computed error equals the limit bit for
    // bit. As uout lies above half, raising it raises the error, which sets the direction of each
    // step. The 200 steps bound the walk if no double hits the limit, and the assertion after it
    // then stops the test.
    for (int step = 0; step < 200 && std::fabs(1 - half / uout) != limit; ++step) {
        uout = std::nextafter(uout, std::fabs(1 - half / uout) < limit ? 1e9 : 0.0);
    }
    ASSERT_EQ(std::fabs(1 - half / uout), limit);

    // Tells whether the search with R1 = 1000 kept the pair with R2 = 1000. Other values of R2 may
    // pass or fail as they like, so the whole list is scanned instead of its count being checked.
    const auto triesTheEqualPair = [&](double wanted) {
        DividerList list(DividerCapacity);
        Design(Request(E12, DividerMode::R1Given, 10, wanted, 0, 1000), list);
        for (std::size_t i = 0; i < list.Count(); ++i) {
            if (list[i].R2 == 1000) return true;
        }
        return false;
    };
    EXPECT_FALSE(triesTheEqualPair(uout)) << "an error equal to the limit is rejected";
    // Lowering uout by one representable value brings it nearer to the 5 V the pair delivers, so
    // the error falls under the limit.
    EXPECT_TRUE(triesTheEqualPair(std::nextafter(uout, 0.0))) << "just below the limit is accepted";
}

TEST(DesignDivider, WidensTheLimitByMode) {
    EXPECT_EQ(ModeAcceptLimit(DividerMode::NothingGiven, 0.07), 0.07);
    EXPECT_DOUBLE_EQ(ModeAcceptLimit(DividerMode::R1Given, 0.07), 0.74);
    EXPECT_DOUBLE_EQ(ModeAcceptLimit(DividerMode::R2Given, 0.001), 0.05);
    EXPECT_DOUBLE_EQ(ModeAcceptLimit(DividerMode::R1Decade, 0.1), 0.14);
    EXPECT_DOUBLE_EQ(ModeAcceptLimit(DividerMode::R2Decade, 0.005), 0.045);
}

// Index 8 is the last of the nine decades. Only the resistor whose decade is fixed is checked, the
// other one being free to take any decade.
TEST(DesignDivider, SearchesTheNinthDecadeItemFromTenMegaohms) {
    for (const DividerMode mode : {DividerMode::R1Decade, DividerMode::R2Decade}) {
        DividerList list(DividerCapacity);
        Design(Request(E12, mode, 10, 5, 0, 0, 8), list);
        ASSERT_GT(list.Count(), 0u);
        for (std::size_t i = 0; i < list.Count(); ++i) {
            const double fixed = mode == DividerMode::R1Decade ? list[i].R1 : list[i].R2;
            EXPECT_GE(fixed, 10e6);
            EXPECT_LT(fixed, 100e6);
        }
    }
}

struct CurrentLimitCase {
    const char* name;
    double maxI1;  // amperes
    // Expected number of designs, written as a literal so that the test does not rest on the
    // comparison with the filtered list alone.
    std::size_t designs;
};

class CurrentLimit : public testing::TestWithParam<CurrentLimitCase> {};

// 12 V to 3.3 V under 1 mA: without a limit, the lowest decades come first and draw amperes.
TEST_P(CurrentLimit, KeepsOnlyDesignsDrawingAtMostTheLimitThroughR1) {
    const CurrentLimitCase& c = GetParam();
    const DividerRequest unlimited = Request(E12, DividerMode::NothingGiven, 12, 3.3, 0.001);
    DividerList all(DividerCapacity), limited(DividerCapacity);
    Design(unlimited, all);
    Design(Limited(unlimited, c.maxI1), limited);
    // Filtering the unlimited result is a valid reference only while that search fits into
    // DividerCapacity. If it were cut to the best designs, the limited search could rightly hold
    // some that are absent here.
    std::vector<DividerResult> within;
    for (const DividerResult& design : Designs(all)) {
        if (std::fabs(design.I1) <= c.maxI1) within.push_back(design);
    }
    EXPECT_EQ(limited.Count(), c.designs);
    EXPECT_TRUE(SameDesigns(Designs(limited), within)) << "in the order of the unlimited search";
}

INSTANTIATE_TEST_SUITE_P(DesignDivider, CurrentLimit,
                         testing::Values(CurrentLimitCase{"FiveMilliamperes", 0.005, 17},
                                         CurrentLimitCase{"OneMicroampereLeavesNone", 1e-6, 0},
                                         CurrentLimitCase{"AnyDesignFitsTenThousandAmperes", 1e4,
                                                          64}),
                         CaseName<CurrentLimitCase>);

// The limit is taken from a computed I1 so that it matches to the last bit. For this request the
// best pair is 1000 and 1000 ohms, which draws 5 V / 1000 = 5 mA.
TEST(DesignDivider, KeepsADesignThatDrawsExactlyTheLimit) {
    const DividerRequest request = Request(E12, DividerMode::R1Given, 10, 5, 0, 1000);
    DividerList all(DividerCapacity);
    Design(request, all);
    ASSERT_GT(all.Count(), 1u);
    const double i1 = all[0].I1;
    DividerList limited(DividerCapacity);
    Design(Limited(request, std::fabs(i1)), limited);
    ASSERT_GT(limited.Count(), 0u);
    EXPECT_EQ(limited[0].I1, i1) << "|I1| equal to the limit takes part";
    // One representable value lower, the same design must drop out. The list is reused on purpose
    // or not, but the check holds only if a search replaces what the previous one left in it.
    Design(Limited(request, std::nextafter(std::fabs(i1), 0.0)), limited);
    for (std::size_t i = 0; i < limited.Count(); ++i) EXPECT_NE(limited[i].I1, i1);
}

// The best R2 here is 8200, which yields about 4.956 V, not the wanted 5 V. I1 is then about
// 0.7044 mA and I2 about 0.6044 mA, 0.1 mA apart as the load requires; currents taken from the
// wanted output would not match.
TEST(DesignDivider, FillsTheCurrentsFromTheCorrectedOutput) {
    DividerList list(DividerCapacity);
    Design(Request(E12, DividerMode::R1Given, 12, 5, 0.0001, 10000), list);
    ASSERT_GT(list.Count(), 0u);
    const DividerResult& best = list[0];
    EXPECT_EQ(best.R1, 10000);
    EXPECT_EQ(best.I1, (12 - best.UoutCorrected) / best.R1);
    EXPECT_EQ(best.I2, best.UoutCorrected / best.R2);
    EXPECT_NEAR(best.I1, best.I2 + 0.0001, 1e-15) << "I1 = I2 + IOUT";
}

struct ProgressCase {
    const char* name;
    DividerMode mode;
    // Number of reports between the start of the search and the start of the sort: one for each of
    // the nine decades, or none when a decade is fixed.
    int searchSteps;
};

class Reports : public testing::TestWithParam<ProgressCase> {};

TEST_P(Reports, SearchStepsPerOuterDecadeThenTheSortWithItsCount) {
    ProgressLog log;
    DividerList list(DividerCapacity);
    // Carries both a given resistance and a decade, so the same arguments suit each mode.
    DesignDivider(Request(E12, GetParam().mode, 10, 5, 0, 1000, 4), list, log);

    const std::vector<std::string>& events = log.events;
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events[0], "stage 8 Hledání...");
    const auto sort = std::find(events.begin(), events.end(),
                                "stage " + std::to_string(list.Count()) + " Třídění ...");
    ASSERT_NE(sort, events.end());
    // The sort's position in the log counts the events before it, and the one subtracted is the
    // opening stage. With nine steps the sort sits at index 10, and 10 - 1 = 9.
    EXPECT_EQ(sort - events.begin() - 1, GetParam().searchSteps)
        << "the sort starts after every step";
    // Everything after the sort's stage. The next check requires all of it to be steps, so no
    // further stage may follow the sort.
    const auto passes = events.end() - sort - 1;
    EXPECT_EQ(std::count(sort + 1, events.end(), "step"), passes);
    EXPECT_GE(passes, 1);
    EXPECT_LE(static_cast<std::size_t>(passes), list.Count())
        << "a bar of maximum `count` never overflows";
}

INSTANTIATE_TEST_SUITE_P(DesignDivider, Reports,
                         testing::Values(ProgressCase{"NothingGiven", DividerMode::NothingGiven, 9},
                                         ProgressCase{"R1Given", DividerMode::R1Given, 9},
                                         ProgressCase{"R2Given", DividerMode::R2Given, 9},
                                         ProgressCase{"R1Decade", DividerMode::R1Decade, 0},
                                         ProgressCase{"R2Decade", DividerMode::R2Decade, 0}),
                         CaseName<ProgressCase>);

// A wanted output above the input leaves nothing to sort, yet the sort stage is still announced,
// with a maximum of 0 and no step after it.
TEST(DesignDivider, ReportsAnEmptySortWithoutPasses) {
    ProgressLog log;
    DividerList list(DividerCapacity);
    DesignDivider(Request(E12, DividerMode::R1Decade, 5, 10, 0), list, log);
    EXPECT_EQ(log.events, (std::vector<std::string>{"stage 8 Hledání...", "stage 0 Třídění ..."}));
}

struct FaultCase {
    const char* name;
    DividerRequest request;
};

class Faults : public testing::TestWithParam<FaultCase> {};

// In plain floating-point arithmetic these inputs would quietly produce infinities or NaN. A zero
// output is a divisor in the error, R1 = -1000 meets R2 = 1000 in a zero sum, and 1e300 V and A
// push the products beyond the range of a double.
TEST_P(Faults, BecomeAnArithmeticErrorInsteadOfInfiniteOrUndefinedDesigns) {
    DividerList list(DividerCapacity);
    EXPECT_THROW(Design(GetParam().request, list), ArithmeticError);
}

INSTANTIATE_TEST_SUITE_P(
    DesignDivider, Faults,
    testing::Values(
        FaultCase{"ZeroOutput", Request(E12, DividerMode::NothingGiven, 10, 0, 0)},
        FaultCase{"ZeroOutputInADecade", Request(E12, DividerMode::R2Decade, 10, 0, 0, 0, 4)},
        FaultCase{"ResistorsSummingToZero", Request(E12, DividerMode::R1Given, 10, 5, 0, -1000)},
        FaultCase{"ZeroGivenR2", Request(E6, DividerMode::R2Given, 10, 9, 0, 0)},
        FaultCase{"Overflow", Request(E12, DividerMode::NothingGiven, 1e300, 5, 1e300)}),
    CaseName<FaultCase>);

// The exact value of the free resistor, put into the formula the designs are rated with,
// gives the wanted output, whichever way the load current flows.
struct ExactCase {
    const char* name;
    double uin, uout, iout;  // volts, volts, amperes
    double given;            // ohms: R1 for ExactR2, R2 for ExactR1
};

const ExactCase ExactCases[] = {
    {"TwelveToThreePointThreeUnderOneMilliampere", 12, 3.3, 0.001, 4700},
    {"Unloaded", 12, 5, 0, 10000},
    {"LoadDrawing", 12, 5, 0.0001, 10000},
    {"LoadFeeding", 12, 5, -0.0001, 10000},
    {"LoadFeedingOneMilliampere", 5, 1.8, -0.001, 1000},
    {"MainsToLogic", 230, 3.3, 5e-6, 1e6},
    {"OutputJustBelowTheInput", 1, 0.999, 1e-9, 0.1},
    {"SmallOutputFedByTheLoad", 3.3, 0.1, -1e-6, 47000},
};

class ExactValue : public testing::TestWithParam<ExactCase> {};

// Uses the same given resistance twice, first as R1 to find R2 and then as R2 to find R1, and puts
// each pair back into UoutCorrectedOf. The tolerance scales with uout, so outputs of 0.1 V and 5 V
// are held to the same relative precision.
TEST_P(ExactValue, GivesTheWantedOutputUnderTheLoad) {
    const ExactCase& c = GetParam();
    const double r2 = ExactR2(c.uin, c.uout, c.iout, c.given);
    ASSERT_GT(r2, 0);
    EXPECT_NEAR(UoutCorrectedOf(c.uin, c.iout, c.given, r2), c.uout, 1e-12 * c.uout) << "R2 " << r2;
    const std::optional<double> r1 = ExactR1(c.uin, c.uout, c.iout, c.given);
    ASSERT_TRUE(r1);
    EXPECT_NEAR(UoutCorrectedOf(c.uin, c.iout, *r1, c.given), c.uout, 1e-12 * c.uout)
        << "R1 " << *r1;
}

INSTANTIATE_TEST_SUITE_P(Divider, ExactValue, testing::ValuesIn(ExactCases), CaseName<ExactCase>);

// By hand, R2 = 3.3 * 4700 / (12 - 3.3 - 4.7) = 15510 / 4 = 3877.5, and R1 = 8.7 * 3900 / (3.3 +
// 3.9) = 33930 / 7.2 = 4712.5.
TEST(ExactValue, OfTwelveToThreePointThreeUnderOneMilliampereNeedsTheDesignsResistors) {
    EXPECT_DOUBLE_EQ(ExactR2(12, 3.3, 0.001, 4700), 3877.5) << "the best design has 3k90";
    EXPECT_DOUBLE_EQ(*ExactR1(12, 3.3, 0.001, 3900), 4712.5) << "the best design has 4k70";
}

TEST(ExactValue, WithoutLoadIsTheRatioOfTheVoltages) {
    EXPECT_EQ(ExactR2(12, 5, 0, 10000), 10000.0 * 5 / 7);
    EXPECT_DOUBLE_EQ(*ExactR1(12, 5, 0, 10000), 14000);
}

// The denominator is what remains of the voltage difference after the load's drop across R1. The
// first case leaves 7 - 10 = -3 V and so a negative resistance, which is returned as it is; the
// second leaves 7 - 7 = 0, which is a fault.
TEST(ExactR2, IsNotPositiveWhereTheLoadAloneDropsMoreThanTheDifference) {
    EXPECT_LT(ExactR2(12, 5, 0.001, 10000), 0) << "1 mA x 10 kOhm > 12 V - 5 V";
    EXPECT_THROW(ExactR2(12, 5, 0.5, 14), ArithmeticError) << "UIN - UOUT - IOUT x R1 = 0";
}

// The accepted range is open at both ends, above 0 and below 100 Mohm: 100 V * 1e6 / 1 V is
// exactly 1e8 and is refused, while 99.9 V gives 99.9e6. A result outside the range is an empty
// optional, but a zero denominator, as in 5 - 0.0005 * 10000, throws.
TEST(ExactR1, IsNothingOutsideTheRangeOfTheSearch) {
    EXPECT_FALSE(ExactR1(5, 10, 0, 10000)) << "the output never exceeds UIN: R1 < 0";
    EXPECT_FALSE(ExactR1(12, 12, 0, 10000)) << "R1 = 0";
    EXPECT_FALSE(ExactR1(12, 5, -0.0006, 10000)) << "the load feeds more than R2 takes";
    EXPECT_FALSE(ExactR1(101, 1, 0, 1e6)) << "exactly 100 Mohm";
    EXPECT_DOUBLE_EQ(*ExactR1(100.9, 1, 0, 1e6), 99.9e6) << "just below 100 Mohm";
    EXPECT_THROW(ExactR1(12, 5, -0.0005, 10000), ArithmeticError) << "UOUT + IOUT x R2 = 0";
}

TEST(DesignDivider, GivesNoExactValueWhereItsFormulaFaultsButStillSearches) {
    DividerList list(DividerCapacity);
    // The exact R2 would divide by 12 - 5 - 0.5 * 14 = 0, and Design must turn that into an empty
    // value instead of an exception. Real pairs still come close: R2 = 1000 gives about 4.93 V,
    // and larger values approach 5 V.
    EXPECT_FALSE(Design(Request(E12, DividerMode::R1Given, 12, 5, 0.5, 14), list));
    EXPECT_GT(list.Count(), 0u);
    // With only a decade fixed both resistors are still open, so there is no single value to solve
    // for, even though a given resistance is passed along.
    EXPECT_FALSE(Design(Request(E12, DividerMode::R1Decade, 12, 5, 0, 10000, 4), list))
        << "no exact value";
}

}  // namespace
