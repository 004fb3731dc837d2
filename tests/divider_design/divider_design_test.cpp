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
    ReferenceSearch(const DividerRequest& request) : request_(request) {
        limit_ = ModeAcceptLimit(request.mode, request.seriesLimit);
    }

    std::vector<DividerResult> Accepted() {
        const std::vector<double> mantissas(request_.series.Values().begin(),
                                            request_.series.Values().end());
        const double given = request_.givenResistance;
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

    std::vector<DividerResult> Sorted() {
        std::vector<DividerResult> sorted = Accepted();
        std::stable_sort(
            sorted.begin(), sorted.end(),
            [](const DividerResult& a, const DividerResult& b) { return a.AbsError < b.AbsError; });
        return sorted;
    }

  private:
    void Try(double r1, double r2) {
        const double uin = request_.uin, uout = request_.uout, iout = request_.iout;
        const double uoutCorrected = uin - (uin + r2 * iout) * r1 / (r1 + r2);
        const double deviation = (uoutCorrected - uout) / uout;
        const double absError = std::fabs(1 - uoutCorrected / uout);
        if (absError < limit_) {
            accepted_.push_back({uoutCorrected, absError, deviation, r1, r2,
                                 (uin - uoutCorrected) / r1, uoutCorrected / r2});
        }
    }

    DividerRequest request_;
    double limit_;
    std::vector<DividerResult> accepted_;
};

DividerRequest Request(int series, DividerMode mode, double uin, double uout, double iout,
                       double given = 0, int decade = 0) {
    return {uin,  uout,  iout,  *SeriesByIndex(series), DividerAcceptLimit[series],
            mode, given, decade};
}

std::vector<DividerResult> Designs(const DividerList& list) {
    std::vector<DividerResult> designs;
    for (std::size_t i = 0; i < list.Count(); ++i) designs.push_back(list[i]);
    return designs;
}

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
};

class EveryMode : public testing::TestWithParam<ModeCase> {};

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
    const std::size_t fewer = expected.size() / 3 + 1;
    DividerList small(fewer);
    Design(request, small);
    EXPECT_TRUE(SameDesigns(Designs(small), {expected.begin(), expected.begin() + fewer}))
        << "more pass than fit: the best " << fewer << " of " << expected.size();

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
};

class FullList : public testing::TestWithParam<FullListCase> {};

TEST_P(FullList, KeepsExactlyTheBestDesigns) {
    const FullListCase& c = GetParam();
    const std::vector<DividerResult> all = ReferenceSearch(c.request).Sorted();
    ASSERT_GT(all.size(), c.capacity);
    DividerList list(c.capacity);
    Design(c.request, list);
    EXPECT_TRUE(SameDesigns(Designs(list), {all.begin(), all.begin() + c.capacity}));
}

INSTANTIATE_TEST_SUITE_P(DesignDivider, FullList, testing::ValuesIn(FullListCases),
                         CaseName<FullListCase>);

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
    double uout = half / (1 - limit);
    for (int step = 0; step < 200 && std::fabs(1 - half / uout) != limit; ++step) {
        uout = std::nextafter(uout, std::fabs(1 - half / uout) < limit ? 1e9 : 0.0);
    }
    ASSERT_EQ(std::fabs(1 - half / uout), limit);

    const auto triesTheEqualPair = [&](double wanted) {
        DividerList list(DividerCapacity);
        Design(Request(E12, DividerMode::R1Given, 10, wanted, 0, 1000), list);
        for (std::size_t i = 0; i < list.Count(); ++i) {
            if (list[i].R2 == 1000) return true;
        }
        return false;
    };
    EXPECT_FALSE(triesTheEqualPair(uout)) << "an error equal to the limit is rejected";
    EXPECT_TRUE(triesTheEqualPair(std::nextafter(uout, 0.0))) << "just below the limit is accepted";
}

TEST(DesignDivider, WidensTheLimitByMode) {
    EXPECT_EQ(ModeAcceptLimit(DividerMode::NothingGiven, 0.07), 0.07);
    EXPECT_DOUBLE_EQ(ModeAcceptLimit(DividerMode::R1Given, 0.07), 0.74);
    EXPECT_DOUBLE_EQ(ModeAcceptLimit(DividerMode::R2Given, 0.001), 0.05);
    EXPECT_DOUBLE_EQ(ModeAcceptLimit(DividerMode::R1Decade, 0.1), 0.14);
    EXPECT_DOUBLE_EQ(ModeAcceptLimit(DividerMode::R2Decade, 0.005), 0.045);
}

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
    int searchSteps;
};

class Reports : public testing::TestWithParam<ProgressCase> {};

TEST_P(Reports, SearchStepsPerOuterDecadeThenTheSortWithItsCount) {
    ProgressLog log;
    DividerList list(DividerCapacity);
    DesignDivider(Request(E12, GetParam().mode, 10, 5, 0, 1000, 4), list, log);

    const std::vector<std::string>& events = log.events;
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events[0], "stage 8 Hledání...");
    const auto sort = std::find(events.begin(), events.end(),
                                "stage " + std::to_string(list.Count()) + " Třídění ...");
    ASSERT_NE(sort, events.end());
    EXPECT_EQ(sort - events.begin() - 1, GetParam().searchSteps)
        << "the sort starts after every step";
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

TEST(ExactR2, IsTheClosedFormOfTheSimpleLoadModel) {
    EXPECT_DOUBLE_EQ(ExactR2(12, 5, 0, 10000), 10000.0 * 5 / 7);
    EXPECT_DOUBLE_EQ(ExactR2(12, 5, 0.0001, 10000), 10000);
    EXPECT_LT(ExactR2(12, 5, 0.001, 10000), 0) << "the load drops more than UIN - UOUT across R1";
    EXPECT_THROW(ExactR2(12, 5, 0.5, 14), ArithmeticError) << "UIN - UOUT - IOUT x R1 = 0";
}

TEST(ScanExactR1, StopsAtTheFirstStepJustBelowTheWantedOutput) {
    const std::optional<double> unloaded = ScanExactR1(12, 5, 0, 10000);
    ASSERT_TRUE(unloaded);
    EXPECT_NEAR(*unloaded, 14012.12, 0.01) << "the model's solution is 14000";
    const std::optional<double> loaded = ScanExactR1(12, 5, 0.0001, 10000);
    ASSERT_TRUE(loaded);
    EXPECT_NEAR(*loaded, 10031.72, 0.01);
}

TEST(ScanExactR1, FindsNothingWhenNoStepReachesTheBand) {
    EXPECT_FALSE(ScanExactR1(5, 10, 0, 10000)) << "the output never exceeds UIN";
    EXPECT_FALSE(ScanExactR1(12, -1, 0, 10000)) << "a negative UOUT leaves an empty band";
}

TEST(ScanExactR1, TurnsAFaultIntoAnArithmeticError) {
    EXPECT_THROW(ScanExactR1(12, 5, 0, -0.001), ArithmeticError) << "r + R2 = 0 at the first step";
}

// ScanExactR1 accepts the first step whose output lies strictly between 0.899 and 1.001 x UOUT.
// Only a UOUT that puts an output exactly on a bound tells `>` from `>=` and `<` from `<=`, and
// such a UOUT can be built: a step's output does not depend on UOUT, so the tests take the steps
// as the scan takes them, then try the doubles next to output / factor for the one whose product
// with the factor is exactly that output.
struct ScanStep {
    double r;  // ohms: 0.001 first, then r + r x 0.005 + 0.001
    double u;  // volts: the output with R1 = r; it falls as r grows
};

std::vector<ScanStep> ScanSteps(double uin, double iout, double r2) {
    std::vector<ScanStep> steps;
    for (double r = 0.001; r < 100000000; r = r + r * 0.005 + 0.001)
        steps.push_back({r, (uin - iout * r) - uin * r / (r + r2)});
    return steps;
}

// A UOUT for which factor x UOUT is exactly `u`, if one of the doubles next to u / factor is.
std::optional<double> UoutOnBound(double factor, double u) {
    constexpr double up = std::numeric_limits<double>::infinity();
    double uout = u / factor;
    for (int step = 0; step < 3; ++step) uout = std::nextafter(uout, -up);
    for (int step = 0; step < 7; ++step, uout = std::nextafter(uout, up)) {
        if (factor * uout == u) return uout;
    }
    return std::nullopt;
}

TEST(ScanExactR1, PassesOverAStepExactlyOnTheUpperBound) {
    const double uin = 12, iout = 0, r2 = 10000;
    const std::vector<ScanStep> steps = ScanSteps(uin, iout, r2);
    // The step at which UOUT = 5 stops, put exactly on 1.001 x UOUT.
    std::size_t k = 0;
    while (!(steps[k].u < 1.001 * 5)) ++k;
    const std::optional<double> uout = UoutOnBound(1.001, steps[k].u);
    ASSERT_TRUE(uout);
    EXPECT_EQ(ScanExactR1(uin, *uout, iout, r2), steps[k + 1].r);
}

TEST(ScanExactR1, FindsNothingWhenTheFirstStepLiesExactlyOnTheLowerBound) {
    const double uin = 12, iout = 0, r2 = 10000;
    const std::vector<ScanStep> steps = ScanSteps(uin, iout, r2);
    const std::optional<double> uout = UoutOnBound(0.899, steps[0].u);
    ASSERT_TRUE(uout);
    EXPECT_FALSE(ScanExactR1(uin, *uout, iout, r2)) << "every later step lies below the band";
}

TEST(DesignDivider, GivesNoExactValueWhereItsFormulaFaultsButStillSearches) {
    DividerList list(DividerCapacity);
    EXPECT_FALSE(Design(Request(E12, DividerMode::R1Given, 12, 5, 0.5, 14), list));
    EXPECT_GT(list.Count(), 0u);
    EXPECT_FALSE(Design(Request(E12, DividerMode::R1Decade, 12, 5, 0, 10000, 4), list))
        << "no exact value";
}

}  // namespace
