#include "cli_contract.h"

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

CLI::Option* AddSeriesOption(CLI::App& command, const std::string& name, int& index,
                             const std::string& help) {
    std::map<std::string, int> byName;
    for (std::size_t i = 0; i < SeriesNames.size(); ++i)
        byName.emplace(SeriesNames[i], static_cast<int>(i));
    return command.add_option(name, index, help)->transform(CLI::CheckedTransformer(byName));
}
