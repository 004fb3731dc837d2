/*
 * Brings networks of up to four resistors into one order of writing and computes their resistance
 * or their text. Both results come from one walk over the shapes, Compose, which takes the
 * arithmetic from ValueTerms and the string pieces from TextTerms, so a change to a shape reaches
 * value and text together. Canonical sorts only inside groups and therefore has to agree with
 * Compose on which positions form a group. The names from PartNames are looked up by the same part
 * indices as the values.
 */
#include "network.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "notation.h"

namespace {

// Resistances: a series group adds, a parallel group takes x y / (x + y).
struct ValueTerms {
    // A view of the caller's list, which must outlive the composition. Part does not check its
    // index, so every part in use must lie below the size of the list.
    std::span<const double> values;

    double Part(std::uint16_t index) const { return values[index]; }
    // 10000 and 22000 in parallel give 2.2e8 / 32000 = 6875. The parallel formula needs x + y to
    // differ from 0.
    static double Join(GroupKind kind, double x, double y) {
        return kind == GroupKind::Series ? x + y : x * y / (x + y);
    }
    // Parentheses do not change a value; this exists because Compose calls Nested on whichever
    // terms it is given.
    static double Nested(double x) { return x; }
};

// Texts: parts by their names, joints between them, parentheses around a nested group.
struct TextTerms {
    std::span<const std::string> names;

    std::string Part(std::uint16_t index) const { return names[index]; }
    static std::string Join(GroupKind kind, const std::string& x, const std::string& y) {
        return x + (kind == GroupKind::Series ? " + " : " \u2225 ") + y;
    }
    static std::string Nested(const std::string& x) { return "(" + x + ")"; }
};

// The network composed in `terms`, its parts in the order listed, so that its value and its
// text follow the same order.
template <typename Terms>
auto Compose(const Network& network, const Terms& terms) {
    const auto part = [&](int position) { return terms.Part(network.parts[position]); };
    // Parts first .. last joined in one group of `kind`.
    const auto group = [&](GroupKind kind, int first, int last) {
        // Folds from the left, so three parts become Join(Join(a, b), c). Floating-point rounding
        // can depend on that order, which is why the same network should be listed the same way
        // each time.
        auto joined = part(first);
        for (int position = first + 1; position <= last; ++position)
            joined = Terms::Join(kind, joined, part(position));
        return joined;
    };
    const GroupKind outer = network.outer;
    const GroupKind inner = Other(outer);
    switch (network.shape) {
        case NetworkShape::Single:
            return part(0);
        case NetworkShape::Flat2:
            return group(outer, 0, 1);
        case NetworkShape::Flat3:
            return group(outer, 0, 2);
        case NetworkShape::LeafPair:
            return Terms::Join(outer, part(0), Terms::Nested(group(inner, 1, 2)));
        case NetworkShape::Flat4:
            return group(outer, 0, 3);
        case NetworkShape::TwoLeavesPair:
            return Terms::Join(outer, group(outer, 0, 1), Terms::Nested(group(inner, 2, 3)));
        case NetworkShape::TwoPairs:
            return Terms::Join(outer, Terms::Nested(group(inner, 0, 1)),
                               Terms::Nested(group(inner, 2, 3)));
        case NetworkShape::LeafTriple:
            return Terms::Join(outer, part(0), Terms::Nested(group(inner, 1, 3)));
        // The innermost pair returns to the outer kind: with a series outer group the text reads a
        // + (b ∥ (c + d)).
        case NetworkShape::LeafNested:
            return Terms::Join(
                outer, part(0),
                Terms::Nested(Terms::Join(inner, part(1), Terms::Nested(group(outer, 2, 3)))));
    }
    // Reached only by a value that is none of the enumerators, since every case above returns.
    throw std::logic_error("unknown network shape");
}

}  // namespace

int PartCount(NetworkShape shape) {
    switch (shape) {
        case NetworkShape::Single:
            return 1;
        case NetworkShape::Flat2:
            return 2;
        case NetworkShape::Flat3:
        case NetworkShape::LeafPair:
            return 3;
        // Stands for the shapes with four parts. A new shape with fewer needs a case of its own.
        default:
            return 4;
    }
}

Network Canonical(Network network) {
    auto& p = network.parts;
    // `last` is inclusive while std::sort wants one past the end. Adding 1 to the address avoids
    // indexing p[4] when `last` is 3.
    const auto order = [&](int first, int last) { std::sort(&p[first], &p[last] + 1); };
    switch (network.shape) {
        case NetworkShape::Single:
            break;
        case NetworkShape::Flat2:
        case NetworkShape::Flat3:
        case NetworkShape::Flat4:
            order(0, PartCount(network.shape) - 1);
            break;
        // Only b and c share a group; moving the part at position 0 among them would make a
        // different network.
        case NetworkShape::LeafPair:
            order(1, 2);
            break;
        case NetworkShape::TwoLeavesPair:
            order(0, 1);
            order(2, 3);
            break;
        case NetworkShape::TwoPairs:
            order(0, 1);
            order(2, 3);
            // Both pairs must be sorted before they are compared. The first parts decide and the
            // second ones break a tie: 3, 4, 2, 7 becomes 2, 7, 3, 4.
            if (std::pair(p[2], p[3]) < std::pair(p[0], p[1])) {
                std::swap(p[0], p[2]);
                std::swap(p[1], p[3]);
            }
            break;
        case NetworkShape::LeafTriple:
            order(1, 3);
            break;
        case NetworkShape::LeafNested:
            order(2, 3);
            break;
    }
    return network;
}

double NetworkValue(const Network& network, std::span<const double> values) {
    return Compose(network, ValueTerms{values});
}

// Renames the whole list with one more digit until no neighbours are alike, so all names are made
// with the same digit setting. 1000 and 1001 agree at three digits and differ at four.
std::vector<std::string> PartNames(std::span<const double> values) {
    // Rounding keeps the order of the values, so names alike are neighbours.
    const auto namesTo = [&](int significant) {
        std::vector<std::string> names;
        names.reserve(values.size());
        for (const double value : values) {
            std::string name = FormatResistanceSignificant(value, significant);
            if (name.starts_with(' ')) name.erase(0, 1);
            names.push_back(std::move(name));
        }
        return names;
    };
    for (int significant = 3;; ++significant) {
        std::vector<std::string> names = namesTo(significant);
        // The digit limit ends the loop even when names still agree, as they do for a value listed
        // twice.
        if (significant == MaxPartNameDigits ||
            std::adjacent_find(names.begin(), names.end()) == names.end())
            return names;
    }
}

std::string NetworkText(const Network& network, std::span<const std::string> names) {
    return Compose(network, TextTerms{names});
}
