/*
 * Lays out the values of a series as formatted text cells, row by row.
 */
#include "series_grid.h"

#include "fixed_format.h"

TextGrid SeriesGridText(const SeriesTable& series) {
    const auto values = series.Values();
    TextGrid grid;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Indexes 0, 12 and 24 open a row first, because back() below needs one.
        if (i % SeriesGridColumns == 0) grid.emplace_back();
        std::string cell(1, ' ');
        cell += FormatFixed(values[i] * 0.01, 2, 4);
        grid.back().push_back(std::move(cell));
    }
    return grid;
}
