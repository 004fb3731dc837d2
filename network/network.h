#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// A two-terminal series-parallel network of one to four resistors, as the network search finds
// it. Its parts are indices into an ascending list of resistor values (ohms). Groups are flat:
// a series group never holds a series group, nor a parallel group a parallel one.

enum class GroupKind : std::uint8_t { Series, Parallel };

// The other kind of group: the kind of every group nested directly in a group of `kind`.
constexpr GroupKind Other(GroupKind kind) {
    return kind == GroupKind::Series ? GroupKind::Parallel : GroupKind::Series;
}

// How the parts a, b, c, d are connected, written for an outer group of kind O and the other
// kind I. The parts of a network are listed in this order; the conditions make the order of
// the parts of one group unique, so that each network has one way of being written.
enum class NetworkShape : std::uint8_t {
    Single,         // a
    Flat2,          // O(a, b)              a <= b
    Flat3,          // O(a, b, c)           a <= b <= c
    LeafPair,       // O(a, I(b, c))        b <= c
    Flat4,          // O(a, b, c, d)        a <= b <= c <= d
    TwoLeavesPair,  // O(a, b, I(c, d))     a <= b, c <= d
    TwoPairs,       // O(I(a, b), I(c, d))  a <= b, c <= d, (a, b) <= (c, d)
    LeafTriple,     // O(a, I(b, c, d))     b <= c <= d
    LeafNested,     // O(a, I(b, O(c, d)))  c <= d
};

// How many resistors a network of `shape` has.
int PartCount(NetworkShape shape);

struct Network {
    NetworkShape shape = NetworkShape::Single;
    GroupKind outer = GroupKind::Series;   // of no meaning for a single resistor
    std::array<std::uint16_t, 4> parts{};  // the first PartCount(shape) are used

    friend bool operator==(const Network&, const Network&) = default;
};

// The network with the parts of each group in the order its shape lists them: the one way of
// writing it.
Network Canonical(Network network);

// The resistance of `network` in ohms; `values` are the resistances of its parts' indices.
// The parts of a group are combined in the order listed: a series group adds them, a parallel
// group takes x y / (x + y) of the first two, then of that and the next one.
double NetworkValue(const Network& network, std::span<const double> values);

// The most significant digits a part's name takes.
inline constexpr int MaxPartNameDigits = 6;

// The name of each of `values` (ohms, ascending) in the resistance notation without its leading
// space, to the fewest significant digits from three up to MaxPartNameDigits at which no two of
// them read alike, so that a name tells one value of the list: "4k70", "0R115", "1k001".
std::vector<std::string> PartNames(std::span<const double> values);

// How the window writes a network: each part by its name (PartNames of the list of its indices),
// " + " between the parts of a series group, " ∥ " between those of a parallel group, and a
// nested group in parentheses: "4k70 + (10k0 ∥ 22k0)".
std::string NetworkText(const Network& network, std::span<const std::string> names);
