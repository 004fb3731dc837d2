#include "format_command.h"

#include <iostream>
#include <map>

#include "notation.h"
#include "number_entry.h"

namespace {

using Formatter = std::string (*)(double);

const std::map<std::string, Formatter> Quantities{
    {"resistance", FormatResistance}, {"current", FormatCurrent}, {"voltage", FormatVoltage}};

}  // namespace

void AddFormatCommand(CLI::App& app, CliContext&) {
    auto* command =
        app.add_subcommand("format", "Print values in engineering notation (4k70, 12u3, 47m5)");
    auto quantity = std::make_shared<std::string>();
    auto values = std::make_shared<std::vector<std::string>>();
    command
        ->add_option("quantity", *quantity,
                     "resistance (ohms), current (amperes) or voltage (volts)")
        ->required()
        ->check(CLI::IsMember(Quantities));
    command
        ->add_option("values", *values, "plain numbers with a full stop, such as 4.7e-9 or -1500")
        ->required()
        ->allow_extra_args();
    command->callback([quantity, values] {
        const Formatter format = Quantities.at(*quantity);
        std::vector<double> numbers;
        for (const std::string& text : *values) {
            const auto number = ParseNumber(text, '.');
            if (!number) throw CLI::ValidationError("values", "not a finite number: " + text);
            numbers.push_back(*number);
        }
        for (const double number : numbers) std::cout << format(number) << '\n';
    });
}
