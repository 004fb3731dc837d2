// Engineering notation on any double: infinities, not-a-number, subnormals, values far beyond
// the limits and beyond the 64-bit range of the smallest unit. Input: the eight bytes of a double.

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "notation.h"

namespace {

struct Notation {
    std::string (*format)(double);
    double scale;              // smallest units per volt, ampere or ohm
    double limit;              // in the smallest unit; above it the text is "Inf"
    std::string_view letters;  // from the smallest unit up, a factor 1000 apart
    double lowestRounding;     // what the lowest range rounds to, in the smallest unit
};

constexpr Notation Notations[] = {
    {FormatResistance, 1, 1e8, "RkM", 0},
    {FormatCurrent, 1e9, 1e12, "numA", 0},
    {FormatVoltage, 1e6, 1e9, "umV", 0.5},  // the microvolt range rounds to whole microvolts
};

// Below this magnitude in the smallest unit every negative value still prints as a number.
constexpr double Countable = 9e18;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The digits as a number, without the locale's help.
double DigitsValue(std::string_view digits) {
    double value = 0;
    for (const char c : digits) value = value * 10 + (c - '0');
    return value;
}

struct Reading {
    std::string whole;
    char letter;
    std::string fraction;
};

// Splits " 4k70" into "4", 'k', "70"; false when the text has no such shape.
bool Split(std::string_view number, Reading& reading) {
    std::size_t at = 0;
    while (at < number.size() && IsDigit(number[at])) ++at;
    if (at == 0 || at == number.size()) return false;
    reading.whole = number.substr(0, at);
    reading.letter = number[at];
    reading.fraction = number.substr(at + 1);
    for (const char c : reading.fraction) {
        if (!IsDigit(c)) return false;
    }
    return true;
}

// One digit before the letter and two after, two and one, or three and more with none; a carry
// adds a digit before the letter only where it reaches the next power of ten (10k00, 100R0).
bool HasNotationShape(const Reading& r) {
    if (r.whole.size() > 1 && r.whole[0] == '0') return false;
    const std::size_t digits = r.whole.size();
    switch (r.fraction.size()) {
        case 2:
            return digits == 1 || (r.whole == "10" && r.fraction == "00");
        case 1:
            return digits == 2 || (r.whole == "100" && r.fraction == "0");
        case 0:
            return digits >= 3;
        default:
            return false;
    }
}

void CheckNumberText(const Notation& n, double y, const std::string& text) {
    Require(text.size() >= 2 && text[0] == (y < 0 ? '-' : ' '),
            "a number text starts with a space, or \"-\" for a negative value", text);
    Reading r;
    Require(Split(std::string_view(text).substr(1), r), "a number text is digits, a letter, digits",
            text);
    const std::size_t letter = n.letters.find(r.letter);
    Require(letter != std::string_view::npos, "the letter is one of the operation's", text);
    Require(HasNotationShape(r), "the digits around the letter have one of the notation's shapes",
            text);
    if (std::fabs(y) <= n.limit)
        Require(text.size() <= 6, "up to the limit at most six characters", text);

    const double unit = std::pow(1000.0, static_cast<double>(letter));
    const double lastPlace = unit / std::pow(10.0, static_cast<double>(r.fraction.size()));
    const double shown = DigitsValue(r.whole) * unit + DigitsValue(r.fraction) * lastPlace;
    // Each dropped digit is rounded half up on its own, so the error can exceed half a place a bit.
    // From four integer digits on (only negative values beyond the limit) the steps past the third
    // drop the carry, and the whole part is truncated.
    const bool truncated = r.fraction.empty() && r.whole.size() > 3;
    double tolerance = (truncated ? 1.0 : 0.56) * lastPlace + std::fabs(y) * 1e-15;
    if (letter == 0 && n.lowestRounding > tolerance) tolerance = n.lowestRounding;
    Require(std::fabs(shown - std::fabs(y)) <= tolerance, "the text reads back within rounding",
            text);
}

void Check(const Notation& n, double value) {
    const std::string text = n.format(value);
    if (std::isnan(value)) {
        Require(text == "NaN", "not-a-number gives \"NaN\"", text);
        return;
    }
    const double y = value * n.scale;
    if (y > n.limit) {
        Require(text == "Inf", "above the limit the text is \"Inf\"", text);
        return;
    }
    Require(text != "Inf", "nothing up to the limit gives \"Inf\"", text);
    if (text == "-Inf") {
        Require(-y > Countable, "only values too large to count give \"-Inf\"", text);
        return;
    }
    CheckNumberText(n, y, text);
    if (y > 0) {
        Require(n.format(-value) == "-" + text.substr(1),
                "a negative value mirrors the positive one", text);
    }
}

// The resistance notation to six significant digits: no limit on the digits after the letter,
// so the text reads back within half its last place, and at least three significant digits.
constexpr int Significant = 6;

void CheckSignificant(double ohms) {
    const std::string text = FormatResistanceSignificant(ohms, Significant);
    if (std::isnan(ohms) || ohms > SignificantResistanceLimit) {
        Require(text == (std::isnan(ohms) ? "NaN" : "Inf"), "no digits beyond the limit", text);
        return;
    }
    if (text == "-Inf") {
        Require(-ohms > Countable, "only values too large to count give \"-Inf\"", text);
        return;
    }
    Require(text.size() >= 2 && text[0] == (ohms < 0 ? '-' : ' '),
            "a number text starts with a space, or \"-\" for a negative value", text);
    Reading r;
    Require(Split(std::string_view(text).substr(1), r), "a number text is digits, a letter, digits",
            text);
    const std::size_t letter = std::string_view("RkM").find(r.letter);
    Require(letter != std::string_view::npos, "the letter is R, k or M", text);
    const std::string digits = r.whole + r.fraction;
    const std::size_t first = digits.find_first_not_of('0');
    Require(first == std::string::npos || digits.size() - first >= 3,
            "at least three significant digits", text);
    Require(digits.size() - (first == std::string::npos ? 0 : first) <= Significant ||
                r.fraction.empty(),
            "no more significant digits than asked after the letter", text);
    const std::string number = r.whole + "." + r.fraction;
    double read = 0;
    std::from_chars(number.data(), number.data() + number.size(), read);
    const double shown = read * std::pow(1000.0, static_cast<double>(letter));
    // Half the last place, and half a subnormal step where the digits read back to a subnormal.
    const double tolerance =
        std::fabs(ohms) * 5.000001e-6 + std::numeric_limits<double>::denorm_min();
    Require(std::fabs(shown - std::fabs(ohms)) <= tolerance,
            "the text reads back within half its last place", text);
    if (ohms > 0) {
        Require(FormatResistanceSignificant(-ohms, Significant) == "-" + text.substr(1),
                "a negative value mirrors the positive one", text);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    unsigned char bytes[sizeof(double)] = {};
    std::memcpy(bytes, data, size < sizeof bytes ? size : sizeof bytes);
    double value;
    std::memcpy(&value, bytes, sizeof value);
    for (const Notation& n : Notations) Check(n, value);
    CheckSignificant(value);
    return 0;
}
