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
    FieldAndUnit iout{"", 1}, ipin{"", 1}, rload;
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
            Translated(QT_TRANSLATE_NOOP("Ohmira", "zadejte --series S nebo --values FILE")));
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
    command->add_option("--window", options->window, "The window for UOUT, volts: od and do")
        ->expected(2)
        ->required()
        ->type_name("LO HI");
    AddNamedOption(*command, "--tol", options->fields.choices.resistorClass, ResistorClasses,
                   QT_TRANSLATE_NOOP("Ohmira", "třída tolerance"),
                   "The tolerance of R1 and R2 in percent")
        ->required();
    auto* series = AddSeriesOption(*command, "--series", options->series,
                                   "The series of R1 and R2 over its whole range");
    command->add_option("--values", options->valuesFile, "A text file of own values")
        ->excludes(series)
        ->type_name("FILE")
        ->check(CLI::Validator(
            [](const std::string& file) {
                return file.empty() ? "the file name is empty" : std::string();
            },
            ""));
    const auto tolerance = [&](const char* name, std::string& target, const char* what) {
        command->add_option(name, target, std::string(what) + " in percent (default 0)")
            ->type_name("P");
    };
    command->add_option("--uin", options->uin, "UIN, volts (divider, rload)")->type_name("V");
    tolerance("--uin-tol", options->uinTolerance, "UIN's tolerance");
    command->add_option("--vref", options->vref, "VREF, volts (feedback, adjust)")->type_name("V");
    tolerance("--vref-tol", options->vrefTolerance, "VREF's tolerance");
    AddCurrentOption(*command, "--iout", options->iout,
                     "IOUT, the load current of the divider (default 0)");
    tolerance("--iout-tol", options->ioutTolerance, "IOUT's tolerance");
    AddResistanceOption(*command, "--rload", options->rload, "RL, the load resistor (rload)");
    tolerance("--rload-tol", options->rloadTolerance, "RL's tolerance");
    AddCurrentOption(*command, "--ipin", options->ipin,
                     "The pin current: into FB (feedback), out of ADJ (adjust); default 0");
    tolerance("--ipin-tol", options->ipinTolerance, "The pin current's tolerance (up to 100)");
    command
        ->add_option("--i1", options->i1,
                     "Bounds of |I1|, the current through R1 at nominal values, in the unit "
                     "n, u, m or A; either bound may be ''")
        ->expected(3)
        ->type_name("LO HI UNIT");
    AddNamedOption(*command, "--dist", options->fields.choices.distribution,
                   DistributionOptionNames, QT_TRANSLATE_NOOP("Ohmira", "rozdělení"),
                   "The distribution of every input");
    AddWholeNumberOption(*command, "--best", options->fields.best, std::size_t{1},
                         std::size_t{1000}, "The best pairs shown");
    command->callback(
        [options, command, &context] { Run(*options, *command, context.DecimalSeparator()); });
}
