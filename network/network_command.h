#pragma once

#include <string>
#include <vector>

#include "cli_contract.h"

// The values of an own-values file, as the tabs load them (--values FILE); a CliErrorMessage
// where a tab would show a message.
std::vector<double> OwnValuesOf(const std::string& path);

// `--values FILE`: the path of an own-values file, which may not be empty; not with `series`.
CLI::Option* AddOwnValuesOption(CLI::App& command, std::string& file, CLI::Option* series);

// `ohmira-cli network VALUE [R|k|M] [--series E6..E192 | --values FILE] [--parts P] [--best N]
// [--exclude VALUE]...`: the grid of the network tab, as its search button fills it.
void AddNetworkCommand(CLI::App& app, CliContext& context);
