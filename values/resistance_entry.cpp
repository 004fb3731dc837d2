#include "resistance_entry.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "fixed_format.h"
#include "notation.h"
#include "number_entry.h"
#include "series.h"
#include "unit_names.h"

namespace {

std::optional<double> LetterUnit(char letter) {
    const auto index = ResistanceLetterIndex(letter);
    if (!index) return std::nullopt;
    return ResistanceMultipliers[static_cast<std::size_t>(*index)];
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool AllDigits(std::string_view text) { return std::all_of(text.begin(), text.end(), IsDigit); }

std::string_view WithoutSpaces(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// "4k7": an optional sign and digits, the letter as the decimal point, then digits only.
std::optional<double> LetterAsPoint(std::string_view before, std::string_view after,
                                    char separator) {
    const std::string_view digits =
        !before.empty() && (before[0] == '+' || before[0] == '-') ? before.substr(1) : before;
    if (!AllDigits(digits) || !AllDigits(after)) return std::nullopt;
    std::string number(before);
    number += separator;
    number += after;
    return ParseNumber(number, separator);
}

// The number of a code whose letter stands at `position` of `trimmed`.
std::optional<double> CodeNumber(std::string_view trimmed, std::size_t position, char separator) {
    const std::string_view before = trimmed.substr(0, position);
    const std::string_view after = trimmed.substr(position + 1);
    if (!after.empty()) return LetterAsPoint(before, after, separator);
    if (WithoutSpaces(before).empty()) return std::nullopt;
    return ParseNumber(before, separator);
}

}  // namespace

std::optional<TypedResistance> ParseResistance(std::string_view text, char separator,
                                               double fieldUnit) {
    const std::string repaired = NormalizeDecimalSeparator(text, separator);
    const std::string_view trimmed = WithoutSpaces(repaired);
    const auto letter = std::find_if(trimmed.begin(), trimmed.end(),
                                     [](char c) { return LetterUnit(c).has_value(); });
    if (letter == trimmed.end()) {
        const auto number = ParseNumber(repaired, separator);
        if (!number) return std::nullopt;
        return TypedResistance{*number, fieldUnit, false};
    }
    const auto number =
        CodeNumber(trimmed, static_cast<std::size_t>(letter - trimmed.begin()), separator);
    if (!number) return std::nullopt;
    return TypedResistance{*number, *LetterUnit(*letter), true};
}

std::optional<double> ReadResistance(std::string_view text, char separator, double unit) {
    const auto typed = ParseResistance(text, separator, unit);
    if (!typed) return std::nullopt;
    const double ohms = typed->number * typed->unit;
    if (!std::isfinite(ohms)) return std::nullopt;
    return ohms;
}

std::string CodeValueText(std::string_view text, char separator) {
    constexpr int ShownDigits = 12;
    const auto typed = ParseResistance(text, separator, 1.0);
    if (!typed || !typed->isCode) return {};
    const double ohms = typed->number * typed->unit;
    if (!std::isfinite(ohms)) return {};
    const std::string notation = FormatResistanceSignificant(ohms, ShownDigits);
    // Beyond the notation's range the value is still shown as a number.
    if (notation.ends_with("Inf")) return "= " + FormatSignificant(ohms, ShownDigits) + " Ohm";
    return "=" + notation;
}
