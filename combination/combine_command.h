#pragma once

#include "cli_contract.h"
#include "combination_run.h"

// `ohmira-cli combine VALUE R|k|M [--series E6..E192] [--known VALUE R|k|M]`: the two result
// grids of the combination tab, as its search button fills them.
void AddCombineCommand(CLI::App& app, CliContext& context);

// Prints the two grids under their captions as the combination tab shows them; throws
// CliEndedSilently or CliErrorMessage where the tab would end silently or show a message.
void PrintCombinationOutcome(const Outcome<CombinationGrids>& outcome);
