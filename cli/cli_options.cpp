#include "cli_options.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <functional>
#include <optional>

#include "series.h"
#include "translation.h"
#include "unit_names.h"

namespace {

// The units of a quantity: the window's list items and how help spells each one out.
struct UnitList {
    std::string_view noun;  // what help and messages call one of them, in Czech
    std::span<const std::string_view> names;
    std::span<const std::string_view> inWords;  // "in ohms", in Czech
};

constexpr std::array<std::string_view, 3> ResistanceUnitWords{
    QT_TRANSLATE_NOOP("Ohmira", "v ohmech"), QT_TRANSLATE_NOOP("Ohmira", "v kiloohmech"),
    QT_TRANSLATE_NOOP("Ohmira", "v megaohmech")};
constexpr std::array<std::string_view, 4> CurrentUnitWords{
    QT_TRANSLATE_NOOP("Ohmira", "v nanoampérech"), QT_TRANSLATE_NOOP("Ohmira", "v mikroampérech"),
    QT_TRANSLATE_NOOP("Ohmira", "v miliampérech"), QT_TRANSLATE_NOOP("Ohmira", "v ampérech")};
constexpr UnitList ResistanceUnits{QT_TRANSLATE_NOOP("Ohmira", "násobitel"), ResistanceUnitNames,
                                   ResistanceUnitWords};
constexpr UnitList CurrentUnits{QT_TRANSLATE_NOOP("Ohmira", "jednotka"), CurrentUnitNames,
                                CurrentUnitWords};

const UnitList& UnitsOf(UnitKind kind) {
    return kind == UnitKind::Resistance ? ResistanceUnits : CurrentUnits;
}

// Resistance letters go through ResistanceLetterIndex, which accepts more spellings than the
// listed names; current units must match a name exactly, case included. The result is an index
// into the names of `kind`.
std::optional<int> FindUnit(UnitKind kind, std::string_view text) {
    if (kind == UnitKind::Resistance) {
        // Refuses empty and longer texts such as "kk" before the first character is read.
        if (text.size() != 1) return std::nullopt;
        return ResistanceLetterIndex(text[0]);
    }
    const auto names = CurrentUnits.names;
    const auto found = std::find(names.begin(), names.end(), text);
    if (found == names.end()) return std::nullopt;
    return static_cast<int>(found - names.begin());
}

// Help with the default `defaultText`.
std::string DefaultNoted(const std::string& help, const std::string& defaultText) {
    return Translated(QT_TRANSLATE_NOOP("Ohmira", "%1 (výchozí %2)"), {help, defaultText});
}

std::string Joined(std::span<const std::string_view> names, std::string_view between) {
    std::string text;
    for (const std::string_view name : names) {
        // The separator goes before every name but the first, which gives "R|k|M"; this relies on
        // the first name not being empty.
        if (!text.empty()) text += between;
        text += name;
    }
    return text;
}

// An option VALUE [UNIT] of `kind`, whose every use hands `take` the fields it gave so far; help
// ends with `defaultText`, the field's text without the option, if there is one.
CLI::Option* AddFieldWithUnitOption(
    CLI::App& command, const std::string& name, UnitKind kind, int unset, const std::string& help,
    const std::string& defaultText,
    const std::function<void(const std::vector<FieldAndUnit>&)>& take) {
    return command
        .add_option_function<std::vector<std::string>>(
            name,
            [name, kind, unset, take](const std::vector<std::string>& values) {
                // Each use gives a value and a unit, an empty one where none was given.
                std::vector<FieldAndUnit> fields;
                for (std::size_t i = 0; i + 1 < values.size(); i += 2)
                    fields.push_back({values[i], UnitIndexOf(kind, name, values[i + 1], unset)});
                take(fields);
            },
            WithDefault(help + ", " + UnitsThatMayFollow(kind, unset), name, defaultText))
        ->expected(1, 2)
        ->type_name(Translated(ValueTypeName) + " " + UnitsTypeName(kind));
}

CLI::Option* AddOneFieldWithUnit(CLI::App& command, const std::string& name, FieldAndUnit& field,
                                 UnitKind kind, const std::string& help) {
    // The unit and text that `field` holds now become the default unit and the default shown in
    // help; later changes to them do not reach the option. When parsed, the last pair replaces the
    // whole field, its unit included.
    return AddFieldWithUnitOption(
        command, name, kind, field.unit, help, field.text,
        [&field](const std::vector<FieldAndUnit>& fields) { field = fields.back(); });
}

}  // namespace

std::string Alternatives(std::span<const std::string_view> names) {
    std::string first(names.front());
    for (std::size_t i = 1; i + 1 < names.size(); ++i) first += ", " + std::string(names[i]);
    return Translated(QT_TRANSLATE_NOOP("Ohmira", "%1 nebo %2"), {first, names.back()});
}

std::string NotOneOf(std::string_view what, std::span<const std::string_view> names,
                     const std::string& text) {
    return Translated(QT_TRANSLATE_NOOP("Ohmira", "%1 musí být %2, ne %3"),
                      {Translated(what), Alternatives(names), text});
}

int UnitIndexOf(UnitKind kind, const std::string& option, const std::string& text, int unset) {
    if (text.empty()) return unset;
    if (const auto index = FindUnit(kind, text)) return *index;
    throw CLI::ValidationError(option, NotOneOf(UnitsOf(kind).noun, UnitsOf(kind).names, text));
}

std::string UnitsThatMayFollow(UnitKind kind, int unset) {
    const UnitList& units = UnitsOf(kind);
    const std::string text = Translated(QT_TRANSLATE_NOOP("Ohmira", "%1, pokud nenásleduje %2 %3"),
                                        {Translated(units.inWords[static_cast<std::size_t>(unset)]),
                                         Translated(units.noun), Alternatives(units.names)});
    if (kind == UnitKind::Current) return text;
    return Translated(QT_TRANSLATE_NOOP("Ohmira",
                                        "%1; kód odporu jako 4k7 nebo 0R47 nese "
                                        "násobitel sám"),
                      {text});
}

std::string UnitsTypeName(UnitKind kind) { return "[" + Joined(UnitsOf(kind).names, "|") + "]"; }

CLI::Option* AddResistanceOption(CLI::App& command, const std::string& name, FieldAndUnit& field,
                                 const std::string& help) {
    // Set before the call below, which reads the unit for the help and as the fallback.
    field.unit = 0;  // every resistance is in ohms unless its multiplier says otherwise
    return AddOneFieldWithUnit(command, name, field, UnitKind::Resistance, help);
}

CLI::Option* AddResistanceOptions(CLI::App& command, const std::string& name,
                                  std::vector<FieldAndUnit>& fields, const std::string& help) {
    auto* option = AddFieldWithUnitOption(
        command, name, UnitKind::Resistance, 0, help, "",
        [&fields](const std::vector<FieldAndUnit>& given) { fields = given; });
    return option->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
        ->description(Translated(QT_TRANSLATE_NOOP("Ohmira", "%1; lze zadat vícekrát"),
                                 {option->get_description()}));
}

CLI::Option* AddCurrentOption(CLI::App& command, const std::string& name, FieldAndUnit& field,
                              const std::string& help) {
    return AddOneFieldWithUnit(command, name, field, UnitKind::Current, help);
}

CLI::Option* AddMultiplierArgument(CLI::App& command, const std::string& name, int& index,
                                   const std::string& help) {
    index = 0;
    return command
        .add_option_function<std::string>(
            name,
            [&index, name](const std::string& text) {
                index = UnitIndexOf(UnitKind::Resistance, name, text, 0);
            },
            DefaultNoted(help + ": " + Alternatives(ResistanceUnitNames), "R"))
        ->type_name("R|k|M");
}

CLI::Option* AddNamedOption(CLI::App& command, const std::string& name, int& index,
                            std::span<const std::string_view> names, std::string_view what,
                            const std::string& help) {
    const bool holdsAName = index >= 0 && static_cast<std::size_t>(index) < names.size();
    const std::string listed = help + ": " + Alternatives(names);
    const std::string described =
        !name.starts_with('-') ? listed
        : holdsAName
            ? WithDefault(listed, name, std::string(names[static_cast<std::size_t>(index)]))
            : WithoutDefault(listed);
    return command
        .add_option_function<std::string>(
            name,
            [&index, name, names, what](const std::string& text) {
                const auto found = std::find(names.begin(), names.end(), text);
                if (found == names.end())
                    throw CLI::ValidationError(name, NotOneOf(what, names, text));
                index = static_cast<int>(found - names.begin());
            },
            described)
        ->type_name(Translated(NameTypeName));
}

CLI::Option* AddSeriesOption(CLI::App& command, const std::string& name, int& index,
                             const std::string& help) {
    return AddNamedOption(command, name, index, SeriesNames, QT_TRANSLATE_NOOP("Ohmira", "řada"),
                          help);
}

std::uint64_t WholeNumberOf(const std::string& option, const std::string& text,
                            std::uint64_t lowest, std::uint64_t highest) {
    std::uint64_t number = 0;
    const char* const end = text.data() + text.size();
    const bool digitsOnly = !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return c >= '0' && c <= '9';
    });
    const auto read = std::from_chars(text.data(), end, number);
    if (!digitsOnly || read.ec != std::errc{} || read.ptr != end || number < lowest ||
        number > highest) {
        throw CLI::ValidationError(
            option,
            Translated(QT_TRANSLATE_NOOP("Ohmira", "musí být celé číslo od %1 do %2, ne %3"),
                       {std::to_string(lowest), std::to_string(highest), text}));
    }
    return number;
}

CLI::Option* AddPercentOption(CLI::App& command, const std::string& name, std::string& target,
                              const std::string& help, const std::string& defaultText) {
    return command.add_option(name, target, WithDefault(help, name, defaultText))->type_name("P");
}

std::string WholeNumberHelp(const std::string& help, const std::string& name, std::uint64_t lowest,
                            std::uint64_t highest, std::uint64_t current) {
    const std::string from = std::to_string(lowest);
    const std::string to = std::to_string(highest);
    if (!name.starts_with('-'))
        return Translated(QT_TRANSLATE_NOOP("Ohmira", "%1 (%2 až %3)"), {help, from, to});
    return Translated(QT_TRANSLATE_NOOP("Ohmira", "%1 (%2 až %3, výchozí %4)"),
                      {help, from, to, std::to_string(current)});
}

std::string WithDefault(const std::string& help, const std::string& name,
                        const std::string& defaultText) {
    if (!name.starts_with('-') || defaultText.empty()) return help;
    return DefaultNoted(help, defaultText);
}

std::string WithoutDefault(const std::string& help) {
    return Translated(QT_TRANSLATE_NOOP("Ohmira", "%1 (bez výchozí hodnoty)"), {help});
}
