#pragma once

#include "cli_contract.h"

// `ohmira-cli format resistance|current|voltage VALUE...`: one notation text per value.
void AddFormatCommand(CLI::App& app, CliContext& context);
