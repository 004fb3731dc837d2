#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "progress.h"
#include "result_list.h"
#include "series.h"

// Pairs of standard resistors whose series or parallel connection comes close to a wanted
// resistance, or the standard partner of one known resistor.

// One accepted combination. Resistances in ohms, errors as fractions of the wanted value.
struct CombinationResult {
    double Value;      // the resistance of the combination
    double AbsError;   // |1 - Value / wanted|, the filter and sort key
    double Deviation;  // (Value - wanted) / wanted, positive above the wanted value
    double R1;         // 0 when the combination is R2 alone
    double R2;         // in known-resistor mode always the known resistor
};

using CombinationList = ResultList<CombinationResult>;

inline constexpr std::size_t CombinationCapacity = 10000;

// The two result lists of the search, allocated once by whoever runs searches and reused by
// every search.
struct CombinationLists {
    CombinationList SeriesResults{CombinationCapacity};
    CombinationList ParallelResults{CombinationCapacity};
};

// Per series list item (E6 .. E192): the relative error below which a series combination is
// accepted; parallel ones are accepted below twice this.
inline constexpr std::array<double, 6> AcceptLimit{0.15, 0.1, 0.015, 0.01, 0.0025, 0.0017};

// The acceptance limit with one resistor known, which leaves only one resistor to choose and
// so needs a wider limit to find anything.
inline double KnownResistorLimit(double acceptLimit) { return acceptLimit * 1.3 + 0.07; }

// What one search works on: ohms, and the limit as a fraction.
struct CombinationInputs {
    double wanted;                // W
    SeriesTable series;           // the standard mantissas, entry 0 meaning no resistor
    double limit;                 // series limit L; parallel combinations are held to 2 L
    std::optional<double> fixed;  // F, the known resistor, in known-resistor mode
};

// Empties both lists and offers them every candidate within its limit in enumeration order:
// decades of the first resistor ascending, its entries ascending, then the second resistor
// (or the known one) likewise. Advances `progress` at the start of each of the nine decades.
// Throws ArithmeticError on a floating-point fault, which inputs read by ReadCombinationInputs
// cannot cause.
void FindCombinations(const CombinationInputs& inputs, CombinationLists& lists, Progress& progress);

// Orders a list ascending by AbsError, equal ones in the order found; `progress` advances at the
// start of each pass (none for fewer than two records, never more than the count).
void SortCombinations(CombinationList& list, Progress& progress);

// In known-resistor mode only one list can reach the wanted value: every parallel combination
// lies below the known resistor, every series one at or above it. Empties the other list.
void KeepReachableList(const CombinationInputs& inputs, CombinationLists& lists);
