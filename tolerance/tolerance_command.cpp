#include "tolerance_command.h"

#include <array>
#include <cstdint>
#include <iostream>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "circuit_options.h"
#include "divider_calc_update.h"
#include "tolerance_update.h"
#include "translation.h"

namespace {

struct ToleranceArguments {
    ToleranceTexts typed = DefaultToleranceTexts;
    int circuit = 0;
    FieldAndUnit r1;
    FieldAndUnit r2;
    FieldAndUnit iout{DefaultToleranceTexts.iout, DefaultToleranceChoices.ioutUnit};
    FieldAndUnit rload;
    int series = -1;  // none given
    int distribution = DefaultToleranceChoices.distribution;
    std::size_t samples = DefaultMonteCarloSamples;
    std::uint64_t seed = DefaultMonteCarloSeed;
    std::vector<std::string> window;  // LO HI
};

// The distributions as the command line names them, in the order of DistributionNames.
constexpr std::array<std::string_view, 2> DistributionOptionNames{"normal", "uniform"};
static_assert(DistributionOptionNames.size() == DistributionNames.size());
void RunTolerance(ToleranceArguments& arguments, const CLI::App& command, char separator) {
    CheckCircuitInputs(command, arguments.circuit, true);
    ToleranceTexts& typed = arguments.typed;
    typed.load = arguments.rload.text;
    typed.r1 = arguments.r1.text;
    typed.r2 = arguments.r2.text;
    typed.iout = arguments.iout.text;
    if (arguments.series >= 0) {
        const std::string_view preset =
            ResistorTolerancePresets[static_cast<std::size_t>(arguments.series)].percent;
        if (command.count("--r1-tol") == 0) typed.r1Tolerance = preset;
        if (command.count("--r2-tol") == 0) typed.r2Tolerance = preset;
    }
    if (!arguments.window.empty()) {
        typed.windowLow = arguments.window[0];
        typed.windowHigh = arguments.window[1];
    }
    const ToleranceChoices choices{arguments.r1.unit,      arguments.r2.unit, arguments.iout.unit,
                                   arguments.distribution, arguments.circuit, arguments.rload.unit};
    const MonteCarloSettings settings{arguments.samples, arguments.seed};
    std::vector<double> samples;
    const ToleranceView view =
        ToleranceViewOf(UpdateTolerances(typed, choices, separator, settings, samples));
    if (!view.message.empty()) throw CliErrorMessage(view.message);
    PrintGrid(std::cout, view.grid);
    if (view.windowShare) std::cout << *view.windowShare << '\n';
}

}  // namespace

void AddToleranceCommand(CLI::App& app, CliContext& context) {
    auto* command = app.add_subcommand(
        "tolerance", Translated(QT_TRANSLATE_NOOP("Ohmira",
                                                  "Kam až se výstup zapojení pohne se "
                                                  "skutečnými součástkami, jak ukazuje "
                                                  "karta „Tolerance“")));
    auto arguments = std::make_shared<ToleranceArguments>();
    ToleranceTexts& typed = arguments->typed;
    AddCircuitOption(*command, arguments->circuit);
    AddCircuitTextInput(*command, "--uin", typed.uin);
    AddCircuitTextInput(*command, "--vref", typed.uin);
    AddResistanceOption(*command, "--r1", arguments->r1,
                        Translated(QT_TRANSLATE_NOOP("Ohmira", "Text pole R1")))
        ->required();
    AddResistanceOption(*command, "--r2", arguments->r2,
                        Translated(QT_TRANSLATE_NOOP("Ohmira", "Text pole R2")))
        ->required();
    AddCurrentOption(*command, "--iout", arguments->iout, CircuitInputHelp("--iout"));
    AddCurrentOption(*command, "--ipin", arguments->iout, CircuitInputHelp("--ipin"));
    AddResistanceOption(*command, "--rload", arguments->rload, CircuitInputHelp("--rload"));
    const std::string seriesPreset =
        Translated(QT_TRANSLATE_NOOP("Ohmira", "1; s --series tolerance řady"));
    AddCircuitTextInput(*command, "--uin-tol", typed.uinTolerance);
    AddCircuitTextInput(*command, "--vref-tol", typed.uinTolerance);
    AddPercentOption(*command, "--r1-tol", typed.r1Tolerance,
                     Translated(QT_TRANSLATE_NOOP("Ohmira", "Tolerance R1 v procentech")),
                     seriesPreset);
    AddPercentOption(*command, "--r2-tol", typed.r2Tolerance,
                     Translated(QT_TRANSLATE_NOOP("Ohmira", "Tolerance R2 v procentech")),
                     seriesPreset);
    AddCircuitTextInput(*command, "--iout-tol", typed.ioutTolerance);
    AddCircuitTextInput(*command, "--ipin-tol", typed.ioutTolerance);
    AddCircuitTextInput(*command, "--rload-tol", typed.loadTolerance);
    AddSeriesOption(
        *command, "--series", arguments->series,
        Translated(QT_TRANSLATE_NOOP("Ohmira", "Oba odpory dostanou toleranci této řady")));
    AddNamedOption(*command, "--dist", arguments->distribution, DistributionOptionNames,
                   QT_TRANSLATE_NOOP("Ohmira", "rozdělení"),
                   Translated(QT_TRANSLATE_NOOP("Ohmira", "Rozdělení vzorků Monte Carlo")));
    AddWholeNumberOption(*command, "--samples", arguments->samples, std::size_t{1000},
                         std::size_t{10000000},
                         Translated(QT_TRANSLATE_NOOP("Ohmira", "Vzorků Monte Carlo")));
    AddWholeNumberOption(*command, "--seed", arguments->seed, std::uint64_t{0},
                         std::numeric_limits<std::uint64_t>::max(),
                         Translated(QT_TRANSLATE_NOOP("Ohmira", "Semínko generátoru Monte Carlo")));
    command
        ->add_option("--window", arguments->window,
                     WithoutDefault(
                         Translated(QT_TRANSLATE_NOOP("Ohmira", "Okno UOUT ve voltech: od a do"))))
        ->expected(2)
        ->type_name(Translated(BoundsTypeName));
    command->callback([arguments, command, &context] {
        RunTolerance(*arguments, *command, context.DecimalSeparator());
    });
}
