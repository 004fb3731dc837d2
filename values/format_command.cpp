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
// Must keep the order of QuantityNames, as one index serves both: 1 is "current" and
// FormatCurrent.
constexpr std::array<Formatter, 3> Formatters{FormatResistance, FormatCurrent, FormatVoltage};

// A value as a field of its quantity reads it: a resistance also as a resistor code (4k7).
std::optional<double> ReadValue(int quantity, const std::string& text, char separator) {
    if (quantity == 0) return ReadResistance(text, separator, 1.0);
    return ParseNumber(NormalizeDecimalSeparator(text, separator), separator);
}

}  // namespace

void AddFormatCommand(CLI::App& app, CliContext& context) {
    auto* command = app.add_subcommand(
        "format", Translated(QT_TRANSLATE_NOOP(
                      "Ohmira", "Vypíše hodnoty v inženýrském zápisu (4k70, 12u3, 47m5)")));
    auto quantity = std::make_shared<int>();
    auto values = std::make_shared<std::vector<std::string>>();
    AddNamedOption(
        *command, "quantity", *quantity, QuantityNames, QT_TRANSLATE_NOOP("Ohmira", "veličina"),
        Translated(QT_TRANSLATE_NOOP("Ohmira", "Veličina hodnot, v ohmech, ampérech nebo voltech")))
        ->required();
    command
        ->add_option("values", *values,
                     Translated(QT_TRANSLATE_NOOP(
                         "Ohmira",
                         "Čísla, jak je čte pole, s kterýmkoli desetinným oddělovačem: "
                         "4.7e-9, -1500, 3,3; odpor také jako kód odporu, např. 4k7")))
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
