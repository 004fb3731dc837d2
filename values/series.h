#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// Preferred-value series of IEC 60063 as three-digit mantissas (1.0 is 100, 9.88 is 988).
// Each table holds a zero entry (no resistor), the n values of one decade and a sentinel.

inline constexpr double SeriesSentinel = 9.99e17;

// One series: its table and the number of elements from the zero entry through the last value.
// The sentinel sits at index `count`.
struct SeriesTable {
    const double* table = nullptr;
    std::uint32_t count = 0;

    double operator[](std::size_t index) const { return table[index]; }
    // The n standard mantissas, without the zero entry.
    std::span<const double> Values() const { return {table + 1, count - 1}; }
};

inline constexpr std::array<std::string_view, 6> SeriesNames{"E6",  "E12", "E24",
                                                             "E48", "E96", "E192"};

// The series of a series list's item index 0..5, or nothing for any other index.
std::optional<SeriesTable> SeriesByIndex(std::int32_t itemIndex);

// Ohms per unit of the items "R", "k" and "M" of a multiplier list.
inline constexpr std::array<double, 3> ResistanceMultipliers{1.0, 1000.0, 1000000.0};

// The nine decade factors 0.001 .. 100000 that turn a mantissa into ohms. They are made by
// repeated multiplication, as the searches have always made them, so every product is the
// same double.
inline constexpr std::array<double, 9> DecadeMultiplier = [] {
    std::array<double, 9> factors{};
    double factor = 0.001;
    for (double& f : factors) {
        f = factor;
        factor *= 10;
    }
    return factors;
}();
