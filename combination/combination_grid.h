#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "combination_search.h"
#include "text_grid.h"
#include "translation.h"

// The two result grids of the combination tab: a header row and the best records.

inline constexpr std::array<std::string_view, 5> CombinationGridHeaders{
    QT_TRANSLATE_NOOP("Ohmira", " Výsledek [Ohm]"), " R1 [Ohm]", " R2 [Ohm]",
    QT_TRANSLATE_NOOP("Ohmira", " Chyba [%]"), QT_TRANSLATE_NOOP("Ohmira", " Rozdíl [Ohm]")};
inline constexpr std::array<int, 5> CombinationGridColumnWidths{90, 60, 60, 60, 75};
inline constexpr std::size_t CombinationRowsShown = 10;

// The header row and the first ten records of an ordered list, or one row of "NA" when the list
// is empty: value, R1, R2 in engineering notation, the deviation in percent ("%4.3f") and the
// difference from `wanted` (ohms) in engineering notation.
TextGrid CombinationGridText(const CombinationList& list, double wanted);
