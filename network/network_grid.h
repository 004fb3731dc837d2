#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "network_search.h"
#include "text_grid.h"

// The result grid of the network tab: a header row, then the networks of each count of parts
// from one up, each count ordered by its error.

inline constexpr std::array<std::string_view, 5> NetworkGridHeaders{
    "Zapojení", "Výsledek [Ohm]", "Chyba [%]", "Rozdíl [Ohm]", "Součástek"};

// (value - wanted) / wanted in percent with four decimals and a full stop: "-0.0132", "2.5000".
std::string ErrorPercentText(double deviation);

// The header row and a row per network of lists[0 .. maxParts - 1]: the network, its value and
// its difference from `wanted` (ohms) in the resistance notation, the error in percent and the
// count of parts. `values` are the resistances of the networks' part indices.
TextGrid NetworkGridText(std::span<const NetworkList> lists, int maxParts,
                         std::span<const double> values, double wanted);
