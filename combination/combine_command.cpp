#include "combine_command.h"

#include <iostream>
#include <memory>
#include <string>

#include "combination_run.h"
#include "translation.h"

void PrintCombinationOutcome(const Outcome<CombinationGrids>& outcome) {
    const CombinationGrids& grids = ResultOrExit(outcome);
    std::cout << Translated(QT_TRANSLATE_NOOP("Ohmira", "Sériová kombinace")) << '\n';
    PrintGrid(std::cout, grids.series);
    std::cout << Translated(QT_TRANSLATE_NOOP("Ohmira", "Paralelní kombinace")) << '\n';
    PrintGrid(std::cout, grids.parallel);
}

void AddCombineCommand(CLI::App& app, CliContext& context) {
    auto* command = app.add_subcommand(
        "combine",
        "Find pairs of standard resistors in series or in parallel that make a wanted value");
    auto fields = std::make_shared<CombinationFields>();
    auto known = std::make_shared<FieldAndUnit>();
    command
        ->add_option("value", fields->value,
                     "The wanted value as typed: a number with either decimal separator or a "
                     "resistor code such as 4k7, which carries its own multiplier")
        ->required();
    AddMultiplierArgument(*command, "multiplier", fields->valueMultiplier,
                          "The multiplier of the value");
    AddSeriesOption(*command, "--series", fields->series, "The series of both resistors");
    AddResistanceOption(*command, "--known", *known,
                        "A known resistor, whose partner alone is searched");
    command->callback([fields, known, command, &context] {
        fields->knownResistor = command->count("--known") > 0;
        fields->fixedValue = known->text;
        fields->fixedMultiplier = known->unit;
        CombinationLists lists;
        CombinationSteps silent;
        PrintCombinationOutcome(
            RunCombinationSearch(*fields, context.DecimalSeparator(), lists, silent));
    });
}
