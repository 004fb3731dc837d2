#pragma once

#include "cli_contract.h"

// `ohmira-cli network VALUE [R|k|M] [--series E6..E192 | --values FILE] [--parts P] [--best N]
// [--exclude VALUE]...`: the grid of the network tab, as its search button fills it.
void AddNetworkCommand(CLI::App& app, CliContext& context);
