#include "network_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "case_name.h"
#include "network_brute_force.h"
#include "progress_log.h"
#include "value_list.h"

namespace {

constexpr int E6 = 0, E12 = 1, E24 = 2, E192 = 5;

std::vector<double> Series(int index) { return SeriesValues(*SeriesByIndex(index)); }

// Values spread at random over the whole range, as an own-values file may hold them.
std::vector<double> RandomValues(unsigned seed, int count) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> exponent(-2, 8);
    std::vector<double> values;
    for (int k = 0; k < count; ++k) values.push_back(std::pow(10.0, exponent(random)));
    return DistinctValues(values);
}

std::vector<double> ErrorsOf(const NetworkList& list) {
    std::vector<double> errors;
    for (std::size_t k = 0; k < list.Count(); ++k) errors.push_back(list[k].AbsError);
    return errors;
}

struct BruteForceCase {
    const char* name;
    std::vector<double> values;
    double wanted;
    int maxParts;
    std::size_t best = NetworksPerCount;
};

class SameBestErrorsAsEveryNetwork : public testing::TestWithParam<BruteForceCase> {};

TEST_P(SameBestErrorsAsEveryNetwork, AtEveryCount) {
    const BruteForceCase& c = GetParam();
    NetworkWorkspace workspace(c.best);
    Progress silent;
    FindNetworks({c.wanted, c.values, c.maxParts}, workspace, silent);
    for (int parts = 1; parts <= c.maxParts; ++parts) {
        const std::vector<double> expected = BestErrors(c.values, c.wanted, parts, c.best);
        const std::vector<double> found = ErrorsOf(workspace.lists[parts - 1]);
        ASSERT_EQ(found.size(), expected.size()) << parts << " parts";
        for (std::size_t k = 0; k < found.size(); ++k) {
            // The enumeration adds up its groups in another order: the last bits may differ.
            EXPECT_NEAR(found[k], expected[k], 1e-13 * (1 + expected[k]))
                << parts << " parts, row " << k;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Series, SameBestErrorsAsEveryNetwork,
                         testing::Values(BruteForceCase{"E6_3141R59", Series(E6), 3141.59, 4},
                                         BruteForceCase{"E6_Bottom", Series(E6), 0.01, 4},
                                         BruteForceCase{"E6_Top", Series(E6), 1e8, 4},
                                         BruteForceCase{"E6_StandardValue", Series(E6), 4700, 4},
                                         BruteForceCase{"E6_BetweenDecades", Series(E6), 0.999, 4},
                                         BruteForceCase{"E12_3141R59", Series(E12), 3141.59, 3},
                                         BruteForceCase{"E12_Bottom", Series(E12), 0.01, 3},
                                         BruteForceCase{"E12_Top", Series(E12), 1e8, 3},
                                         BruteForceCase{"E12_BetweenDecades", Series(E12), 99.99,
                                                        3},
                                         BruteForceCase{"E12_StandardValue", Series(E12), 0.12, 3}),
                         CaseName<BruteForceCase>);

INSTANTIATE_TEST_SUITE_P(
    OwnValues, SameBestErrorsAsEveryNetwork,
    testing::Values(BruteForceCase{"Spread_12", RandomValues(1, 12), 3141.59, 4},
                    BruteForceCase{"Spread_30", RandomValues(2, 30), 0.0417, 4},
                    BruteForceCase{"Spread_30_Top", RandomValues(3, 30), 9.9e7, 4},
                    BruteForceCase{"Close", {1000, 1000.5, 1001, 1002, 1003.7}, 1500, 4},
                    BruteForceCase{"TwoFarApart", {0.01, 1e8}, 27, 4},
                    BruteForceCase{"OneValue", {4700}, 1000, 4}),
    CaseName<BruteForceCase>);

INSTANTIATE_TEST_SUITE_P(
    OtherListSizes, SameBestErrorsAsEveryNetwork,
    testing::Values(BruteForceCase{"OneBest", Series(E6), 3141.59, 4, 1},
                    BruteForceCase{"MoreBestThanTheBoundCovers", Series(E6), 271.8, 4, 25},
                    BruteForceCase{"AllOfFewValues", {10, 22, 47}, 33, 4, 200}),
    CaseName<BruteForceCase>);

TEST(CountNetworks, OfOneValueAreTheSeriesParallelNetworks) {
    const std::vector<double> one{1000};
    std::vector<std::size_t> counts;
    for (int parts = 1; parts <= 4; ++parts) counts.push_back(CountNetworks(one, parts));
    EXPECT_EQ(counts, (std::vector<std::size_t>{1, 2, 4, 10}));
    const std::vector<double> three{10, 22, 47};
    EXPECT_EQ(CountNetworks(three, 2), 12u) << "six pairs, each in series and in parallel";
}

TEST(FindNetworks, ListsEveryNetworkOfACountWithFewerThanTheListHolds) {
    NetworkWorkspace workspace;
    Progress silent;
    const std::vector<double> one{4700};
    FindNetworks({1000, one, 4}, workspace, silent);
    std::vector<std::size_t> counts;
    for (const NetworkList& list : workspace.lists) counts.push_back(list.Count());
    EXPECT_EQ(counts, (std::vector<std::size_t>{1, 2, 4, 10}));
}

// Every list of a search holds distinct networks of its count, ascending by error, each with
// its value and errors as NetworkValue gives them.
void ExpectWellFormedLists(const NetworkWorkspace& workspace, const NetworkQuery& query) {
    const std::vector<std::string> names = PartNames(query.values);
    for (int parts = 1; parts <= query.maxParts; ++parts) {
        const NetworkList& list = workspace.lists[parts - 1];
        std::vector<Network> seen;
        for (std::size_t k = 0; k < list.Count(); ++k) {
            const NetworkResult& result = list[k];
            SCOPED_TRACE(NetworkText(result.network, names));
            EXPECT_EQ(PartCount(result.network.shape), parts);
            EXPECT_EQ(Canonical(result.network), result.network);
            EXPECT_EQ(std::count(seen.begin(), seen.end(), result.network), 0);
            seen.push_back(result.network);
            EXPECT_EQ(result.Value, NetworkValue(result.network, query.values));
            EXPECT_EQ(result.Deviation, (result.Value - query.wanted) / query.wanted);
            EXPECT_EQ(result.AbsError, std::fabs(result.Deviation));
            if (k > 0) {
                EXPECT_LE(list[k - 1].AbsError, result.AbsError);
            }
        }
    }
}

TEST(FindNetworks, FindsDistinctNetworksInOrderOverTheWholeRangeOfE192) {
    const std::vector<double> values = Series(E192);
    NetworkWorkspace workspace;
    Progress silent;
    for (const double wanted : {0.01, 3141.59, 1e8}) {
        const NetworkQuery query{wanted, values, 4};
        FindNetworks(query, workspace, silent);
        ExpectWellFormedLists(workspace, query);
        for (const NetworkList& list : workspace.lists)
            EXPECT_EQ(list.Count(), NetworksPerCount) << wanted;
    }
}

TEST(FindNetworks, AStandardValueIsItsOwnBestNetworkAndExactTiesFillTheLists) {
    const std::vector<double> values = Series(E24);
    NetworkWorkspace workspace;
    Progress silent;
    const NetworkQuery query{4700, values, 4};
    FindNetworks(query, workspace, silent);
    ExpectWellFormedLists(workspace, query);
    EXPECT_EQ(NetworkText(workspace.lists[0][0].network, PartNames(values)), "4k70");
    EXPECT_EQ(workspace.lists[0][0].AbsError, 0);
    EXPECT_EQ(workspace.lists[3][NetworksPerCount - 1].AbsError, 0)
        << "four E24 parts make 4k70 exactly in more than ten ways";
}

TEST(FindNetworks, ShowsItsProgressWhenItBuildsTablesOfManyPairs) {
    const std::vector<double> e192 = Series(E192);
    NetworkWorkspace workspace;
    ProgressLog<> log;
    const NetworkQuery large{3141.59, e192, 4};
    ASSERT_TRUE(ReportsProgress(large));
    FindNetworks(large, workspace, log);
    ASSERT_FALSE(log.events.empty());
    EXPECT_EQ(log.events.front(), "stage " + std::to_string(log.Steps()) + " Hledání...");
    EXPECT_EQ(std::count(log.events.begin(), log.events.end(), log.events.front()), 1);

    const std::vector<double> e24 = Series(E24);
    for (const NetworkQuery& quick :
         {NetworkQuery{3141.59, e24, 4}, NetworkQuery{3141.59, e192, 3}}) {
        EXPECT_FALSE(ReportsProgress(quick));
        ProgressLog<> none;
        FindNetworks(quick, workspace, none);
        EXPECT_TRUE(none.events.empty());
    }
}

}  // namespace
