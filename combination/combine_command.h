#pragma once

#include "cli_contract.h"

// `ohmira-cli combine VALUE R|k|M [--series E6..E192] [--known VALUE R|k|M]`: the two result
// grids of the combination tab, as its search button fills them.
void AddCombineCommand(CLI::App& app, CliContext& context);
