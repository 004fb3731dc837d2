#include "network_command.h"

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "network_run.h"
#include "number_entry.h"
#include "own_values.h"
#include "translation.h"
#include "unit_names.h"

namespace {

// `fields` goes to the search as it is, while the file name and the exclusions are first turned
// into fields by Run.
struct NetworkOptions {
    NetworkFields fields;
    std::string valuesFile;
    std::vector<FieldAndUnit> excluded;
    std::size_t best = NetworksPerCount;
};

// The text of "Vyloučit:" for an excluded value: a plain number in a multiplier gets the
// multiplier's letter, which makes it the resistor code that the field reads; a code keeps its
// own letter, as the value of "Hodnota:" does.
std::string ExcludedText(const FieldAndUnit& excluded, char separator) {
    // The repaired text serves only this test; the result is built from the text as typed. A code
    // such as "4k7" is not a plain number and comes back unchanged, whatever the unit.
    const bool plainNumber =
        ParseNumber(NormalizeDecimalSeparator(excluded.text, separator), separator).has_value();
    if (!plainNumber || excluded.unit == 0) return excluded.text;
    return excluded.text +
           std::string(ResistanceUnitNames[static_cast<std::size_t>(excluded.unit)]);
}

void Run(NetworkOptions& options, char separator) {
    if (!options.valuesFile.empty()) options.fields.ownValues = OwnValuesOf(options.valuesFile);
    for (const FieldAndUnit& value : options.excluded)
        options.fields.excluded += ExcludedText(value, separator) + ";";
    NetworkWorkspace workspace(options.best);
    NetworkSteps silent;
    PrintGrid(std::cout,
              ResultOrExit(RunNetworkSearch(options.fields, separator, workspace, silent)).grid);
}

}  // namespace

std::vector<double> OwnValuesOf(const std::string& path) {
    const auto own = LoadOwnValues(path, FileNameOf(path));
    if (const auto* message = std::get_if<Message>(&own)) throw CliErrorMessage(message->text);
    return std::get<OwnValues>(own).values;
}

CLI::Option* AddOwnValuesOption(CLI::App& command, std::string& file, CLI::Option* series) {
    return command
        .add_option("--values", file,
                    Translated(QT_TRANSLATE_NOOP("Ohmira", "Textový soubor vlastních hodnot")))
        ->excludes(series)
        ->type_name(Translated(FileTypeName))
        ->check(CLI::Validator(
            [](const std::string& path) {
                return path.empty()
                           ? Translated(QT_TRANSLATE_NOOP("Ohmira", "název souboru je prázdný"))
                           : std::string();
            },
            ""));
}

void AddNetworkCommand(CLI::App& app, CliContext& context) {
    auto* command = app.add_subcommand(
        "network", Translated(QT_TRANSLATE_NOOP("Ohmira",
                                                "Najde nejlepší sítě z jednoho až čtyř "
                                                "standardních odporů pro hledanou hodnotu")));
    auto options = std::make_shared<NetworkOptions>();
    NetworkFields& fields = options->fields;
    command
        ->add_option(
            "value", fields.value,
            Translated(QT_TRANSLATE_NOOP("Ohmira",
                                         "Hledaná hodnota, jak se píše: číslo s kterýmkoli "
                                         "desetinným oddělovačem nebo kód odporu jako 4k7")))
        ->required();
    AddMultiplierArgument(*command, "multiplier", fields.multiplier,
                          Translated(QT_TRANSLATE_NOOP("Ohmira", "Násobitel prostého čísla")));
    auto* series = AddSeriesOption(*command, "--series", fields.series,
                                   Translated(QT_TRANSLATE_NOOP("Ohmira", "Řada součástek")));
    AddOwnValuesOption(*command, options->valuesFile, series);
    AddWholeNumberOption(*command, "--parts", fields.maxParts, 1, MaxNetworkParts,
                         Translated(QT_TRANSLATE_NOOP("Ohmira", "Nejvýše tolik odporů")));
    AddWholeNumberOption(
        *command, "--best", options->best, std::size_t{1}, std::size_t{1000},
        Translated(QT_TRANSLATE_NOOP("Ohmira", "Nejlepších sítí pro každý počet odporů")));
    AddResistanceOptions(*command, "--exclude", options->excluded,
                         Translated(QT_TRANSLATE_NOOP(
                             "Ohmira", "Hodnota, která se nemá použít, číslo nebo kód odporu")));
    command->callback([options, &context] { Run(*options, context.DecimalSeparator()); });
}
