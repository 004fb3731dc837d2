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
    auto* command = app.add_subcommand("tolerance",
                                       "How far a circuit's output moves with real parts, as the "
                                       "\"Tolerance\" tab shows it");
    auto arguments = std::make_shared<ToleranceArguments>();
    ToleranceTexts& typed = arguments->typed;
    AddCircuitOption(*command, arguments->circuit);
    command->add_option("--uin", typed.uin, "UIN field text, in volts (divider, rload)")
        ->type_name("V");
    command->add_option("--vref", typed.uin, "VREF field text, in volts (feedback, adjust)")
        ->type_name("V");
    AddResistanceOption(*command, "--r1", arguments->r1, "R1 field text")->required();
    AddResistanceOption(*command, "--r2", arguments->r2, "R2 field text")->required();
    AddCurrentOption(*command, "--iout", arguments->iout,
                     "IOUT field text, the load current (divider)");
    AddCurrentOption(*command, "--ipin", arguments->iout,
                     "The pin current's field text: into FB (feedback), out of ADJ (adjust)");
    AddResistanceOption(*command, "--rload", arguments->rload, "RL field text (rload)");
    command->add_option("--uin-tol", typed.uinTolerance, "UIN tolerance in percent (default 0)")
        ->type_name("P");
    command->add_option("--vref-tol", typed.uinTolerance, "VREF tolerance in percent (default 0)")
        ->type_name("P");
    command
        ->add_option("--r1-tol", typed.r1Tolerance,
                     "R1 tolerance in percent (default: the series' preset, else 1)")
        ->type_name("P");
    command
        ->add_option("--r2-tol", typed.r2Tolerance,
                     "R2 tolerance in percent (default: the series' preset, else 1)")
        ->type_name("P");
    command->add_option("--iout-tol", typed.ioutTolerance, "IOUT tolerance in percent (default 0)")
        ->type_name("P");
    command
        ->add_option("--ipin-tol", typed.ioutTolerance,
                     "The pin current's tolerance in percent, up to 100 (default 0)")
        ->type_name("P");
    command->add_option("--rload-tol", typed.loadTolerance, "RL tolerance in percent (default 0)")
        ->type_name("P");
    AddSeriesOption(*command, "--series", arguments->series,
                    "Both resistors get the tolerance of this series");
    AddNamedOption(*command, "--dist", arguments->distribution, DistributionOptionNames,
                   QT_TRANSLATE_NOOP("Ohmira", "rozdělení"),
                   "The distribution of the Monte Carlo draws");
    AddWholeNumberOption(*command, "--samples", arguments->samples, std::size_t{1000},
                         std::size_t{10000000}, "Monte Carlo samples");
    AddWholeNumberOption(*command, "--seed", arguments->seed, std::uint64_t{0},
                         std::numeric_limits<std::uint64_t>::max(), "Monte Carlo seed");
    command
        ->add_option("--window", arguments->window,
                     "A window for UOUT, in volts: od and do (default none)")
        ->expected(2)
        ->type_name("LO HI");
    command->callback([arguments, command, &context] {
        RunTolerance(*arguments, *command, context.DecimalSeparator());
    });
}
