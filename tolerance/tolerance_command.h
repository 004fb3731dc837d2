#pragma once

#include "cli_contract.h"

// `ohmira-cli tolerance [--circuit divider|rload|feedback|adjust] --uin V | --vref V
// --r1 VALUE R|k|M --r2 VALUE R|k|M [--iout VALUE n|u|m|A | --ipin VALUE n|u|m|A |
// --rload VALUE R|k|M] [--uin-tol P | --vref-tol P] [--r1-tol P] [--r2-tol P] [--iout-tol P |
// --ipin-tol P | --rload-tol P] [--series S] [--dist normal|uniform] [--samples N] [--seed S]
// [--window LO HI]`: the result grid of the tolerance tab, and with a window its "V toleranci"
// line last.
void AddToleranceCommand(CLI::App& app, CliContext& context);
