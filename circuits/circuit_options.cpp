#include "circuit_options.h"

#include <string>

#include "cli_options.h"
#include "translation.h"

namespace {

// An input's option and the circuits that take it: divider, rload, feedback, adjust.
struct InputOption {
    const char* name;
    std::array<bool, CircuitCount> takenBy;
};

constexpr std::array<InputOption, 10> InputOptions{{
    {"--uin", {true, true, false, false}},
    {"--uin-tol", {true, true, false, false}},
    {"--vref", {false, false, true, true}},
    {"--vref-tol", {false, false, true, true}},
    {"--iout", {true, false, false, false}},
    {"--iout-tol", {true, false, false, false}},
    {"--rload", {false, true, false, false}},
    {"--rload-tol", {false, true, false, false}},
    {"--ipin", {false, false, true, true}},
    {"--ipin-tol", {false, false, true, true}},
}};

}  // namespace

CLI::Option* AddCircuitOption(CLI::App& command, int& index) {
    return AddNamedOption(
        command, "--circuit", index, CircuitOptionNames, QT_TRANSLATE_NOOP("Ohmira", "zapojení"),
        Translated(QT_TRANSLATE_NOOP("Ohmira",
                                     "Zapojení: zatížený dělič, dělič do zátěže RL, regulátor "
                                     "s referencí na FB nebo mezi OUT a ADJ")));
}

void CheckCircuitInputs(const CLI::App& command, int circuit, bool loadRequired) {
    const auto kind = static_cast<std::size_t>(circuit);
    const std::string_view name = CircuitOptionNames[kind];
    for (const InputOption& option : InputOptions) {
        if (command.count(option.name) > 0 && !option.takenBy[kind])
            throw CLI::ValidationError(
                option.name,
                Translated(QT_TRANSLATE_NOOP("Ohmira", "zapojení %1 takový vstup nemá"), {name}));
    }
    const auto needs = [&](const char* option) {
        if (command.count(option) == 0)
            throw CLI::ValidationError(
                option,
                Translated(QT_TRANSLATE_NOOP("Ohmira", "zapojení %1 ho potřebuje"), {name}));
    };
    needs(SourceNames[kind] == "UIN" ? "--uin" : "--vref");
    if (loadRequired && static_cast<Circuit>(circuit) == Circuit::LoadResistor) needs("--rload");
}
