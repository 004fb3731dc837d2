#include "notation.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>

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
constexpr std::array VoltageRanges{Range{1e6L, 'V', 1e6L, Micro, Milli},
                                   Range{1e3L, 'm', 1e3L, Milli, 1}, Range{0, 'u', 1, 1, 1e3L}};

constexpr Notation ResistanceNotation{1, 1e8L, ResistanceRanges, LowestRange::KeepThousandths};
constexpr Notation CurrentNotation{1e9, 1e12L, CurrentRanges, LowestRange::KeepThousandths};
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

std::string Format(double value, const Notation& notation) {
    if (std::isnan(value)) return "NaN";
    // Scaled in double precision first: the scaled value is a double before anything else.
    const double scaled = value * notation.scale;
    long double y = scaled;
    if (y > notation.limit) return "Inf";
    char sign = ' ';
    if (y < 0) {
        y = -y;
        sign = '-';
    }
    if (y > CountableLimit) return "-Inf";

    const Range* range = &notation.ranges.back();
    for (const Range& candidate : notation.ranges) {
        if (y >= candidate.lower) {
            range = &candidate;
            break;
        }
    }
    auto [whole, thousandths] = Split(y, *range, notation.lowest);

    // Drop one decimal per integer digit, rounding half up at each step, then carry.
    const int digits = DecimalDigits(whole);
    for (int step = 0; step < digits; ++step) thousandths = (thousandths + 5) / 10;
    const std::int64_t kept = digits == 1 ? 100 : digits == 2 ? 10 : 1;
    whole += thousandths / kept;
    thousandths %= kept;

    std::string text(1, sign);
    text += std::to_string(whole);
    text += range->letter;
    if (digits == 1 && thousandths < 10) text += '0';
    if (digits < 3) text += std::to_string(thousandths);
    return text;
}

}  // namespace

std::string FormatResistance(double ohms) { return Format(ohms, ResistanceNotation); }

std::string FormatCurrent(double amperes) { return Format(amperes, CurrentNotation); }

std::string FormatVoltage(double volts) { return Format(volts, VoltageNotation); }
