// Typed numbers: the separator repair and the conversion, and the reading of a resistance field
// with its resistor codes, on any text under either separator.
// Input: one byte that picks the regional settings' separator, then the typed text.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "number_entry.h"
#include "resistance_entry.h"

namespace {

bool IsSeparatorCharacter(char c) { return c == '.' || c == ','; }

// Two empty results match, and an empty one never matches a number. The sign bits are compared as
// well because == takes 0.0 and -0.0 as equal.
bool SameReading(std::optional<double> a, std::optional<double> b) {
    if (!a || !b) return !a && !b;
    return *a == *b && std::signbit(*a) == std::signbit(*b);
}

// Works out the expected text character by character: under ',' the text "1.5,2" must become
// "1,5,2". The length is checked first because the loop uses one position for both texts.
void CheckRepair(std::string_view typed, const std::string& repaired, char separator) {
    Require(repaired.size() == typed.size(), "the repair keeps the length", typed);
    for (std::size_t i = 0; i < typed.size(); ++i) {
        const char expected = IsSeparatorCharacter(typed[i]) ? separator : typed[i];
        Require(repaired[i] == expected, "the repair changes only points and commas", typed);
    }
    Require(NormalizeDecimalSeparator(repaired, separator) == repaired,
            "a repaired text stays as it is", typed);
}

void CheckConversion(std::string_view typed, const std::string& repaired, char separator) {
    const std::optional<double> value = ParseNumber(repaired, separator);
    Require(!value || std::isfinite(*value), "a converted value is finite", typed);

    // The second reading starts from the typed text, not the repaired one: "1.5" is read once as
    // "1,5" with a comma and once as "1.5" with a point.
    const char other = separator == '.' ? ',' : '.';
    Require(SameReading(value, ParseNumber(NormalizeDecimalSeparator(typed, other), other)),
            "a repaired text reads the same under either separator", typed);

    // Stays empty when the conversion throws NotANumber, so a refusal compares equal to an empty
    // result of ParseNumber. An exception of another type is not caught here.
    std::optional<double> converted;
    try {
        converted = ConvertNumber(repaired, separator);
    } catch (const NotANumber&) {
    }
    Require(SameReading(value, converted), "the throwing conversion agrees with ParseNumber",
            typed);

    if (!value) return;
    const std::string grammar = std::string(" +-0123456789eE") + separator;
    Require(repaired.find_first_not_of(grammar) == std::string::npos,
            "an accepted text holds only digits, signs, blanks, the exponent and the separator",
            typed);
    Require(repaired.find_first_of(std::string("0123456789") + separator) != std::string::npos,
            "an accepted text holds a digit or the separator", typed);
    // The check above found a digit or the separator, so a character other than a blank exists and
    // `first` is a valid position. Zero is exempt because "-0" carries a sign while its value is
    // not below 0.
    const std::size_t first = repaired.find_first_not_of(' ');
    Require(*value == 0 || (*value < 0) == (repaired[first] == '-'),
            "the sign of the value is the sign typed", typed);
}

// A text without a resistor letter reads as the plain number it always was, in the field's unit;
// a code in its own unit, whatever the field's.
void CheckResistance(std::string_view typed, const std::string& repaired, char separator) {
    const bool hasLetter = repaired.find_first_of("RrkKM") != std::string::npos;
    for (const double unit : {1.0, 1000.0, 1000000.0}) {
        const std::optional<double> ohms = ReadResistance(repaired, separator, unit);
        Require(!ohms || std::isfinite(*ohms), "a resistance is finite", typed);
        if (!hasLetter)
            Require(SameReading(ohms, ReadScaled(repaired, unit, separator)),
                    "a plain number reads as before", typed);
    }
    const auto code = ParseResistance(repaired, separator, 1.0);
    Require(!code || code->isCode == hasLetter, "a code is a text with a resistor letter", typed);
    if (code && code->isCode)
        Require(SameReading(ReadResistance(repaired, separator, 1.0),
                            ReadResistance(repaired, separator, 1000000.0)),
                "a code does not take the field's unit", typed);
    Require(CodeValueText(repaired, separator).empty() ==
                !(code && code->isCode && std::isfinite(code->number * code->unit)),
            "the field shows what a code reads as, and only for a code", typed);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const char separator = SeparatorFrom(data[0]);
    const std::string_view typed = TypedText(data + 1, size - 1);
    const std::string repaired = NormalizeDecimalSeparator(typed, separator);
    CheckRepair(typed, repaired, separator);
    CheckConversion(typed, repaired, separator);
    CheckResistance(typed, repaired, separator);
    return 0;
}
