#pragma once

#include "cli_contract.h"

// `ohmira-cli series E6|E12|E24|E48|E96|E192`: the series table as the series tab shows it.
void AddSeriesCommand(CLI::App& app, CliContext& context);
