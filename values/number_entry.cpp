#include "number_entry.h"

#include <langinfo.h>
#include <locale.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A "C" locale for strtod_l, so that the conversion never depends on the process locale.
locale_t CLocale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
    return c;
}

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
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) canonical += text[i++];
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

}  // namespace

char SystemDecimalSeparator() {
    const locale_t environment = newlocale(LC_NUMERIC_MASK, "", locale_t{});
    if (environment == locale_t{}) return '.';
    const char* radix = nl_langinfo_l(RADIXCHAR, environment);
    const char separator =
        (radix != nullptr && radix[0] != '\0' && radix[1] == '\0') ? radix[0] : '.';
    freelocale(environment);
    return separator;
}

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
    const double value = strtod_l(canonical.c_str(), nullptr, CLocale());
    if (!std::isfinite(value)) return std::nullopt;  // overflow is a fault, underflow is zero
    return value;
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
