#pragma once

#include <string>

#include "combination_inputs.h"
#include "combination_search.h"
#include "outcome.h"
#include "progress.h"
#include "text_grid.h"

// One complete search of the combination tab, as its search button runs it: read and check
// the fields, enumerate, order both lists, keep the reachable one, and the grid texts.

// What a search reports besides its progress: the stages "Hledání..." (the nine decades),
// "Třídění sériové..." and "Třídění paralelní..." (a pass each).
class CombinationSteps : public Progress {
  public:
    // The fields' texts after the separator repair, before any message; the fields keep them.
    virtual void TextsRepaired(const RepairedTexts& /*texts*/) {}
};

struct CombinationGrids {
    TextGrid series;
    TextGrid parallel;
    // For the status: SeriesValueNote when the wanted value is a value of the series, else empty.
    std::string note;
};

// Runs the search on `fields` with `decimalSeparator` into `lists`, which hold the ordered
// results afterwards (the unreachable list emptied in known-resistor mode). Ends silently or
// with a message as ReadCombinationInputs says, leaving `lists` untouched; throws
// ArithmeticError on a floating-point fault.
Outcome<CombinationGrids> RunCombinationSearch(const CombinationFields& fields,
                                               char decimalSeparator, CombinationLists& lists,
                                               CombinationSteps& steps);
