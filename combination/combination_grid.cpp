/*
 * Turns an ordered list of combinations into rows of text under a header. Rows are taken from the
 * front, so the list must be sorted before it comes here.
 */
#include "combination_grid.h"

#include <algorithm>

#include "fixed_format.h"
#include "notation.h"

namespace {

// Deviation is a fraction: 0.0125 is shown as 1.250 percent. The last cell is negative when the
// result lies below `wanted`.
TextRow ResultRow(const CombinationResult& result, double wanted) {
    return {FormatResistance(result.Value), FormatResistance(result.R1),
            FormatResistance(result.R2), FormatFixed(result.Deviation * 100, 3, 4),
            FormatResistance(result.Value - wanted)};
}

}  // namespace

TextGrid CombinationGridText(const CombinationList& list, double wanted) {
    TextGrid grid{TextRow(CombinationGridHeaders.begin(), CombinationGridHeaders.end())};
    if (list.Count() == 0) {
        grid.emplace_back(CombinationGridHeaders.size(), "NA");
        return grid;
    }
    const std::size_t shown = std::min(list.Count(), CombinationRowsShown);
    for (std::size_t k = 0; k < shown; ++k) grid.push_back(ResultRow(list[k], wanted));
    return grid;
}
