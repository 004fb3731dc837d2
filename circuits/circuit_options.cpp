#include "circuit_options.h"

#include <algorithm>
#include <string>

#include "cli_options.h"
#include "translation.h"

namespace {

// An input's option, the circuits that take it (divider, rload, feedback, adjust) and its help.
struct InputOption {
    std::string_view name;
    std::array<bool, CircuitCount> takenBy;
    const char* help;
};

constexpr std::array<InputOption, 10> InputOptions{{
    {"--uin",
     {true, true, false, false},
     QT_TRANSLATE_NOOP("Ohmira", "Text pole UIN, ve voltech (divider, rload)")},
    {"--uin-tol",
     {true, true, false, false},
     QT_TRANSLATE_NOOP("Ohmira", "Tolerance UIN v procentech")},
    {"--vref",
     {false, false, true, true},
     QT_TRANSLATE_NOOP("Ohmira", "Text pole VREF, ve voltech (feedback, adjust)")},
    {"--vref-tol",
     {false, false, true, true},
     QT_TRANSLATE_NOOP("Ohmira", "Tolerance VREF v procentech")},
    {"--iout",
     {true, false, false, false},
     QT_TRANSLATE_NOOP("Ohmira", "Text pole IOUT, proud zátěže (divider)")},
    {"--iout-tol",
     {true, false, false, false},
     QT_TRANSLATE_NOOP("Ohmira", "Tolerance IOUT v procentech")},
    {"--rload",
     {false, true, false, false},
     QT_TRANSLATE_NOOP("Ohmira", "Text pole RL, odpor zátěže (rload)")},
    {"--rload-tol",
     {false, true, false, false},
     QT_TRANSLATE_NOOP("Ohmira", "Tolerance RL v procentech")},
    {"--ipin",
     {false, false, true, true},
     QT_TRANSLATE_NOOP("Ohmira", "Text pole proudu pinu: do FB (feedback), z ADJ (adjust)")},
    {"--ipin-tol",
     {false, false, true, true},
     QT_TRANSLATE_NOOP("Ohmira", "Tolerance proudu pinu v procentech, nejvýše 100")},
}};

const InputOption& InputOptionNamed(std::string_view name) {
    return *std::find_if(InputOptions.begin(), InputOptions.end(),
                         [name](const InputOption& option) { return option.name == name; });
}

}  // namespace

CLI::Option* AddCircuitOption(CLI::App& command, int& index) {
    return AddNamedOption(
        command, "--circuit", index, CircuitOptionNames, QT_TRANSLATE_NOOP("Ohmira", "zapojení"),
        Translated(QT_TRANSLATE_NOOP("Ohmira",
                                     "Zapojení: zatížený dělič, dělič do zátěže RL, regulátor "
                                     "s referencí na FB nebo mezi OUT a ADJ")));
}

std::string CircuitInputHelp(std::string_view option) {
    return Translated(InputOptionNamed(option).help);
}

CLI::Option* AddCircuitTextInput(CLI::App& command, const std::string& name, std::string& target) {
    if (name.ends_with("-tol"))
        return AddPercentOption(command, name, target, CircuitInputHelp(name), "0");
    return command.add_option(name, target, CircuitInputHelp(name))->type_name("V");
}

void CheckCircuitInputs(const CLI::App& command, int circuit, bool loadRequired) {
    const auto kind = static_cast<std::size_t>(circuit);
    const std::string_view name = CircuitOptionNames[kind];
    for (const InputOption& option : InputOptions) {
        const std::string optionName(option.name);
        if (command.count(optionName) > 0 && !option.takenBy[kind])
            throw CLI::ValidationError(
                optionName,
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
