/*
 * Checks how a resistor network is written as text, how its value is computed, how its parts are
 * put in a standard order and how the values of a list get their names. A network holds indexes
 * into an ascending value list, not ohms, so its text and its value come from two parallel lists,
 * one of names and one of numbers. The later tests look at the names alone: how many digits they
 * take depends on the whole list, not on the single value. The shared lists are constants, so the
 * tests can run in any order.
 */
#include "network.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "case_name.h"
#include "value_list.h"

namespace {

// Indices 0 .. 5 of an ascending value list.
const std::vector<double> Values{0.47, 4700, 10000, 22000, 1000000, 98800000};
// Names[i] belongs to Values[i]. It is built from Values, which therefore has to be defined above
// it.
const std::vector<std::string> Names = PartNames(Values);
// Indexes into both lists. As Values ascends, a smaller index means a smaller resistance, which is
// what the ordering tests rely on.
constexpr std::uint16_t R47 = 0, K4 = 1, K10 = 2, K22 = 3, M1 = 4, M98 = 5;
constexpr GroupKind Series = GroupKind::Series, Parallel = GroupKind::Parallel;

// Two resistances in parallel; longer groups are folded from the left, as in Par(Par(a, b), c).
double Par(double x, double y) { return x * y / (x + y); }

struct ShapeCase {
    const char* name;
    Network network;
    const char* text;
    double ohms;
};

class WritesEachShape : public testing::TestWithParam<ShapeCase> {};

// Text and value are checked from the same network, so a shape that is written one way and
// computed another fails. The value may differ by a few units in the last place, since the
// expected sum can round differently.
TEST_P(WritesEachShape, WithItsValueInTheSameOrder) {
    const ShapeCase& c = GetParam();
    EXPECT_EQ(NetworkText(c.network, Names), c.text);
    EXPECT_DOUBLE_EQ(NetworkValue(c.network, Values), c.ohms);
}

// The kind is that of the outermost group, and each nested group takes the other one. Leaves come
// first in the index list: LeafPair with Series and {K4, K10, K22} is 4k70 + (10k0 ∥ 22k0), so
// 4700 + 6875 = 11575 ohms.
INSTANTIATE_TEST_SUITE_P(
    Network, WritesEachShape,
    testing::Values(
        ShapeCase{"Single", {NetworkShape::Single, Series, {K4}}, "4k70", 4700},
        ShapeCase{"SmallPart", {NetworkShape::Single, Series, {R47}}, "0R470", 0.47},
        ShapeCase{"TwoInSeries", {NetworkShape::Flat2, Series, {K4, K10}}, "4k70 + 10k0", 14700},
        ShapeCase{
            "TwoInParallel", {NetworkShape::Flat2, Parallel, {K10, K10}}, "10k0 ∥ 10k0", 5000},
        ShapeCase{"ThreeInSeries",
                  {NetworkShape::Flat3, Series, {R47, K4, M98}},
                  "0R470 + 4k70 + 98M8",
                  98804700.47},
        ShapeCase{"LeafAndParallelPair",
                  {NetworkShape::LeafPair, Series, {K4, K10, K22}},
                  "4k70 + (10k0 ∥ 22k0)",
                  4700 + Par(10000, 22000)},
        ShapeCase{"LeafAndSeriesPair",
                  {NetworkShape::LeafPair, Parallel, {K4, K10, K22}},
                  "4k70 ∥ (10k0 + 22k0)",
                  Par(4700, 32000)},
        ShapeCase{"FourInParallel",
                  {NetworkShape::Flat4, Parallel, {K4, K4, K10, M1}},
                  "4k70 ∥ 4k70 ∥ 10k0 ∥ 1M00",
                  Par(Par(Par(4700, 4700), 10000), 1000000)},
        ShapeCase{"TwoLeavesAndPair",
                  {NetworkShape::TwoLeavesPair, Series, {R47, K4, K10, K22}},
                  "0R470 + 4k70 + (10k0 ∥ 22k0)",
                  4700.47 + Par(10000, 22000)},
        ShapeCase{"TwoPairs",
                  {NetworkShape::TwoPairs, Parallel, {R47, K4, K10, K22}},
                  "(0R470 + 4k70) ∥ (10k0 + 22k0)",
                  Par(4700.47, 32000)},
        ShapeCase{"LeafAndTriple",
                  {NetworkShape::LeafTriple, Series, {M1, K4, K10, K22}},
                  "1M00 + (4k70 ∥ 10k0 ∥ 22k0)",
                  1000000 + Par(Par(4700, 10000), 22000)},
        ShapeCase{"LeafAndNestedPair",
                  {NetworkShape::LeafNested, Parallel, {M1, K4, K10, K22}},
                  "1M00 ∥ (4k70 + (10k0 ∥ 22k0))",
                  Par(1000000, 4700 + Par(10000, 22000))}),
    CaseName<ShapeCase>);

// Compared without tolerance, unlike the shapes above: the result has to be 5000 to the last bit.
TEST(NetworkValue, AParallelPairOfEqualPartsIsExactlyHalfOfOne) {
    EXPECT_EQ(NetworkValue({NetworkShape::Flat2, Parallel, {K10, K10}}, Values), 5000);
}

TEST(Canonical, OrdersThePartsOfEachGroupOnly) {
    struct Case {
        Network given, expected;
    };
    // Parts move only within their own group. In LeafPair the leaf M1 stays in front though it is
    // the largest, and just K22 and K4 change places. TwoPairs sorts inside each pair and then the
    // pairs: {M1, K10} and {K22, K4} become {K10, M1} and {K4, K22}, and the pair that starts with
    // K4 goes first.
    for (const Case& c : {
             Case{{NetworkShape::Flat3, Series, {K22, R47, K10}},
                  {NetworkShape::Flat3, Series, {R47, K10, K22}}},
             Case{{NetworkShape::LeafPair, Series, {M1, K22, K4}},
                  {NetworkShape::LeafPair, Series, {M1, K4, K22}}},
             Case{{NetworkShape::TwoLeavesPair, Parallel, {K10, K4, M98, R47}},
                  {NetworkShape::TwoLeavesPair, Parallel, {K4, K10, R47, M98}}},
             Case{{NetworkShape::TwoPairs, Series, {M1, K10, K22, K4}},
                  {NetworkShape::TwoPairs, Series, {K4, K22, K10, M1}}},
             Case{{NetworkShape::LeafTriple, Series, {M98, M1, R47, K4}},
                  {NetworkShape::LeafTriple, Series, {M98, R47, K4, M1}}},
             Case{{NetworkShape::LeafNested, Parallel, {M98, M1, K22, K10}},
                  {NetworkShape::LeafNested, Parallel, {M98, M1, K10, K22}}},
         }) {
        EXPECT_EQ(Canonical(c.given), c.expected) << NetworkText(c.given, Names);
    }
}

// The names of `values` from their own list, by value.
std::string NameIn(const std::vector<double>& values, double ohms) {
    // Matches with a tolerance, as a computed list value may differ from the literal in its last
    // digits.
    const auto at = std::find_if(values.begin(), values.end(),
                                 [&](double value) { return SameValue(value, ohms); });
    if (at == values.end()) return "not in the list";
    // Names the whole list and then picks one, because a name depends on the other values of its
    // list.
    return PartNames(values)[static_cast<std::size_t>(at - values.begin())];
}

std::vector<double> SeriesList(std::string_view name) {
    // The name must be one of SeriesNames; its position there is the index SeriesByIndex takes.
    const auto at = std::find(SeriesNames.begin(), SeriesNames.end(), name);
    return SeriesValues(*SeriesByIndex(static_cast<int>(at - SeriesNames.begin())));
}

TEST(PartNames, SubOhmValuesOfTheFineSeriesTakeThreeSignificantDigits) {
    const std::vector<double> e48 = SeriesList("E48");
    EXPECT_EQ(NameIn(e48, 0.115), "0R115");
    EXPECT_EQ(NameIn(e48, 0.121), "0R121");
    EXPECT_EQ(NameIn(e48, 4.87), "4R87");
    EXPECT_EQ(NameIn(e48, 1000), "1k00");
    const std::vector<double> e192 = SeriesList("E192");
    EXPECT_EQ(NameIn(e192, 0.626), "0R626");
    EXPECT_EQ(NameIn(e192, 0.634), "0R634");
    EXPECT_EQ(NameIn(e192, 0.642), "0R642");
    EXPECT_EQ(NameIn(e192, 98800000), "98M8");
    // Two digits would do for 0.11 by itself, but among values such as 0.115 it is written with
    // three.
    EXPECT_EQ(NameIn(e48, 0.11), "0R110") << "three digits, as its neighbours have";
}

TEST(PartNames, NameEveryValueOfEachSeriesOnce) {
    for (const std::string_view series : SeriesNames) {
        const std::vector<std::string> names = PartNames(SeriesList(series));
        // Sorting brings equal names together, so a single pass over neighbours finds any
        // duplicate.
        std::vector<std::string> sorted = names;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << series;
    }
}

TEST(PartNames, OwnValuesTakeTheDigitsTheirListNeedsUpToSix) {
    struct Case {
        std::vector<double> values;
        std::vector<std::string> names;
    };
    // Digits are added just where they are needed: 1001 becomes 1k001 while 1000 beside it stays
    // 1k00. Six digits are the end, so 1.00001 and 1.000011 share the name 1R00001.
    for (const Case& c : {
             Case{{4700, 10000}, {"4k70", "10k0"}},
             Case{{1000, 1001, 4700}, {"1k00", "1k001", "4k70"}},
             Case{{0.1, 0.10001, 3.3}, {"0R100", "0R10001", "3R30"}},
             Case{{1, 1.00001, 1.000011}, {"1R00", "1R00001", "1R00001"}},
         }) {
        EXPECT_EQ(PartNames(c.values), c.names);
    }
}

}  // namespace
