#include "network_command.h"

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "network_run.h"
#include "own_values.h"

namespace {

struct NetworkOptions {
    NetworkFields fields;
    std::string valuesFile;
    std::vector<std::string> excluded;
    std::size_t best = NetworksPerCount;
};

// The values of the file, as the tab loads them; a message where the tab would show one.
std::vector<double> OwnValuesOf(const std::string& path, char separator) {
    const std::string name = std::filesystem::path(path).filename().string();
    const auto own = LoadOwnValues(path, name, separator);
    if (const auto* message = std::get_if<Message>(&own)) throw CliErrorMessage(message->text);
    return std::get<OwnValues>(own).values;
}

void Run(NetworkOptions& options, char separator) {
    if (!options.valuesFile.empty())
        options.fields.ownValues = OwnValuesOf(options.valuesFile, separator);
    for (const std::string& value : options.excluded) options.fields.excluded += value + ";";
    NetworkWorkspace workspace(options.best);
    NetworkSteps silent;
    PrintGrid(std::cout,
              ResultOrExit(RunNetworkSearch(options.fields, separator, workspace, silent)));
}

}  // namespace

void AddNetworkCommand(CLI::App& app, CliContext& context) {
    auto* command = app.add_subcommand(
        "network", "Find the best networks of one to four standard resistors for a wanted value");
    auto options = std::make_shared<NetworkOptions>();
    NetworkFields& fields = options->fields;
    command
        ->add_option("value", fields.value,
                     "The wanted value as typed: a number with either decimal separator or a "
                     "resistor code such as 4k7")
        ->required();
    command->add_option("multiplier", fields.multiplier, "R, k or M for a plain number (default R)")
        ->transform(CLI::CheckedTransformer(MultiplierIndexes));
    auto* series = AddSeriesOption(*command, "--series", fields.series,
                                   "E6, E12, E24, E48, E96 or E192 (default E24)");
    command->add_option("--values", options->valuesFile, "A text file of own values")
        ->excludes(series)
        ->type_name("FILE")
        ->check(CLI::Validator(
            [](const std::string& file) {
                return file.empty() ? "the file name is empty" : std::string();
            },
            ""));
    command
        ->add_option("--parts", fields.maxParts, "At most this many resistors, 1 to 4 (default 3)")
        ->check(CLI::Range(1, MaxNetworkParts));
    command
        ->add_option("--best", options->best,
                     "The best networks of each count of resistors, 1 to 1000 (default 10)")
        ->check(CLI::Range(1, 1000));
    command->add_option("--exclude", options->excluded, "A value not to use; may repeat")
        ->expected(1)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
        ->type_name("VALUE");
    command->callback([options, &context] { Run(*options, context.DecimalSeparator()); });
}
