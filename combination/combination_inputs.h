#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "combination_search.h"
#include "outcome.h"
#include "translation.h"

// The controls of the combination tab as the search reads them: texts as typed, lists by
// their item index.
struct CombinationFields {
    std::string value;        // the wanted value, as typed
    int valueMultiplier = 1;  // "R", "k", "M"
    std::string fixedValue;   // the known resistor, as typed; read only in known-resistor mode
    int fixedMultiplier = 1;  // "R", "k", "M"
    int series = 1;           // "E6" .. "E192"
    bool knownResistor = false;
};

// The value texts with the decimal separator repaired, for the fields to show from now on.
struct RepairedTexts {
    std::string value;
    std::optional<std::string> fixedValue;  // only in known-resistor mode
};

using CombinationReading = Reading<RepairedTexts, CombinationInputs>;

// What every search that reads a wanted resistance says when it does not read or lies outside
// the range the searches take.
inline constexpr std::string_view NotANumberMessage =
    QT_TRANSLATE_NOOP("Ohmira", "Zadaný řetězec není číslo");
inline constexpr std::string_view OutOfRangeMessage =
    QT_TRANSLATE_NOOP("Ohmira", "Zadaná hodnota je mimo rozsah");

// Whether a wanted or known resistance lies in 0.01 .. 1e8 ohms.
bool InWantedRange(double ohms);

// Checks the fields in this order: an empty value (or an empty known value in known-resistor
// mode) ends silently; a text that is neither a number with `decimalSeparator` after repair in
// the unit of its multiplier nor a resistor code in its own (ReadResistance), a
// wanted value outside 0.01 .. 1e8 ohms, a known value outside it, each give their message.
// Otherwise yields the wanted value and the known one in ohms, the series and its limit.
// Throws std::out_of_range for a list index outside its items.
CombinationReading ReadCombinationInputs(const CombinationFields& fields, char decimalSeparator);
