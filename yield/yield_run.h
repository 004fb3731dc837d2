#pragma once

#include <string>
#include <vector>

#include "circuit_tolerances.h"
#include "outcome.h"
#include "progress.h"
#include "text_grid.h"
#include "yield_inputs.h"

// One complete search of the yield tab, as "Hledej" runs it: read and check the fields, find
// the best pairs, and the grid texts. The window, ohmira-cli, the benchmark and the fuzz target
// all run searches through RunYieldSearch.

struct YieldView {
    TextGrid grid;       // the header row and a row per pair; the header alone when none
    std::string status;  // how many pairs touch the window, or why none does
    bool found = false;  // whether any pair takes part
    // Each row's design as "Tolerance" takes it over.
    std::vector<CircuitDesign> designs;
};

// What a search reports besides its progress.
class YieldSteps : public Progress {
  public:
    // The repaired texts, before any message; the fields keep them.
    virtual void TextsRepaired(const YieldTexts& /*texts*/) {}
};

// Reads the fields, searches and makes the grid texts. Ends silently or with a message as
// ReadYieldInputs says; throws ArithmeticError on a floating-point fault.
Outcome<YieldView> RunYieldSearch(const YieldFields& fields, char decimalSeparator,
                                  YieldSteps& steps);
