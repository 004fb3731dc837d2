#pragma once

#include "cli_contract.h"

// `ohmira-cli tolerance --uin V --r1 VALUE R|k|M --r2 VALUE R|k|M [--iout VALUE n|u|m|A]
// [--uin-tol P] [--r1-tol P] [--r2-tol P] [--iout-tol P] [--series S] [--dist normal|uniform]
// [--samples N] [--seed S] [--window LO HI]`: the result grid of the tolerance tab, and with a
// window its "V toleranci" line last.
void AddToleranceCommand(CLI::App& app, CliContext& context);
