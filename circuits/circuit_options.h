#pragma once

#include <CLI/CLI.hpp>
#include <array>
#include <string>
#include <string_view>

#include "circuit.h"

// The options of ohmira-cli that name a circuit and its inputs, alike in tolerance and yield:
// --circuit and, by circuit, --uin or --vref, --iout, --rload or --ipin with their -tol.

// The circuits as the command line names them, in the order of CircuitNames.
inline constexpr std::array<std::string_view, CircuitCount> CircuitOptionNames{
    "divider", "rload", "feedback", "adjust"};

// `--circuit NAME`, giving the item index of CircuitNames.
CLI::Option* AddCircuitOption(CLI::App& command, int& index);

// The help of an input's option (--uin, --iout-tol, ...) in the program's language: what its
// text is and which circuits take it.
std::string CircuitInputHelp(std::string_view option);

// An input's option `name` V (--uin, --vref) or P (its tolerance, 0 unless given), with its help.
CLI::Option* AddCircuitTextInput(CLI::App& command, const std::string& name, std::string& target);

// A usage error for an input option given that the circuit has no such input, or for the
// circuit's voltage (--uin, --vref) or, with `loadRequired`, its --rload left out.
void CheckCircuitInputs(const CLI::App& command, int circuit, bool loadRequired);
