#include "cli_contract.h"

#include <algorithm>
#include <ostream>

#include "number_entry.h"
#include "series.h"

char CliContext::DecimalSeparator() const {
    return decimalSeparator.value_or(SystemDecimalSeparator());
}

void PrintGrid(std::ostream& out, const TextGrid& grid) {
    for (const TextRow& row : grid) {
        for (std::size_t column = 0; column < row.size(); ++column) {
            if (column > 0) out << '\t';
            out << row[column];
        }
        out << '\n';
    }
}

const std::map<std::string, int> MultiplierIndexes{{"R", 0}, {"k", 1}, {"M", 2}};

int MultiplierIndexOf(const std::string& option, const std::string& text) {
    const auto multiplier = MultiplierIndexes.find(text);
    if (multiplier == MultiplierIndexes.end()) {
        throw CLI::ValidationError(option, "the multiplier must be R, k or M, not " + text);
    }
    return multiplier->second;
}

std::string Listed(std::span<const std::string_view> names) {
    std::string text(names.front());
    for (std::size_t i = 1; i < names.size(); ++i) {
        text += (i + 1 == names.size() ? " or " : ", ") + std::string(names[i]);
    }
    return text;
}

int UnitIndexOf(const std::string& option, const std::string& text,
                std::span<const std::string_view> names) {
    const auto found = std::find(names.begin(), names.end(), text);
    if (found == names.end())
        throw CLI::ValidationError(option, "the unit must be " + Listed(names) + ", not " + text);
    return static_cast<int>(found - names.begin());
}

CLI::Option* AddSeriesOption(CLI::App& command, const std::string& name, int& index,
                             const std::string& help) {
    std::map<std::string, int> byName;
    for (std::size_t i = 0; i < SeriesNames.size(); ++i)
        byName.emplace(SeriesNames[i], static_cast<int>(i));
    return command.add_option(name, index, help)->transform(CLI::CheckedTransformer(byName));
}

std::vector<std::string> WithEmptyValuesSplit(int argc, const char* const* argv) {
    std::vector<std::string> arguments;
    bool optionsEnded = false;
    for (int i = 0; i < argc; ++i) {
        const std::string argument = argv[i];
        optionsEnded = optionsEnded || argument == "--";
        const bool emptyValue = !optionsEnded && argument.size() > 3 &&
                                argument.starts_with("--") && argument.ends_with('=') &&
                                argument.find('=') == argument.size() - 1;
        if (emptyValue) {
            arguments.push_back(argument.substr(0, argument.size() - 1));
            arguments.emplace_back();
        } else {
            arguments.push_back(argument);
        }
    }
    return arguments;
}

void TakeExactlyTheExpectedValues(CLI::App& app) {
    for (CLI::Option* option : app.get_options()) {
        if (option->get_positional()) continue;
        option->allow_extra_args(false);
        // CLI11 takes the values of an option with several one by one, and then takes a `--`
        // that follows them as the end of a list; as one group they end where the group does.
        const int values = option->get_items_expected_max();
        if (values > 1 && values < CLI::detail::expected_max_vector_size)
            option->type_size(values)->expected(1);
    }
    for (CLI::App* command : app.get_subcommands({})) TakeExactlyTheExpectedValues(*command);
}
