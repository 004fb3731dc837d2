#include "notation.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string_view>

// The notation rounds in x87 extended precision: its units, inverses and half-steps, and the
// digits it has always printed (3.045e-10 A is " 0n30", where double precision gives " 0n31"),
// are those of a long double with a 64-bit significand.
static_assert(std::numeric_limits<long double>::digits == 64,
              "the notation needs long double to be the x87 extended format (64-bit significand)");

namespace {

// One range of a notation: from `lower` (in the smallest unit) up to the next range.
struct Range {
    long double lower;
    char letter;
    long double unit;         // the range's unit in the smallest unit, exact
    long double inverse;      // 1 / unit, the nearest extended-precision value
    long double perThousand;  // 1000 / unit, the nearest extended-precision value
};

// How the lowest range finds its thousandths.
enum class LowestRange { KeepThousandths, WholeUnits };

struct Notation {
    double scale;  // smallest units per SI unit
    long double limit;
    std::span<const Range> ranges;  // from the largest down; the last one has lower 0
    LowestRange lowest;
};

constexpr long double Milli = 1e-3L;
constexpr long double Micro = 1e-6L;
constexpr long double Nano = 1e-9L;

constexpr std::array ResistanceRanges{Range{1e6L, 'M', 1e6L, Micro, Milli},
                                      Range{1e3L, 'k', 1e3L, Milli, 1}, Range{0, 'R', 1, 1, 1e3L}};
constexpr std::array CurrentRanges{Range{1e9L, 'A', 1e9L, Nano, Micro},
                                   Range{1e6L, 'm', 1e6L, Micro, Milli},
                                   Range{1e3L, 'u', 1e3L, Milli, 1}, Range{0, 'n', 1, 1, 1e3L}};
constexpr std::array PowerRanges{Range{1e9L, 'W', 1e9L, Nano, Micro},
                                 Range{1e6L, 'm', 1e6L, Micro, Milli},
                                 Range{1e3L, 'u', 1e3L, Milli, 1}, Range{0, 'n', 1, 1, 1e3L}};
constexpr std::array VoltageRanges{Range{1e6L, 'V', 1e6L, Micro, Milli},
                                   Range{1e3L, 'm', 1e3L, Milli, 1}, Range{0, 'u', 1, 1, 1e3L}};

constexpr Notation ResistanceNotation{1, 1e8L, ResistanceRanges, LowestRange::KeepThousandths};
// Its texts may be longer, so they reach as far as networks of the largest values do.
constexpr Notation ResistanceSignificantNotation{1, SignificantResistanceLimit, ResistanceRanges,
                                                 LowestRange::KeepThousandths};
constexpr Notation CurrentNotation{1e9, 1e12L, CurrentRanges, LowestRange::KeepThousandths};
constexpr Notation PowerNotation{1e9, 1e12L, PowerRanges, LowestRange::KeepThousandths};
constexpr Notation VoltageNotation{1e6, 1e9L, VoltageRanges, LowestRange::WholeUnits};

// Beyond this magnitude in the smallest unit the integers of the notation would not fit.
constexpr long double CountableLimit = 9.2e18L;

// W, the integer part in the range's unit, and T, thousandths of that unit (0 .. 1000).
struct Parts {
    std::int64_t whole;
    std::int64_t thousandths;
};

Parts Split(long double y, const Range& range, LowestRange lowest) {
    if (range.lower > 0) {
        const auto whole = static_cast<std::int64_t>((y + 0.5L) * range.inverse);
        const long double rest = y - static_cast<long double>(whole) * range.unit + 0.5L;
        return {whole, static_cast<std::int64_t>(rest * range.perThousand)};
    }
    if (lowest == LowestRange::WholeUnits) return {static_cast<std::int64_t>(y + 0.5L), 0};
    const auto whole = static_cast<std::int64_t>(y);
    const long double halfThousandth = 0.0005;  // the nearest double, as always used here
    return {whole, static_cast<std::int64_t>(
                       (y - static_cast<long double>(whole) + halfThousandth) * range.perThousand)};
}

int DecimalDigits(std::int64_t value) {
    int digits = 1;
    while (value >= 10) {
        value /= 10;
        ++digits;
    }
    return digits;
}

// "NaN", "Inf" or "-Inf" for a value the notation writes without digits.
std::optional<std::string> TextWithoutDigits(double value, const Notation& notation) {
    if (std::isnan(value)) return "NaN";
    // Scaled in double precision first: the scaled value is a double before anything else.
    const long double y = value * notation.scale;
    if (y > notation.limit) return "Inf";
    if (-y > CountableLimit) return "-Inf";
    return std::nullopt;
}

// The range that writes `magnitude` (in the smallest unit, not negative).
const Range& RangeOf(long double magnitude, const Notation& notation) {
    for (const Range& candidate : notation.ranges) {
        if (magnitude >= candidate.lower) return candidate;
    }
    return notation.ranges.back();
}

std::string Text(char sign, std::string_view whole, char letter, std::string_view fraction) {
    std::string text(1, sign);
    text += whole;
    text += letter;
    text += fraction;
    return text;
}

std::string Format(double value, const Notation& notation) {
    if (auto text = TextWithoutDigits(value, notation)) return *text;
    long double y = value * notation.scale;
    const char sign = y < 0 ? '-' : ' ';
    y = std::fabs(y);
    const Range& range = RangeOf(y, notation);
    auto [whole, thousandths] = Split(y, range, notation.lowest);

    // Drop one decimal per integer digit, rounding half up at each step, then carry.
    const int digits = DecimalDigits(whole);
    for (int step = 0; step < digits; ++step) thousandths = (thousandths + 5) / 10;
    const std::int64_t kept = digits == 1 ? 100 : digits == 2 ? 10 : 1;
    whole += thousandths / kept;
    thousandths %= kept;

    std::string fraction;
    if (digits == 1 && thousandths < 10) fraction += '0';
    if (digits < 3) fraction += std::to_string(thousandths);
    return Text(sign, std::to_string(whole), range.letter, fraction);
}

// A magnitude rounded to nearest to some significant digits, as std::to_chars rounds the exact
// value of a double: the digits and the power of ten of the first of them.
struct RoundedDigits {
    std::string digits;
    int exponent = 0;
    double rounded = 0;  // the nearest double to the rounded value
};

RoundedDigits RoundToSignificant(double magnitude, int significant) {
    // "d.ddddde-308": a digit, the point, up to 16 more digits and the exponent of any double.
    std::array<char, 32> buffer{};
    const char* const first = buffer.data();
    const char* const end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                          std::chars_format::scientific, significant - 1)
                                .ptr;
    RoundedDigits result;
    std::from_chars(first, end, result.rounded, std::chars_format::scientific);
    const std::string_view text(first, static_cast<std::size_t>(end - first));
    const std::size_t mark = text.find('e');
    for (const char c : text.substr(0, mark)) {
        if (c != '.') result.digits += c;
    }
    std::string_view exponent = text.substr(mark + 1);
    if (exponent.starts_with('+')) exponent.remove_prefix(1);
    std::from_chars(exponent.data(), exponent.data() + exponent.size(), result.exponent);
    return result;
}

// The power of ten of a range's unit.
int UnitExponent(long double unit) {
    int exponent = 0;
    for (; unit >= 10; unit /= 10) ++exponent;
    return exponent;
}

// The significant digits of the usual texts (4k70, 47k0, 470k), which no trimming goes below.
constexpr std::size_t UsualDigits = 3;

// The digits before and after the letter.
struct Placed {
    std::string whole = "0";
    std::string fraction;
};

// `digits` with `before` of them before the letter; none but a leading 0 when `before` is not
// above 0, and zeros added where it is above their count.
Placed AroundTheLetter(const std::string& digits, int before) {
    if (before <= 0) return {"0", std::string(static_cast<std::size_t>(-before), '0') + digits};
    const auto count = static_cast<std::size_t>(before);
    if (count >= digits.size()) return {digits + std::string(count - digits.size(), '0'), ""};
    return {digits.substr(0, count), digits.substr(count)};
}

std::string FormatSignificant(double value, const Notation& notation, int significant) {
    if (auto text = TextWithoutDigits(value, notation)) return *text;
    const double scaled = value * notation.scale;
    const RoundedDigits rounded = RoundToSignificant(std::fabs(scaled), significant);
    const Range& range = RangeOf(rounded.rounded, notation);
    const int before = rounded.exponent - UnitExponent(range.unit) + 1;
    std::string digits = rounded.digits;
    const std::size_t kept = std::max<std::size_t>(UsualDigits, before > 0 ? before : 0);
    while (digits.size() > kept && digits.ends_with('0')) digits.pop_back();
    const Placed placed = AroundTheLetter(digits, before);
    return Text(scaled < 0 ? '-' : ' ', placed.whole, range.letter, placed.fraction);
}

}  // namespace

std::string FormatResistance(double ohms) { return Format(ohms, ResistanceNotation); }

std::string FormatResistanceSignificant(double ohms, int significant) {
    return FormatSignificant(ohms, ResistanceSignificantNotation, significant);
}

std::string FormatCurrent(double amperes) { return Format(amperes, CurrentNotation); }

std::string FormatPower(double watts) { return Format(watts, PowerNotation); }

std::string FormatVoltage(double volts) { return Format(volts, VoltageNotation); }
