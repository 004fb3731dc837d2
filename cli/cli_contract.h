#pragma once

#include <CLI/CLI.hpp>
#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "cli_options.h"
#include "outcome.h"
#include "text_grid.h"

// What every subcommand of ohmira-cli shares: exit statuses, the stand-in for the regional
// decimal separator, and printing grids exactly as the window shows them.

enum class ExitStatus { Success = 0, ErrorMessage = 1, Usage = 2, EndedSilently = 3 };

// The window would show this text in its error box; the command prints it and exits with 1.
class CliErrorMessage : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The window would end the action without a word (an empty required field); exit 3.
class CliEndedSilently : public std::exception {};

// The result of `outcome`; throws CliEndedSilently or CliErrorMessage where the window would
// end silently or show a message.
template <typename Result>
const Result& ResultOrExit(const Outcome<Result>& outcome) {
    if (const auto* message = std::get_if<Message>(&outcome)) throw CliErrorMessage(message->text);
    if (const auto* result = ResultOf(outcome)) return *result;
    throw CliEndedSilently();
}

struct CliContext {
    std::optional<char> decimalSeparator;  // --decimal-separator: "." or ",", else the system's

    char DecimalSeparator() const;
};

// Cells separated by one tab, one line per row, every text exactly as the grid shows it.
void PrintGrid(std::ostream& out, const TextGrid& grid);

// The arguments of the command line in the one form that CLI11 reads without guessing, and `app`
// made to read exactly that form; call it once every option is added. Every option then takes
// exactly the values it expects at each use, so that a `--` after them ends the options and every
// later argument is a value, whatever it looks like; an option VALUE [UNIT] (one that expects one
// value more at most) takes the argument after its values as its unit only when that argument
// is a word of letters, and an empty unit otherwise; and every `--option=` before `--` is the
// option and an empty value, so that an empty value written with `=` is an empty field, exactly
// like `--option ''`, instead of taking the next argument. Positionals keep taking what is left.
// Throws UsageError for an option VALUE [UNIT] without its value, and for an option given twice
// that may be given once.
std::vector<std::string> PrepareArguments(CLI::App& app, int argc, const char* const* argv);
