#include "tolerance_command.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "divider_calc_update.h"
#include "tolerance_update.h"

namespace {

struct ToleranceArguments {
    ToleranceTexts typed = DefaultToleranceTexts;
    FieldAndUnit r1;
    FieldAndUnit r2;
    FieldAndUnit iout{DefaultToleranceTexts.iout,
                      std::string(CurrentUnitNames[DefaultToleranceChoices.ioutUnit])};
    int series = -1;  // none given
    int distribution = DefaultToleranceChoices.distribution;
    std::size_t samples = DefaultMonteCarloSamples;
    std::string seed = std::to_string(DefaultMonteCarloSeed);
    std::vector<std::string> window;  // LO HI
};

// The seed's decimal digits as an unsigned 64-bit number; a usage error for anything else.
std::uint64_t SeedOf(const std::string& text) {
    std::uint64_t seed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (error != std::errc{} || end != text.data() + text.size())
        throw CLI::ValidationError("--seed", "the seed must be a whole number from 0 to 2^64 - 1");
    return seed;
}

void RunTolerance(ToleranceArguments& arguments, const CLI::App& command, char separator) {
    ToleranceTexts& typed = arguments.typed;
    typed.r1 = arguments.r1.first;
    typed.r2 = arguments.r2.first;
    typed.iout = arguments.iout.first;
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
    const ToleranceChoices choices{MultiplierIndexOf("--r1", arguments.r1.second),
                                   MultiplierIndexOf("--r2", arguments.r2.second),
                                   UnitIndexOf("--iout", arguments.iout.second, CurrentUnitNames),
                                   arguments.distribution};
    const MonteCarloSettings settings{arguments.samples, SeedOf(arguments.seed)};
    std::vector<double> samples;
    const ToleranceView view =
        ToleranceViewOf(UpdateTolerances(typed, choices, separator, settings, samples));
    if (!view.message.empty()) throw CliErrorMessage(view.message);
    PrintGrid(std::cout, view.grid);
    if (view.windowShare) std::cout << *view.windowShare << '\n';
}

}  // namespace

void AddToleranceCommand(CLI::App& app, CliContext& context) {
    auto* command =
        app.add_subcommand("tolerance",
                           "How far a loaded divider's output moves with real parts, as the "
                           "\"Tolerance\" tab shows it");
    auto arguments = std::make_shared<ToleranceArguments>();
    ToleranceTexts& typed = arguments->typed;
    command->add_option("--uin", typed.uin, "UIN field text, in volts")->required()->type_name("V");
    command->add_option("--r1", arguments->r1, "R1 field text and its multiplier")
        ->required()
        ->type_name("VALUE R|k|M");
    command->add_option("--r2", arguments->r2, "R2 field text and its multiplier")
        ->required()
        ->type_name("VALUE R|k|M");
    command->add_option("--iout", arguments->iout, "IOUT field text and its unit (default: 0 u)")
        ->type_name("VALUE n|u|m|A");
    command->add_option("--uin-tol", typed.uinTolerance, "UIN tolerance in percent (default: 0)")
        ->type_name("P");
    command
        ->add_option("--r1-tol", typed.r1Tolerance,
                     "R1 tolerance in percent (default: the series' preset, else 1)")
        ->type_name("P");
    command
        ->add_option("--r2-tol", typed.r2Tolerance,
                     "R2 tolerance in percent (default: the series' preset, else 1)")
        ->type_name("P");
    command->add_option("--iout-tol", typed.ioutTolerance, "IOUT tolerance in percent (default: 0)")
        ->type_name("P");
    AddSeriesOption(*command, "--series", arguments->series,
                    "E6, E12, E24, E48, E96 or E192: both resistors' tolerance preset");
    command->add_option("--dist", arguments->distribution, "normal (default) or uniform")
        ->transform(
            CLI::CheckedTransformer(std::map<std::string, int>{{"normal", 0}, {"uniform", 1}}));
    command
        ->add_option("--samples", arguments->samples,
                     "Monte Carlo samples, 1000 to 10000000 (default: " +
                         std::to_string(DefaultMonteCarloSamples) + ")")
        ->check(CLI::Range(std::size_t{1000}, std::size_t{10000000}));
    command
        ->add_option("--seed", arguments->seed,
                     "Monte Carlo seed, 0 to 2^64 - 1 (default: " +
                         std::to_string(DefaultMonteCarloSeed) + ")")
        ->type_name("S");
    command->add_option("--window", arguments->window, "A window for UOUT, in volts: od and do")
        ->expected(2)
        ->type_name("LO HI");
    command->callback([arguments, command, &context] {
        RunTolerance(*arguments, *command, context.DecimalSeparator());
    });
}
