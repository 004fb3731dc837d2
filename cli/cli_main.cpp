// ohmira-cli: the computations of the window from a terminal, printing what the window shows.
#include <iostream>

#include "calc_command.h"
#include "cli_contract.h"
#include "combine_command.h"
#include "divider_command.h"
#include "floating_point.h"
#include "format_command.h"
#include "network_command.h"
#include "series_command.h"
#include "tolerance_command.h"

int main(int argc, char** argv) {
    CLI::App app{"Ohmira: standard resistor values from the terminal", "ohmira-cli"};
    app.require_subcommand(1);
    CliContext context;
    app.add_option_function<std::string>(
           "--decimal-separator",
           [&context](const std::string& separator) {
               if (separator.size() != 1)
                   throw CLI::ValidationError("--decimal-separator",
                                              "one character, not '" + separator + "'");
               context.decimalSeparator = separator[0];
           },
           "Decimal separator of typed numbers (default: the system's)")
        ->type_name("C");
    app.fallthrough();

    AddFormatCommand(app, context);
    AddSeriesCommand(app, context);
    AddCalcCommand(app, context);
    AddCombineCommand(app, context);
    AddDividerCommand(app, context);
    AddNetworkCommand(app, context);
    AddToleranceCommand(app, context);

    TakeExactlyTheExpectedValues(app);
    const std::vector<std::string> arguments = WithEmptyValuesSplit(argc, argv);
    std::vector<const char*> pointers;
    for (const std::string& argument : arguments) pointers.push_back(argument.c_str());

    try {
        app.parse(static_cast<int>(pointers.size()), pointers.data());
    } catch (const CLI::ParseError& error) {
        // CLI11 prints help with status 0 and usage errors with a non-zero one.
        const int status = app.exit(error);
        return status == 0 ? 0 : static_cast<int>(ExitStatus::Usage);
    } catch (const CliErrorMessage& message) {
        std::cerr << message.what() << '\n';
        return static_cast<int>(ExitStatus::ErrorMessage);
    } catch (const ArithmeticError& error) {
        std::cerr << error.what() << '\n';
        return static_cast<int>(ExitStatus::ErrorMessage);
    } catch (const CliEndedSilently&) {
        return static_cast<int>(ExitStatus::EndedSilently);
    }
    return static_cast<int>(ExitStatus::Success);
}
