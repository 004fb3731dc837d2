#pragma once

#include "cli_contract.h"

// `ohmira-cli yield --circuit divider|rload|feedback|adjust --window LO HI --tol P
// (--series S | --values FILE)` with the circuit's inputs (`--uin`/`--vref`, `--iout`, `--rload`,
// `--ipin` and their `-tol`), `[--i1 LO HI UNIT] [--dist normal|uniform] [--best N]`: the result
// grid of the yield tab. When no pair touches the window, the reason goes to standard error and
// the status is 1.
void AddYieldCommand(CLI::App& app, CliContext& context);
