/*
 * Builds lists of resistor values in ohms and filters them. A series is spread over the decades,
 * or given values are sorted and merged; the exclusion text is split into pieces, read, and its
 * values taken out of a list. Merging and exclusion both rest on SameValue, so one relative
 * tolerance decides what counts as equal.
 */
#include "value_list.h"

#include <algorithm>
#include <cmath>

#include "resistance_entry.h"

std::vector<double> SeriesValues(const SeriesTable& series) {
    std::vector<double> values;
    values.reserve(DecadeMultiplier.size() * series.Values().size());
    for (const double decade : DecadeMultiplier) {
        for (const double mantissa : series.Values()) values.push_back(mantissa * decade);
    }
    return values;
}

bool SameValue(double a, double b) {
    // At 1e6 ohms, values up to 0.001 ohm apart are the same. Equality has to count, or two zeros
    // would differ.
    return std::fabs(a - b) <= SameValueTolerance * std::max(std::fabs(a), std::fabs(b));
}

std::vector<double> DistinctValues(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    std::vector<double> distinct;
    for (const double value : values) {
        // Compares with the last value kept, not the last one read, so a chain of tiny steps
        // cannot merge values that lie further apart than the tolerance.
        if (distinct.empty() || !SameValue(distinct.back(), value)) distinct.push_back(value);
    }
    return distinct;
}

std::vector<std::string_view> Pieces(std::string_view text, std::string_view delimiters) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of(delimiters, start);
        if (end == std::string_view::npos) end = text.size();
        if (end > start) pieces.push_back(text.substr(start, end - start));
        // Steps over the delimiter; after the last piece this is size() + 1, which ends the loop.
        start = end + 1;
    }
    return pieces;
}

std::optional<std::vector<double>> ReadExclusions(std::string_view text, char separator) {
    std::vector<double> excluded;
    for (const std::string_view piece : Pieces(text, " ;")) {
        const auto ohms = ReadResistance(piece, separator, 1.0);
        if (!ohms) return std::nullopt;
        excluded.push_back(*ohms);
    }
    return excluded;
}

std::vector<double> WithoutExcluded(std::span<const double> values,
                                    std::span<const double> excluded) {
    std::vector<double> kept;
    for (const double value : values) {
        const bool out = std::any_of(excluded.begin(), excluded.end(),
                                     [&](double e) { return SameValue(value, e); });
        if (!out) kept.push_back(value);
    }
    return kept;
}
