#include "yield_command.h"

#include <array>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "circuit_options.h"
#include "cli_options.h"
#include "network_command.h"
#include "unit_names.h"
#include "yield_run.h"

namespace {

constexpr std::array<std::string_view, 2> DistributionOptionNames{"normal", "uniform"};

struct YieldOptions {
    YieldFields fields{DefaultYieldTexts, {}, std::nullopt, 100};
    int circuit = -1;
    std::string uin, uinTolerance, vref, vrefTolerance;
    FieldAndUnit iout{"0", 1}, ipin{"0", 1}, rload;  // 0 uA, as the tab starts
    std::string ioutTolerance, ipinTolerance, rloadTolerance;
    std::vector<std::string> window;  // LO HI
    std::vector<std::string> i1;      // LO HI UNIT
    int series = -1;
    std::string valuesFile;
};

void Run(YieldOptions& options, const CLI::App& command, char separator) {
    CheckCircuitInputs(command, options.circuit, false);
    if (command.count("--series") == 0 && command.count("--values") == 0)
        throw CLI::ValidationError(
            "--series",
            Translated(QT_TRANSLATE_NOOP("Ohmira", "zadejte --series %1 nebo --values %2"),
                       {Translated(NameTypeName), Translated(FileTypeName)}));
    YieldFields& fields = options.fields;
    YieldTexts& texts = fields.texts;
    YieldChoices& choices = fields.choices;
    choices.circuit = options.circuit;
    const bool regulator = options.circuit >= 2;
    texts.source = regulator ? options.vref : options.uin;
    if (command.count(regulator ? "--vref-tol" : "--uin-tol") > 0)
        texts.sourceTolerance = regulator ? options.vrefTolerance : options.uinTolerance;
    const FieldAndUnit& current = regulator ? options.ipin : options.iout;
    if (!current.text.empty()) texts.current = current.text;
    choices.currentUnit = current.unit;
    if (command.count(regulator ? "--ipin-tol" : "--iout-tol") > 0)
        texts.currentTolerance = regulator ? options.ipinTolerance : options.ioutTolerance;
    texts.load = options.rload.text;
    choices.loadUnit = options.rload.unit;
    if (command.count("--rload-tol") > 0) texts.loadTolerance = options.rloadTolerance;
    texts.windowLow = options.window[0];
    texts.windowHigh = options.window[1];
    if (!options.i1.empty()) {
        texts.i1Low = options.i1[0];
        texts.i1High = options.i1[1];
        choices.i1Unit = UnitIndexOf(UnitKind::Current, "--i1", options.i1[2], 0);
    }
    if (!options.valuesFile.empty()) {
        fields.ownValues = OwnValuesOf(options.valuesFile);
    } else {
        choices.series = options.series;
    }
    YieldSteps silent;
    const Outcome<YieldView> outcome = RunYieldSearch(fields, separator, silent);
    const YieldView& view = ResultOrExit(outcome);
    if (!view.found) throw CliErrorMessage(view.status);
    PrintGrid(std::cout, view.grid);
}

}  // namespace

void AddYieldCommand(CLI::App& app, CliContext& context) {
    auto* command = app.add_subcommand(
        "yield", Translated(QT_TRANSLATE_NOOP("Ohmira",
                                              "Dvojice standardních odporů, se kterými "
                                              "výstup zapojení zůstane v okně na "
                                              "nejvíce deskách, jak je najde karta "
                                              "„Výtěžnost“")));
    auto options = std::make_shared<YieldOptions>();
    AddCircuitOption(*command, options->circuit)->required();
    command
        ->add_option("--window", options->window,
                     Translated(QT_TRANSLATE_NOOP("Ohmira", "Okno UOUT ve voltech: od a do")))
        ->expected(2)
        ->required()
        ->type_name(Translated(BoundsTypeName));
    // Required, so its help names no default: the window's 1 % is not taken for a missing --tol.
    options->fields.choices.resistorClass = -1;
    AddNamedOption(*command, "--tol", options->fields.choices.resistorClass, ResistorClasses,
                   QT_TRANSLATE_NOOP("Ohmira", "třída tolerance"),
                   Translated(QT_TRANSLATE_NOOP("Ohmira", "Tolerance R1 a R2 v procentech")))
        ->required();
    auto* series =
        AddSeriesOption(*command, "--series", options->series,
                        Translated(QT_TRANSLATE_NOOP("Ohmira", "Řada R1 a R2 v celém rozsahu")));
    AddOwnValuesOption(*command, options->valuesFile, series);
    AddCircuitTextInput(*command, "--uin", options->uin);
    AddCircuitTextInput(*command, "--uin-tol", options->uinTolerance);
    AddCircuitTextInput(*command, "--vref", options->vref);
    AddCircuitTextInput(*command, "--vref-tol", options->vrefTolerance);
    AddCurrentOption(*command, "--iout", options->iout, CircuitInputHelp("--iout"));
    AddCircuitTextInput(*command, "--iout-tol", options->ioutTolerance);
    AddResistanceOption(*command, "--rload", options->rload, CircuitInputHelp("--rload"));
    AddCircuitTextInput(*command, "--rload-tol", options->rloadTolerance);
    AddCurrentOption(*command, "--ipin", options->ipin, CircuitInputHelp("--ipin"));
    AddCircuitTextInput(*command, "--ipin-tol", options->ipinTolerance);
    command
        ->add_option("--i1", options->i1,
                     Translated(QT_TRANSLATE_NOOP(
                         "Ohmira",
                         "Meze |I1|, proudu odporem R1 při jmenovitých hodnotách, v "
                         "jednotce n, u, m nebo A; kterákoli mez smí být '' (výchozí '' 10 m)")))
        ->expected(3)
        ->type_name(Translated(BoundsTypeName) + " " + Translated(UnitTypeName));
    AddNamedOption(*command, "--dist", options->fields.choices.distribution,
                   DistributionOptionNames, QT_TRANSLATE_NOOP("Ohmira", "rozdělení"),
                   Translated(QT_TRANSLATE_NOOP("Ohmira", "Rozdělení každého vstupu")));
    AddWholeNumberOption(*command, "--best", options->fields.best, std::size_t{1},
                         std::size_t{1000},
                         Translated(QT_TRANSLATE_NOOP("Ohmira", "Vypsaných nejlepších dvojic")));
    command->callback(
        [options, command, &context] { Run(*options, *command, context.DecimalSeparator()); });
}
