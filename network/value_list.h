#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "series.h"

// The resistor values a network search may use: a whole series over the nine decades, or the
// user's own values, less the excluded ones. Values are ohms, ascending and distinct.

// Values closer than this, relative to the larger, are one value.
inline constexpr double SameValueTolerance = 1e-9;

// The most values one search takes: as many as E192 has in its nine decades.
inline constexpr std::size_t MaxValueCount = 9 * 192;

// Every value of `series` in the nine decades, mantissa times decade factor as the combination
// search makes them (0.1 ohm to 98.8 Mohm), without the zero entry.
std::vector<double> SeriesValues(const SeriesTable& series);

// Whether two resistances are one value within SameValueTolerance.
bool SameValue(double a, double b);

// `values` ascending with every run of same values reduced to its first.
std::vector<double> DistinctValues(std::vector<double> values);

// The pieces of `text` between any of `delimiters`, empty ones left out.
std::vector<std::string_view> Pieces(std::string_view text, std::string_view delimiters);

// The values of the exclusion field: resistances separated by spaces or semicolons, each as
// ReadResistance reads it in ohms. Nothing when one of them does not read.
std::optional<std::vector<double>> ReadExclusions(std::string_view text, char separator);

// `values` without every value that is the same value as one of `excluded`.
std::vector<double> WithoutExcluded(std::span<const double> values,
                                    std::span<const double> excluded);
