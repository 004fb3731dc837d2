#pragma once

#include "cli_contract.h"

// `ohmira-cli divider --uin TEXT --uout TEXT [--iout TEXT] [--series E6..E192]
// [--given R1|R2 TEXT R|k|M | --decade R1|R2 INDEX] [--max-current TEXT n|u|m|A]`: what "Hledej"
// of the divider design tab shows: the exact-value label on its own first line where the mode
// shows it, then the grid.
void AddDividerCommand(CLI::App& app, CliContext& context);
