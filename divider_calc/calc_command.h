#pragma once

#include "cli_contract.h"

// `ohmira-cli calc 1|2|3|4 --voltage TEXT --r1 TEXT R|k|M --r2 TEXT R|k|M [--current TEXT
// n|u|m|A]`: runs one calculator of the "Dělič výpočet" tab on those field texts and units and
// prints its two result labels, voltage first, exactly as the window shows them.
void AddCalcCommand(CLI::App& app, CliContext& context);
