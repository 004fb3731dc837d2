/*
 * Turns typed resistance text into ohms: it unifies the decimal separators, then looks for the
 * first unit letter. Without a letter, the whole text goes to ReadScaled in the caller's unit.
 * With one, the letter sets the multiplier and acts as a suffix or, when characters follow it, as
 * the decimal point. Text that cannot be read comes back as an empty optional.
 */
#include "resistance_entry.h"

#include <algorithm>
#include <string>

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
                                    double letterUnit, char separator) {
    // The sign is set aside for the digit test only; the number is built from `before`, so "-4k7"
    // keeps its minus.
    const std::string_view digits =
        !before.empty() && (before[0] == '+' || before[0] == '-') ? before.substr(1) : before;
    // An empty side passes, so "R47" goes on as ".47" when the separator is a point. A second
    // letter or separator does not: "4.7k5" and "4k7k" both end here.
    if (!AllDigits(digits) || !AllDigits(after)) return std::nullopt;
    std::string number(before);
    number += separator;
    number += after;
    return ReadScaled(number, letterUnit, separator);
}

}  // namespace

std::optional<double> ReadResistance(std::string_view text, char separator, double unit) {
    // Must outlive `trimmed`, `before` and `after`, which are views into this string.
    const std::string repaired = NormalizeDecimalSeparator(text, separator);
    const std::string_view trimmed = WithoutSpaces(repaired);
    const auto letter = std::find_if(trimmed.begin(), trimmed.end(),
                                     [](char c) { return LetterUnit(c).has_value(); });
    if (letter == trimmed.end()) return ReadScaled(repaired, unit, separator);

    const auto position = static_cast<std::size_t>(letter - trimmed.begin());
    const double letterUnit = *LetterUnit(*letter);
    const std::string_view before = trimmed.substr(0, position);
    const std::string_view after = trimmed.substr(position + 1);
    if (after.empty()) {
        if (WithoutSpaces(before).empty()) return std::nullopt;
        return ReadScaled(before, letterUnit, separator);
    }
    return LetterAsPoint(before, after, letterUnit, separator);
}
