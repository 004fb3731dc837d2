#include "combine_command.h"

#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "combination_run.h"

namespace {

// The known resistor comes as its text and its multiplier, as the second value field holds them.
void SetKnownResistor(const std::vector<std::string>& known, CombinationFields& fields) {
    if (known.empty()) return;
    fields.knownResistor = true;
    fields.fixedValue = known[0];
    fields.fixedMultiplier = MultiplierIndexOf("--known", known[1]);
}

}  // namespace

void PrintCombinationOutcome(const Outcome<CombinationGrids>& outcome) {
    const CombinationGrids& grids = ResultOrExit(outcome);
    std::cout << "Sériová kombinace\n";
    PrintGrid(std::cout, grids.series);
    std::cout << "Paralelní kombinace\n";
    PrintGrid(std::cout, grids.parallel);
}

void AddCombineCommand(CLI::App& app, CliContext& context) {
    auto* command = app.add_subcommand(
        "combine",
        "Find pairs of standard resistors in series or in parallel that make a wanted value");
    auto fields = std::make_shared<CombinationFields>();
    auto known = std::make_shared<std::vector<std::string>>();
    command
        ->add_option("value", fields->value,
                     "The wanted value as typed, with either decimal separator")
        ->required();
    command->add_option("multiplier", fields->valueMultiplier, "R, k or M")
        ->required()
        ->transform(CLI::CheckedTransformer(MultiplierIndexes));
    AddSeriesOption(*command, "--series", fields->series,
                    "E6, E12, E24, E48, E96 or E192 (default E12)");
    command->add_option("--known", *known, "A known resistor: only its partner is searched")
        ->expected(2)
        ->type_name("VALUE R|k|M");
    command->callback([fields, known, &context] {
        SetKnownResistor(*known, *fields);
        CombinationLists lists;
        CombinationSteps silent;
        PrintCombinationOutcome(
            RunCombinationSearch(*fields, context.DecimalSeparator(), lists, silent));
    });
}
