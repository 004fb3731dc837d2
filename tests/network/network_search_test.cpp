#include "network_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "case_name.h"
#include "network_brute_force.h"
#include "network_grid.h"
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

// The whole numbers 1 .. count, each changed at random by up to `noise` of itself. Many sums of
// whole numbers are equal; with a noise far below the tolerance of same values, none are
// exactly equal, but very many lie within rounding of each other.
std::vector<double> WholeNumbers(int count, double noise = 0) {
    std::mt19937 random(3);
    std::vector<double> values;
    for (int k = 1; k <= count; ++k) values.push_back(k * (1 + noise * (random() * 0x1p-31 - 1)));
    return DistinctValues(values);
}

// Values at random between 1 and 2 kohms: most pairs in reach break the order of the parts of a
// group, and most shapes cannot reach a wanted value.
std::vector<double> CloseValues() {
    std::mt19937 random(5);
    std::vector<double> values;
    for (int k = 0; k < 20; ++k) values.push_back(1000 + random() * 0x1p-32 * 1000);
    return DistinctValues(values);
}

// The wanted values that a list is checked with: spaced evenly in their logarithm over the
// reach of networks of up to four parts, at random there, and at and near the values of
// networks of one, two and four parts, where the search must find an exact hit or tell apart
// networks within rounding of each other.
std::vector<double> WantedValues(std::span<const double> values) {
    std::mt19937 random(27);
    const auto unit = [&] { return random() * 0x1p-32; };
    const double low = std::log10(std::max(0.01, values.front() / 4));
    const double high = std::log10(std::min(1e8, values.back() * 4));
    std::vector<double> wanted;
    for (int k = 0; k < 120; ++k) wanted.push_back(std::pow(10.0, low + (high - low) * k / 119));
    for (int k = 0; k < 120; ++k) wanted.push_back(std::pow(10.0, low + (high - low) * unit()));
    const auto any = [&] { return values[random() % values.size()]; };
    const auto parallel = [](double x, double y) { return x * y / (x + y); };
    const double nearness[] = {0, 1e-15, -1e-15, 1e-12, -1e-12, 1e-9, -1e-7, 1e-5};
    for (int k = 0; k < 96; ++k) {
        const double a = any(), b = any(), c = any(), d = any();
        const double hits[] = {a,
                               a + b,
                               parallel(a, b),
                               a + b + c + d,
                               parallel(a, b) + parallel(c, d),
                               parallel(a + b, c + d)};
        wanted.push_back(hits[k % 6] * (1 + nearness[k % 8]));
    }
    std::erase_if(wanted, [](double w) { return !(w >= 0.01 && w <= 1e8); });
    return wanted;
}

// Errors that differ by no more than this are a tie: the enumeration adds up its groups in
// another order, so the last bits of a value may differ.
double TieTolerance(double error) { return 1e-13 * (1 + error); }

// The error of a network as the rule of more parts counts it: a hit counts as 0. Whether an
// error within rounding of HitTolerance is a hit depends on the order in which its value was
// added up, so such an error is counted both ways: `low` as a hit, `high` as a miss.
struct CountedError {
    double low, high;

    explicit CountedError(double error)
        : low(error < HitTolerance + TieTolerance(0) ? 0 : error),
          high(error < HitTolerance - TieTolerance(0) ? 0 : error) {}
    CountedError(double lowest, double highest) : low(lowest), high(highest) {}
};

const CountedError NoFewerParts(std::numeric_limits<double>::infinity(),
                                std::numeric_limits<double>::infinity());

// Whether a network must be listed: better than every network of fewer parts however each
// counts.
bool MustBeListed(double error, const CountedError& fewer) {
    return std::isinf(fewer.low) ||
           CountedError(error).high < fewer.low - 2 * TieTolerance(fewer.low);
}

// Whether a network may be listed: better than every network of fewer parts, ties aside.
bool MayBeListed(double error, const CountedError& fewer) {
    return std::isinf(fewer.high) ||
           (fewer.high > 0 && CountedError(error).low < fewer.high + TieTolerance(fewer.high));
}

// What one list of the search lacks against the enumeration's networks in its window; empty
// when it holds the best networks of those better than every network of fewer parts (whose
// counted error is `fewer`), ties aside.
std::string Difference(const NetworkList& list, const std::vector<EnumeratedNetwork>& enumerated,
                       const CountedError& fewer) {
    std::map<NetworkKey, double> errors;
    for (const EnumeratedNetwork& network : enumerated) errors.emplace(network.key, network.error);
    std::set<NetworkKey> listed;
    for (std::size_t k = 0; k < list.Count(); ++k) {
        const NetworkKey key = KeyOf(list[k].network);
        if (!listed.insert(key).second) return "listed twice: " + key;
        const auto error = errors.find(key);
        if (error == errors.end()) return "listed and no such network in reach: " + key;
        if (std::fabs(error->second - list[k].AbsError) > TieTolerance(error->second))
            return "listed with another error: " + key;
        if (!MayBeListed(error->second, fewer))
            return "listed and no better than a network of fewer parts: " + key;
    }
    const auto wanted = [&](const EnumeratedNetwork& network) {
        return MustBeListed(network.error, fewer);
    };
    if (!list.Full()) {
        for (const EnumeratedNetwork& network : enumerated) {
            if (wanted(network) && listed.count(network.key) == 0)
                return "lists " + std::to_string(list.Count()) + " and left out " + network.key;
        }
        return "";
    }
    const double worst = list[list.Count() - 1].AbsError;  // the lists end sorted
    for (const EnumeratedNetwork& network : enumerated) {
        if (wanted(network) && network.error < worst - TieTolerance(worst) &&
            listed.count(network.key) == 0)
            return "left out a better network: " + network.key;
    }
    return "";
}

struct TwinCase {
    const char* name;
    std::vector<double> values;
    int maxParts;
    std::size_t best = NetworksPerCount;
};

class ListsTheBestNetworksOfTheEnumeration : public testing::TestWithParam<TwinCase> {};

// Each list of the search is checked against the enumeration: the networks it holds, their
// errors, and that no better network is left out, for every wanted value and count of parts.
TEST_P(ListsTheBestNetworksOfTheEnumeration, ForManyWantedValues) {
    const TwinCase& c = GetParam();
    const std::vector<double> wanted = WantedValues(c.values);
    const auto leastErrors = LeastErrors(c.values, wanted, c.maxParts);
    NetworkWorkspace workspace(c.best);
    Progress silent;
    std::vector<NetworkList> lists;
    std::vector<ErrorWindow> windows;
    std::vector<CountedError> fewerErrors;
    for (std::size_t w = 0; w < wanted.size(); ++w) {
        FindNetworks({wanted[w], c.values, c.maxParts}, workspace, silent);
        CountedError fewer = NoFewerParts;
        for (int parts = 1; parts <= c.maxParts; ++parts) {
            const NetworkList& list = workspace.lists[parts - 1];
            const double limit =
                list.Full() ? list[list.Count() - 1].AbsError + TieTolerance(1)
                            : std::max(fewer.high, HitTolerance) + TieTolerance(fewer.high);
            windows.push_back({wanted[w], parts, limit});
            lists.push_back(list);
            fewerErrors.push_back(fewer);
            const CountedError least(leastErrors[w][parts - 1]);
            fewer = {std::min(fewer.low, least.low), std::min(fewer.high, least.high)};
        }
    }
    const auto enumerated = NetworksWithin(c.values, windows);
    std::vector<std::string> differences;
    for (std::size_t k = 0; k < windows.size(); ++k) {
        const std::string difference = Difference(lists[k], enumerated[k], fewerErrors[k]);
        if (!difference.empty()) {
            differences.push_back([&] {
                char b[40];
                std::snprintf(b, 40, "%.17g", windows[k].wanted);
                return std::string(b);
            }() + " ohms, " + std::to_string(windows[k].parts) +
                                  " parts: " + difference);
        }
    }
    if (!differences.empty()) {
        ADD_FAILURE() << differences.size() << " of " << windows.size()
                      << " lists differ, the first: " << differences.front();
    }
}

INSTANTIATE_TEST_SUITE_P(Series, ListsTheBestNetworksOfTheEnumeration,
                         testing::Values(TwinCase{"E6", Series(E6), 4},
                                         TwinCase{"E6_OneBest", Series(E6), 4, 1},
                                         TwinCase{"E12", Series(E12), 3}),
                         CaseName<TwinCase>);

INSTANTIATE_TEST_SUITE_P(OwnValues, ListsTheBestNetworksOfTheEnumeration,
                         testing::Values(TwinCase{"Spread_12", RandomValues(1, 12), 4},
                                         TwinCase{"Spread_30", RandomValues(2, 30), 4},
                                         TwinCase{"WholeNumbers", WholeNumbers(24), 4},
                                         TwinCase{"NoisyWholeNumbers", WholeNumbers(24, 1e-13), 4},
                                         TwinCase{"Close", {1000, 1000.5, 1001, 1002, 1003.7}, 4},
                                         TwinCase{"CloseAtRandom", CloseValues(), 4},
                                         TwinCase{"TwoFarApart", {0.01, 1e8}, 4},
                                         TwinCase{"OneValue", {4700}, 4}),
                         CaseName<TwinCase>);

INSTANTIATE_TEST_SUITE_P(OtherListSizes, ListsTheBestNetworksOfTheEnumeration,
                         testing::Values(TwinCase{"MoreBestThanTheBoundCovers", Series(E6), 4, 25},
                                         TwinCase{"AllOfFewValues", {10, 22, 47}, 4, 200}),
                         CaseName<TwinCase>);

TEST(CountNetworks, OfOneValueAreTheSeriesParallelNetworks) {
    const std::vector<double> one{1000};
    std::vector<std::size_t> counts;
    for (int parts = 1; parts <= 4; ++parts) counts.push_back(CountNetworks(one, parts));
    EXPECT_EQ(counts, (std::vector<std::size_t>{1, 2, 4, 10}));
    const std::vector<double> three{10, 22, 47};
    EXPECT_EQ(CountNetworks(three, 2), 12u) << "six pairs, each in series and in parallel";
}

TEST(FindNetworks, ListsOnlyNetworksBetterThanEveryNetworkOfFewerParts) {
    NetworkWorkspace workspace;
    Progress silent;
    const std::vector<double> one{4700};
    FindNetworks({1000, one, 4}, workspace, silent);
    std::vector<double> values;
    for (const NetworkList& list : workspace.lists) {
        ASSERT_EQ(list.Count(), 1u) << "of the 1, 2, 4 and 10 networks, one is nearer each time";
        values.push_back(list[0].Value);
    }
    EXPECT_EQ(values, (std::vector<double>{4700, 2350, 4700.0 / 3, 1175}));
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
        // 3141.59 is a sum of three E192 values, 1e8 one of two.
        bool hit = false;
        for (const NetworkList& list : workspace.lists) {
            EXPECT_EQ(list.Count(), hit ? 0 : NetworksPerCount) << wanted;
            hit = hit || (list.Count() > 0 && list[0].AbsError < HitTolerance);
        }
    }
}

TEST(FindNetworks, AStandardValueIsItsOwnBestNetworkAndNothingOfMorePartsIsListed) {
    const std::vector<double> values = Series(E24);
    NetworkWorkspace workspace;
    Progress silent;
    const NetworkQuery query{4700, values, 4};
    FindNetworks(query, workspace, silent);
    ExpectWellFormedLists(workspace, query);
    EXPECT_EQ(NetworkText(workspace.lists[0][0].network, PartNames(values)), "4k70");
    EXPECT_EQ(workspace.lists[0][0].AbsError, 0);
    for (int parts = 2; parts <= 4; ++parts)
        EXPECT_EQ(workspace.lists[parts - 1].Count(), 0u)
            << "four E24 parts make 4k70 exactly in many ways, and none is better";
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
