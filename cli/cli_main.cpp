// ohmira-cli: the computations of the window from a terminal, printing what the window shows.
#include <iostream>

#include "calc_command.h"
#include "cli_contract.h"
#include "cli_language.h"
#include "combine_command.h"
#include "divider_command.h"
#include "floating_point.h"
#include "format_command.h"
#include "network_command.h"
#include "series_command.h"
#include "standard_output.h"
#include "tolerance_command.h"
#include "usage_error.h"
#include "yield_command.h"

namespace {

void AddDecimalSeparatorOption(CLI::App& app, CliContext& context) {
    app.add_option_function<std::string>(
           "--decimal-separator",
           [&context](const std::string& separator) {
               if (separator != "." && separator != ",")
                   throw CLI::ValidationError(
                       "--decimal-separator",
                       Translated(
                           QT_TRANSLATE_NOOP("Ohmira",
                                             "desetinný oddělovač musí být „.“ nebo „,“, ne „%1“"),
                           {separator}));
               context.decimalSeparator = separator[0];
           },
           Translated(QT_TRANSLATE_NOOP(
               "Ohmira",
               "Zastoupí desetinný oddělovač místního nastavení (výchozí: ten systémový)")))
        ->type_name(".|,");
}

int Run(int argc, const char* const* argv) {
    UseLanguage(LanguageOfArguments(argc, argv).value_or(Language::Czech));
    CLI::App app{Translated(QT_TRANSLATE_NOOP(
                     "Ohmira", "Ohmira: standardní hodnoty odporů z příkazového řádku")),
                 "ohmira-cli"};
    app.require_subcommand(1);
    CliContext context;
    AddDecimalSeparatorOption(app, context);
    AddLanguageOption(app);
    app.fallthrough();

    AddFormatCommand(app, context);
    AddSeriesCommand(app, context);
    AddCalcCommand(app, context);
    AddCombineCommand(app, context);
    AddDividerCommand(app, context);
    AddNetworkCommand(app, context);
    AddToleranceCommand(app, context);
    AddYieldCommand(app, context);
    UseHelpLanguage(app);

    const std::vector<std::string> typed(argv, argv + argc);
    try {
        const std::vector<std::string> arguments = PrepareArguments(app, argc, argv);
        std::vector<const char*> pointers;
        for (const std::string& argument : arguments) pointers.push_back(argument.c_str());
        app.parse(static_cast<int>(pointers.size()), pointers.data());
    } catch (const CLI::ParseError& error) {
        // CLI11 prints help with status 0; usage errors are worded here.
        if (error.get_exit_code() == 0) return app.exit(error);
        std::cerr << UsageErrorText(error, app, typed) << '\n' << HelpHint() << '\n';
        return static_cast<int>(ExitStatus::Usage);
    } catch (const CliErrorMessage& message) {
        std::cerr << Translated(message.what()) << '\n';
        return static_cast<int>(ExitStatus::ErrorMessage);
    } catch (const ArithmeticError& error) {
        std::cerr << Translated(error.what()) << '\n';
        return static_cast<int>(ExitStatus::ErrorMessage);
    } catch (const CliEndedSilently&) {
        return static_cast<int>(ExitStatus::EndedSilently);
    }
    return static_cast<int>(ExitStatus::Success);
}

}  // namespace

int main(int argc, char** argv) {
    // Takes over std::cout before Run prints anything, help included. Finished comes after Run,
    // because its flush can still turn a success into an error status.
    StandardOutput output;
    return output.Finished(Run(argc, argv));
}
