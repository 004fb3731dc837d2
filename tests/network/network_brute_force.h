#pragma once

#include <cstddef>
#include <span>
#include <vector>

// Every series-parallel network, enumerated from the definition with no shortcut: a network is
// a resistor, or a series or parallel group of two or more networks none of which is a group of
// the same kind, the members of a group taken as a set with repeats, in no order. A check for
// the network search over small value lists.

// How many distinct networks of exactly `parts` resistors there are over `values`.
std::size_t CountNetworks(std::span<const double> values, int parts);

// The `best` smallest relative errors |value - wanted| / wanted of the networks of exactly
// `parts` resistors over `values`, ascending; all of them when there are fewer.
std::vector<double> BestErrors(std::span<const double> values, double wanted, int parts,
                               std::size_t best);
