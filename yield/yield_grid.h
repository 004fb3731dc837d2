#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "text_grid.h"
#include "translation.h"
#include "yield_search.h"

// The result grid of the yield tab and its status line.

inline constexpr std::array<std::string_view, 10> YieldGridHeaders{
    "R1 [Ohm]",
    "R2 [Ohm]",
    "UOUT [V]",
    "Min [V]",
    "Max [V]",
    QT_TRANSLATE_NOOP("Ohmira", "Výtěžnost [%]"),
    QT_TRANSLATE_NOOP("Ohmira", "Stačí [%]"),
    "I1 [A]",
    "P1 [W]",
    "P2 [W]"};

// A yield in percent with four decimals: "100" only for a worst case inside the window, else
// at most "99.9999", never rounded up to 100.
std::string YieldText(const PairYield& pair);

// The loosest tolerance class of the resistors (ResistorClasses) for which the pair's worst
// case, every other tolerance as given, lies inside the window; nothing when even the tightest
// does not.
std::optional<std::size_t> EnoughClass(const YieldSearchInputs& inputs, const PairYield& pair);

// The header row and a row per pair: R1 and R2 as "Sítě" names its parts, the nominal output
// and the worst case as printf's "%.6g", the yield, the class that suffices ("NA" for none),
// and I1, P1 and P2 at nominal values in engineering notation.
TextGrid YieldGridText(const YieldSearchInputs& inputs, std::span<const PairYield> pairs);

// What the status says after a search: how many pairs touch the window, or why none does.
std::string YieldStatusText(const YieldSearchResult& result);
