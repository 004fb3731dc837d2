#pragma once

#include <CLI/CLI.hpp>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "translation.h"

// The kinds of option that ohmira-cli reads alike in every subcommand: a field with its unit, a
// choice by name, a whole number. Each reads its text one way and answers anything else with a
// usage error that says what it takes; none takes a number for a name or a unit.
//
// Each takes its help in the program's language (Translated) and adds to it the phrases it
// shares with the others (the units, the default, the range), in the same language.

// What help calls the values of an option (CLI11's type names), in Czech.
inline constexpr char ValueTypeName[] = QT_TRANSLATE_NOOP("Ohmira", "HODNOTA");
inline constexpr char NameTypeName[] = QT_TRANSLATE_NOOP("Ohmira", "NÁZEV");
inline constexpr char FileTypeName[] = QT_TRANSLATE_NOOP("Ohmira", "SOUBOR");
inline constexpr char IndexTypeName[] = QT_TRANSLATE_NOOP("Ohmira", "POŘADÍ");
inline constexpr char BoundsTypeName[] = QT_TRANSLATE_NOOP("Ohmira", "OD DO");
inline constexpr char UnitTypeName[] = QT_TRANSLATE_NOOP("Ohmira", "JEDNOTKA");

// The names of a list's items as a sentence in the program's language, for help and messages:
// "n, u, m nebo A".
std::string Alternatives(std::span<const std::string_view> names);

// A usage error's words when `text` is none of `names`, in the program's language: "násobitel
// musí být R, k nebo M, ne x"; `what` is the Czech noun of one of them, marked for translation.
std::string NotOneOf(std::string_view what, std::span<const std::string_view> names,
                     const std::string& text);

// What the units after a value measure, each read as the window's unit list of that quantity
// has them.
enum class UnitKind {
    Resistance,  // the multipliers R, k and M; also r and K, as resistor codes read them
    Current,     // n, u, m and A
};

// The item index of `text` in the unit list of `kind`, or `unset` for an empty text (no unit
// given); a usage error of `option` that names the units for any other text ("the multiplier
// must be R, k or M, not x").
int UnitIndexOf(UnitKind kind, const std::string& option, const std::string& text, int unset);

// Help for a value followed by a unit of `kind`: "v ohmech, pokud nenásleduje násobitel R, k nebo
// M", for the unit of index `unset` when none follows; for a resistance also that a resistor code
// carries its own multiplier.
std::string UnitsThatMayFollow(UnitKind kind, int unset);

// The type of a value followed by a unit of `kind` in help: "[R|k|M]".
std::string UnitsTypeName(UnitKind kind);

// A field's text and the item index of its unit list, as an option VALUE [UNIT] gives them.
struct FieldAndUnit {
    std::string text;
    int unit = 0;
};

// `name` VALUE [R|k|M]: a resistance field's text, in ohms unless a multiplier follows it. Help
// states the default: the text that `field` holds, if any, as for every option VALUE [UNIT].
CLI::Option* AddResistanceOption(CLI::App& command, const std::string& name, FieldAndUnit& field,
                                 const std::string& help);

// AddResistanceOption that may be used again, each use adding a field; none by default.
CLI::Option* AddResistanceOptions(CLI::App& command, const std::string& name,
                                  std::vector<FieldAndUnit>& fields, const std::string& help);

// `name` VALUE [n|u|m|A]: a current field's text, in the unit `field.unit` unless a unit follows
// it; `field.unit` is the unit that the tab's field shows when the window starts.
CLI::Option* AddCurrentOption(CLI::App& command, const std::string& name, FieldAndUnit& field,
                              const std::string& help);

// The positional multiplier R, k or M of a value given before it; R when it is left out.
CLI::Option* AddMultiplierArgument(CLI::App& command, const std::string& name, int& index,
                                   const std::string& help);

// `name` NAME: one of `names` (what one is: `what`, as NotOneOf takes it), giving its index. Help
// lists the names and, for an option, the default: the name that `index` holds, or none.
CLI::Option* AddNamedOption(CLI::App& command, const std::string& name, int& index,
                            std::span<const std::string_view> names, std::string_view what,
                            const std::string& help);

// AddNamedOption of the six series names E6 .. E192, giving the item index 0..5.
CLI::Option* AddSeriesOption(CLI::App& command, const std::string& name, int& index,
                             const std::string& help);

// `name` P: a tolerance field's text, in percent; help states `defaultText`, a text in the
// program's language, unless it is empty.
CLI::Option* AddPercentOption(CLI::App& command, const std::string& name, std::string& target,
                              const std::string& help, const std::string& defaultText);

// `text` as a whole number of decimal digits from `lowest` to `highest`; a usage error of
// `option` for anything else (a sign, a space, "0x10", "1e3").
std::uint64_t WholeNumberOf(const std::string& option, const std::string& text,
                            std::uint64_t lowest, std::uint64_t highest);

// Help for a whole number of `name` from `lowest` to `highest`: the range and, for an option,
// the default `current`.
std::string WholeNumberHelp(const std::string& help, const std::string& name, std::uint64_t lowest,
                            std::uint64_t highest, std::uint64_t current);

// `name` N: a whole number from `lowest` to `highest` (WholeNumberOf). Help states the range
// and, for an option, the default that `target` holds.
template <typename Number>
CLI::Option* AddWholeNumberOption(CLI::App& command, const std::string& name, Number& target,
                                  Number lowest, Number highest, const std::string& help);

// Help in the program's language with what an option gives when it is left out, unless that is
// empty; an argument has no default. `defaultText` is a value or a text already translated.
std::string WithDefault(const std::string& help, const std::string& name,
                        const std::string& defaultText);

// Help with a note that an option gives nothing when it is left out.
std::string WithoutDefault(const std::string& help);

template <typename Number>
CLI::Option* AddWholeNumberOption(CLI::App& command, const std::string& name, Number& target,
                                  Number lowest, Number highest, const std::string& help) {
    return command
        .add_option_function<std::string>(
            name,
            [&target, name, lowest, highest](const std::string& text) {
                target = static_cast<Number>(WholeNumberOf(name, text, lowest, highest));
            },
            WholeNumberHelp(help, name, static_cast<std::uint64_t>(lowest),
                            static_cast<std::uint64_t>(highest),
                            static_cast<std::uint64_t>(target)))
        ->type_name("N");
}
