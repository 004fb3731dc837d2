#pragma once

#include <cstddef>
#include <functional>
#include <variant>

#include "combination_inputs.h"
#include "combination_search.h"
#include "text_grid.h"

// One complete search of the combination tab, as its search button runs it: read and check
// the fields, enumerate, order both lists, keep the reachable one, and the grid texts.

enum class CombinationSortStage { Series, Parallel };

// The moments of a search that a caller may show; each does nothing unless set.
struct CombinationSearchSteps {
    // The fields' texts after the separator repair, before any message; the fields keep them.
    std::function<void(const RepairedTexts&)> textsRepaired = [](const RepairedTexts&) {};
    // The inputs passed their checks and the enumeration is about to begin.
    std::function<void()> searchStarting = [] {};
    // At the start of each of the nine decades of the enumeration.
    std::function<void()> decade = [] {};
    // Before a list is ordered; `count` records, at most `count` passes follow.
    std::function<void(CombinationSortStage stage, std::size_t count)> sortStarting =
        [](CombinationSortStage, std::size_t) {};
    // At the start of each pass of an ordering.
    std::function<void()> sortPass = [] {};
};

struct CombinationGrids {
    TextGrid series;
    TextGrid parallel;
};

using CombinationOutcome =
    std::variant<CombinationSilentEnd, CombinationInputError, CombinationGrids>;

// Runs the search on `fields` with `decimalSeparator` into `lists`, which hold the ordered
// results afterwards (the unreachable list emptied in known-resistor mode). Ends silently or
// with a message as ReadCombinationInputs says, leaving `lists` untouched; throws
// ArithmeticError on a floating-point fault.
CombinationOutcome RunCombinationSearch(const CombinationFields& fields, char decimalSeparator,
                                        CombinationLists& lists,
                                        const CombinationSearchSteps& steps = {});
