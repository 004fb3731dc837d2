#include "number_entry.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Copies the text into `canonical` with a full stop as the decimal mark, after checking the
// grammar; false when the text does not follow it.
bool Canonicalize(std::string_view text, char separator, std::string& canonical) {
    std::size_t i = 0;
    const auto skipSpaces = [&] {
        while (i < text.size() && text[i] == ' ') ++i;
    };
    const auto copyDigits = [&] {
        const std::size_t start = i;
        while (i < text.size() && IsDigit(text[i])) canonical += text[i++];
        return i - start;
    };

    skipSpaces();
    // std::from_chars reads a minus sign but no plus sign.
    if (i < text.size() && (text[i] == '+' || text[i] == '-') && text[i++] == '-') canonical += '-';
    const std::size_t integerDigits = copyDigits();
    bool hasSeparator = false;
    if (i < text.size() && text[i] == separator) {
        hasSeparator = true;
        ++i;
        canonical += '.';
    }
    const std::size_t fractionDigits = copyDigits();
    if (integerDigits + fractionDigits == 0) {
        if (!hasSeparator) return false;
        canonical += '0';  // a lone separator reads as zero
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        canonical += 'e';
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) canonical += text[i++];
        if (copyDigits() == 0) return false;
    }
    skipSpaces();
    return i == text.size();
}

// The decimal exponent of the first significant digit of a canonical number beyond the double
// range, its written exponent capped far outside that range and beyond any text's length, so
// that the place of the first digit cannot turn its sign: above zero it is too large,
// otherwise too small.
std::int64_t MagnitudeBeyondRange(std::string_view canonical) {
    constexpr std::int64_t Cap = 1'000'000'000'000'000;
    const std::size_t e = std::min(canonical.find('e'), canonical.size());
    std::int64_t exponent = 0;
    bool negative = false;
    for (const char c : canonical.substr(std::min(e + 1, canonical.size()))) {
        if (c == '-') negative = true;
        if (IsDigit(c)) exponent = std::min(Cap, exponent * 10 + (c - '0'));
    }
    if (negative) exponent = -exponent;
    const std::string_view mantissa = canonical.substr(0, e);
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_of("123456789");
    const std::int64_t digitsBeforePoint = first < point
                                               ? static_cast<std::int64_t>(point - first)
                                               : -static_cast<std::int64_t>(first - point - 1);
    return digitsBeforePoint + exponent;
}

}  // namespace

std::string NormalizeDecimalSeparator(std::string_view text, char separator) {
    std::string result(text);
    for (char& c : result) {
        if (c == '.' || c == ',') c = separator;
    }
    return result;
}

std::optional<double> ParseNumber(std::string_view text, char separator) {
    std::string canonical;
    if (!Canonicalize(text, separator, canonical)) return std::nullopt;
    double value = 0;
    const auto [end, error] =
        std::from_chars(canonical.data(), canonical.data() + canonical.size(), value);
    if (error == std::errc::result_out_of_range) {
        // overflow is a fault, underflow is zero
        if (MagnitudeBeyondRange(canonical) > 0) return std::nullopt;
        return canonical.front() == '-' ? -0.0 : 0.0;
    }
    if (error != std::errc{} || end != canonical.data() + canonical.size()) return std::nullopt;
    return value;
}

double ConvertNumber(std::string_view text, char separator) {
    if (const auto value = ParseNumber(text, separator)) return *value;
    throw NotANumber();
}

std::optional<double> ReadScaled(std::string_view text, double factor, char separator) {
    const auto number = ParseNumber(text, separator);
    if (!number) return std::nullopt;
    const double scaled = *number * factor;
    if (!std::isfinite(scaled)) return std::nullopt;
    return scaled;
}

constexpr std::int64_t MaxShiftedExponent = 1000000000;

std::string ScaledByPowerOfTen(std::string_view text, int exponent, char separator) {
    if (exponent == 0 || !ParseNumber(text, separator)) return std::string(text);
    const std::size_t first = text.find_first_not_of(' ');
    const std::string_view number = text.substr(first, text.find_last_not_of(' ') - first + 1);
    const std::size_t mark = number.find_first_of("eE");
    std::int64_t written = 0;
    if (mark != std::string_view::npos) {
        std::string_view digits = number.substr(mark + 1);
        if (digits.front() == '+') digits.remove_prefix(1);
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), written);
        // Beyond this the number is zero (a larger one would not have read) and stays zero.
        if (error != std::errc{} || written > MaxShiftedExponent || written < -MaxShiftedExponent)
            return std::string(text);
    }
    return std::string(number.substr(0, mark)) + 'e' + std::to_string(written + exponent);
}
