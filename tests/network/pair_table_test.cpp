#include "pair_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "series.h"
#include "value_list.h"

namespace {

using Pair = std::pair<std::uint16_t, std::uint16_t>;

std::vector<Pair> EveryPair(std::size_t count) {
    std::vector<Pair> pairs;
    for (std::uint16_t j = 0; j < count; ++j) {
        for (std::uint16_t i = 0; i <= j; ++i) pairs.emplace_back(i, j);
    }
    return pairs;
}

std::vector<Pair> PairsOf(const PairTable& table) {
    std::vector<Pair> pairs;
    for (const PartPair& parts : table.parts) pairs.emplace_back(parts.first, parts.second);
    std::sort(pairs.begin(), pairs.end(), [](const Pair& a, const Pair& b) {
        return std::tie(a.second, a.first) < std::tie(b.second, b.first);
    });
    return pairs;
}

double Joined(PairJoint joint, double x, double y) {
    return joint == PairJoint::Sum ? x + y : x * y / (x + y);
}

// The lists the tables are built from, one after the other into the same tables, the largest
// first, as a reused workspace builds them: E192 over nine decades with a noise in the last
// digits of its values (buckets full of values within rounding of each other), E24, the whole
// numbers (many equal sums), and lists of two far apart values and of one.
std::vector<std::vector<double>> Lists() {
    std::vector<double> noisy = SeriesValues(*SeriesByIndex(5));
    for (std::size_t k = 0; k < noisy.size(); ++k) noisy[k] *= 1 + 1e-13 * ((k * 7919 % 13) - 6.0);
    std::vector<double> whole;
    for (int k = 1; k <= 500; ++k) whole.push_back(k);
    return {noisy, SeriesValues(*SeriesByIndex(2)), whole, {0.01, 1e8}, {4700}};
}

TEST(BuildPairTables, HoldEveryPairOnceByItsValueAscendingAndTheSameAsConductances) {
    PairTable ohms, siemens;
    PairTableScratch scratch;
    for (const std::vector<double>& values : Lists()) {
        for (const PairJoint joint : {PairJoint::Sum, PairJoint::Harmonic}) {
            SCOPED_TRACE(std::to_string(values.size()) + " values, " +
                         (joint == PairJoint::Sum ? "sums" : "parallel"));
            BuildPairTables(values, joint, ohms, siemens, scratch);
            ASSERT_EQ(PairsOf(ohms), EveryPair(values.size()));
            EXPECT_TRUE(std::is_sorted(ohms.values.begin(), ohms.values.end()));
            EXPECT_TRUE(std::is_sorted(siemens.values.begin(), siemens.values.end()));
            const std::size_t size = ohms.Size();
            ASSERT_EQ(siemens.Size(), size);
            std::size_t wrong = 0;
            for (std::size_t k = 0; k < size; ++k) {
                const PartPair parts = ohms.parts[k];
                const PartPair same = siemens.parts[size - 1 - k];
                wrong +=
                    parts.first > parts.second ||
                    ohms.values[k] != Joined(joint, values[parts.first], values[parts.second]) ||
                    same.first != parts.first || same.second != parts.second ||
                    siemens.values[size - 1 - k] != 1 / ohms.values[k];
            }
            EXPECT_EQ(wrong, 0u) << "entries whose value or conductance is not their pair's";
        }
    }
}

}  // namespace
