#include "combine_command.h"

#include <iostream>
#include <memory>
#include <string>

#include "combination_run.h"
#include "translation.h"

void PrintCombinationOutcome(const Outcome<CombinationGrids>& outcome) {
    // Unwrapping comes before the first caption, so a search that ends without grids throws with
    // nothing printed.
    const CombinationGrids& grids = ResultOrExit(outcome);
    std::cout << Translated(QT_TRANSLATE_NOOP("Ohmira", "Sériová kombinace")) << '\n';
    PrintGrid(std::cout, grids.series);
    std::cout << Translated(QT_TRANSLATE_NOOP("Ohmira", "Paralelní kombinace")) << '\n';
    PrintGrid(std::cout, grids.parallel);
}

void AddCombineCommand(CLI::App& app, CliContext& context) {
    auto* command = app.add_subcommand(
        "combine", Translated(QT_TRANSLATE_NOOP("Ohmira",
                                                "Najde dvojice standardních odporů v sérii nebo "
                                                "paralelně, které dají hledanou hodnotu")));
    auto fields = std::make_shared<CombinationFields>();
    auto known = std::make_shared<FieldAndUnit>();
    command
        ->add_option("value", fields->value,
                     Translated(QT_TRANSLATE_NOOP(
                         "Ohmira",
                         "Hledaná hodnota, jak se píše: číslo s kterýmkoli desetinným "
                         "oddělovačem nebo kód odporu jako 4k7, který nese násobitel sám")))
        ->required();
    AddMultiplierArgument(*command, "multiplier", fields->valueMultiplier,
                          Translated(QT_TRANSLATE_NOOP("Ohmira", "Násobitel hodnoty")));
    AddSeriesOption(*command, "--series", fields->series,
                    Translated(QT_TRANSLATE_NOOP("Ohmira", "Řada obou odporů")));
    AddResistanceOption(
        *command, "--known", *known,
        Translated(QT_TRANSLATE_NOOP("Ohmira", "Známý odpor, ke kterému se hledá jen partner")));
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
