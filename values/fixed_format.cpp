/*
 * Number texts come from std::to_chars, which ignores the locale; the public functions differ in
 * the format and precision they hand to the shared helper.
 */
#include "fixed_format.h"

#include <array>
#include <charconv>

namespace {

std::string Formatted(double value, std::chars_format format, int precision) {
    // Enough for the largest double with its 309 integer digits and any sensible decimals.
    std::array<char, 400> buffer{};
    const auto [end, error] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format, precision);
    // A text that does not fit the buffer becomes an empty string.
    return std::string(buffer.data(), error == std::errc{} ? end : buffer.data());
}

}  // namespace

std::string FormatFixed(double value, int decimals, int width) {
    std::string text = Formatted(value, std::chars_format::fixed, decimals);
    // Comparing as int keeps a negative width negative, so it adds no padding.
    if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), ' ');
    return text;
}

std::string FormatSignificant(double value, int digits) {
    return Formatted(value, std::chars_format::general, digits);
}

std::string FormatScientific(double value, int digits) {
    return Formatted(value, std::chars_format::scientific, digits - 1);
}
