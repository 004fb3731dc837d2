#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "network_search.h"
#include "text_grid.h"
#include "translation.h"

// The result grid of the network tab: a header row, then the networks of each count of parts
// from one up, each count ordered by its error.

inline constexpr std::array<std::string_view, 5> NetworkGridHeaders{
    QT_TRANSLATE_NOOP("Ohmira", "Zapojení"), QT_TRANSLATE_NOOP("Ohmira", "Výsledek [Ohm]"),
    QT_TRANSLATE_NOOP("Ohmira", "Chyba [%]"), QT_TRANSLATE_NOOP("Ohmira", "Rozdíl [Ohm]"),
    QT_TRANSLATE_NOOP("Ohmira", "Součástek")};

// The significant digits of a network's value; what lies closer shows in its error.
inline constexpr int NetworkValueDigits = 6;

// An error in percent or a difference in ohms with a full stop, rounded to nearest, never with
// a "+" or a negative zero: "0" for zero; fixed with four decimals, or more to show three
// significant digits ("-4.5070", "0.0882", "0.000912"); below 1e-4 with an exponent
// ("-2.31e-05").
std::string ComparisonText(double value);

// The header row and a row per network of lists[0 .. maxParts - 1]: the network (NetworkText),
// its value in the resistance notation to NetworkValueDigits, its error in percent and its
// difference from `wanted` in ohms (ComparisonText, "0" for a hit, HitTolerance) and the count of
// parts. `values` are the resistances of the networks' part indices.
TextGrid NetworkGridText(std::span<const NetworkList> lists, int maxParts,
                         std::span<const double> values, double wanted);
