#include "network_search.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "network_brute_force.h"
#include "value_list.h"

namespace {

constexpr int E6 = 0, E12 = 1;

std::vector<double> Series(int index) { return SeriesValues(*SeriesByIndex(index)); }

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
};

void PrintTo(const BruteForceCase& c, std::ostream* out) { *out << c.name; }

class SameBestErrorsAsEveryNetwork : public testing::TestWithParam<BruteForceCase> {};

TEST_P(SameBestErrorsAsEveryNetwork, AtEveryCount) {
    const BruteForceCase& c = GetParam();
    NetworkWorkspace workspace;
    Progress silent;
    FindNetworks({c.wanted, c.values, c.maxParts}, workspace, silent);
    for (int parts = 1; parts <= c.maxParts; ++parts) {
        const std::vector<double> expected =
            BestErrors(c.values, c.wanted, parts, NetworksPerCount);
        const std::vector<double> found = ErrorsOf(workspace.lists[parts - 1]);
        ASSERT_EQ(found.size(), expected.size()) << parts << " parts";
        for (std::size_t k = 0; k < found.size(); ++k) {
            // The enumeration sums its groups in another order: the last bits may differ.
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
                                         BruteForceCase{"E12_3141R59", Series(E12), 3141.59, 3},
                                         BruteForceCase{"E12_Bottom", Series(E12), 0.01, 3},
                                         BruteForceCase{"E12_Top", Series(E12), 1e8, 3},
                                         BruteForceCase{"E12_BetweenDecades", Series(E12), 99.99,
                                                        3}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
