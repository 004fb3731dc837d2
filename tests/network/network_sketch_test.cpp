// The sketch of a network read back from the grid's text: every shape of either outer kind, and
// texts that are no network.
#include "network_sketch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "network.h"

namespace {

using Kind = NetworkSketch::Kind;

const std::vector<std::string> Names{"0R470", "4k70", "10k0", "22k0"};

NetworkSketch Part(const char* label) { return {Kind::Part, label, {}}; }
NetworkSketch Group(Kind kind, std::vector<NetworkSketch> members) {
    return {kind, "", std::move(members)};
}

// The sketch written as the grid writes a network.
std::string TextOf(const NetworkSketch& sketch, bool nested = false) {
    if (sketch.kind == Kind::Part) return sketch.label;
    std::string text;
    for (const NetworkSketch& member : sketch.members) {
        if (!text.empty()) text += sketch.kind == Kind::Series ? " + " : " \u2225 ";
        text += TextOf(member, true);
    }
    return nested ? "(" + text + ")" : text;
}

TEST(NetworkSketchTest, ReadsEveryShapeOfEitherKindBackAsTheGridWritesIt) {
    const NetworkShape shapes[] = {
        NetworkShape::Single,   NetworkShape::Flat2,      NetworkShape::Flat3,
        NetworkShape::LeafPair, NetworkShape::Flat4,      NetworkShape::TwoLeavesPair,
        NetworkShape::TwoPairs, NetworkShape::LeafTriple, NetworkShape::LeafNested};
    for (const NetworkShape shape : shapes) {
        for (const GroupKind outer : {GroupKind::Series, GroupKind::Parallel}) {
            const Network network{shape, outer, {0, 1, 2, 3}};
            const std::string text = NetworkText(network, Names);
            const auto sketch = SketchOf(text);
            ASSERT_TRUE(sketch) << text;
            EXPECT_EQ(TextOf(*sketch), text);
            if (shape != NetworkShape::Single) {
                EXPECT_EQ(sketch->kind, outer == GroupKind::Series ? Kind::Series : Kind::Parallel)
                    << text;
            }
        }
    }
}

TEST(NetworkSketchTest, NestsGroupsAndMeasuresThemInCells) {
    const auto sketch = SketchOf("0R470 + (4k70 \u2225 (10k0 + 22k0))");
    ASSERT_TRUE(sketch);
    const NetworkSketch expected = Group(
        Kind::Series,
        {Part("0R470"),
         Group(Kind::Parallel, {Part("4k70"), Group(Kind::Series, {Part("10k0"), Part("22k0")})})});
    EXPECT_EQ(*sketch, expected);
    // 1 + (2 + rails) cells wide, two cells high.
    const SketchSize size = SizeOf(*sketch);
    EXPECT_DOUBLE_EQ(size.width, 1 + 2 + 2 * RailRoom);
    EXPECT_DOUBLE_EQ(size.height, 2);
    EXPECT_DOUBLE_EQ(SizeOf(Part("4k70")).width, 1);
}

TEST(NetworkSketchTest, AnythingElseIsNoNetwork) {
    for (const char* text : {"", "NA", "(4k70", "4k70)", "4k70 + ", "4k70 + 10k0 \u2225 22k0", "()",
                             "4k70 ++ 10k0", "(4k70 + 10k0"}) {
        EXPECT_FALSE(SketchOf(text)) << text;
    }
}

}  // namespace
