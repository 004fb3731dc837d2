#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "network.h"

// Every series-parallel network, enumerated from the definition with no shortcut: a network is
// a resistor, or a series or parallel group of two or more networks none of which is a group of
// the same kind, the members of a group taken as a set with repeats, in no order. A check for
// the network search.

// How many distinct networks of exactly `parts` resistors there are over `values`.
std::size_t CountNetworks(std::span<const double> values, int parts);

// A network written from the definition, one way for each network: a resistor is its index in
// the value list; a group is "S(" or "P(", its members' keys sorted and separated by commas,
// and ")": "S(0,P(1,2))".
using NetworkKey = std::string;

// The key of a network of the search, read from its shape as network.h describes it.
NetworkKey KeyOf(const Network& network);

struct EnumeratedNetwork {
    NetworkKey key;
    double error;  // |value - wanted| / wanted
};

// The networks to collect for one wanted value: those of exactly `parts` resistors whose error
// is at most `limit`.
struct ErrorWindow {
    double wanted;  // ohms, above 0
    int parts;
    double limit;
};

// For each of `wanted`, the least error (|value - wanted| / wanted) of the networks of each
// count of parts: least[w][parts - 1] for parts 1 .. maxParts.
std::vector<std::vector<double>> LeastErrors(std::span<const double> values,
                                             std::span<const double> wanted, int maxParts);

// For each window, every network of the enumeration over `values` that lies in it, in no
// order. One enumeration serves all the windows.
std::vector<std::vector<EnumeratedNetwork>> NetworksWithin(std::span<const double> values,
                                                           std::span<const ErrorWindow> windows);
