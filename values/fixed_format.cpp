#include "fixed_format.h"

#include <array>
#include <charconv>

std::string FormatFixed(double value, int decimals, int width) {
    // Enough for the largest double with its 309 integer digits and any sensible decimals.
    std::array<char, 400> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                            std::chars_format::fixed, decimals);
    std::string text(buffer.data(), error == std::errc{} ? end : buffer.data());
    if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), ' ');
    return text;
}

std::string FormatSignificant(double value, int digits) {
    // "-d.ddd...e-308": a sign, the digits, a mark and the exponent of any double.
    std::array<char, 400> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                            std::chars_format::general, digits);
    return std::string(buffer.data(), error == std::errc{} ? end : buffer.data());
}
