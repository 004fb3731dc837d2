#pragma once

#include <CLI/CLI.hpp>
#include <iosfwd>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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
    std::optional<char> decimalSeparator;  // --decimal-separator, else the system's

    char DecimalSeparator() const;
};

// Cells separated by one tab, one line per row, every text exactly as in the grid.
void PrintGrid(std::ostream& out, const TextGrid& grid);

// The item index 0..2 of an R/k/M multiplier list by the item's text.
extern const std::map<std::string, int> MultiplierIndexes;

// MultiplierIndexes of `text`; a usage error of `option` for any other text.
int MultiplierIndexOf(const std::string& option, const std::string& text);

// A field's text and the name of its unit list's item, as an option with two values takes them.
using FieldAndUnit = std::pair<std::string, std::string>;

// The names of a list's items as a sentence: "n, u, m or A".
std::string Listed(std::span<const std::string_view> names);

// The index of `text` among the item names of a unit list; a usage error of `option` for any
// other text.
int UnitIndexOf(const std::string& option, const std::string& text,
                std::span<const std::string_view> names);

// An option or positional that takes one of the six series names and yields its item index 0..5.
CLI::Option* AddSeriesOption(CLI::App& command, const std::string& name, int& index,
                             const std::string& help);

// The arguments of the command line with every `--option=` before `--` split into the option
// and an empty value, so that an empty value written with `=` is an empty field, exactly like
// `--option ''`, instead of taking the next argument.
std::vector<std::string> WithEmptyValuesSplit(int argc, const char* const* argv);

// Makes every option of `app` and its subcommands take exactly the values it expects at each
// use, so that a `--` after them ends the options and every later argument is a value, whatever
// it looks like. Positionals keep taking what is left.
void TakeExactlyTheExpectedValues(CLI::App& app);
