#include "format_command.h"

#include <array>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "notation.h"
#include "number_entry.h"
#include "resistance_entry.h"
#include "translation.h"

namespace {

using Formatter = std::string (*)(double);

constexpr std::array<std::string_view, 3> QuantityNames{"resistance", "current", "voltage"};
constexpr std::array<Formatter, 3> Formatters{FormatResistance, FormatCurrent, FormatVoltage};

// A value as a field of its quantity reads it: a resistance also as a resistor code (4k7).
std::optional<double> ReadValue(int quantity, const std::string& text, char separator) {
    if (quantity == 0) return ReadResistance(text, separator, 1.0);
    return ParseNumber(NormalizeDecimalSeparator(text, separator), separator);
}

}  // namespace

void AddFormatCommand(CLI::App& app, CliContext& context) {
    auto* command =
        app.add_subcommand("format", "Print values in engineering notation (4k70, 12u3, 47m5)");
    auto quantity = std::make_shared<int>();
    auto values = std::make_shared<std::vector<std::string>>();
    AddNamedOption(*command, "quantity", *quantity, QuantityNames,
                   QT_TRANSLATE_NOOP("Ohmira", "veličina"),
                   "The quantity of the values, in ohms, amperes or volts")
        ->required();
    command
        ->add_option("values", *values,
                     "Numbers as a field reads them, with either decimal separator: 4.7e-9, "
                     "-1500, 3,3; a resistance also as a resistor code such as 4k7")
        ->required()
        ->allow_extra_args();
    command->callback([quantity, values, &context] {
        const Formatter format = Formatters[static_cast<std::size_t>(*quantity)];
        const char separator = context.DecimalSeparator();
        std::vector<double> numbers;
        for (const std::string& text : *values) {
            const auto number = ReadValue(*quantity, text, separator);
            if (!number) {
                throw CLI::ValidationError(
                    "values",
                    Translated(QT_TRANSLATE_NOOP("Ohmira", "není konečné číslo: %1"), {text}));
            }
            numbers.push_back(*number);
        }
        for (const double number : numbers) std::cout << format(number) << '\n';
    });
}
