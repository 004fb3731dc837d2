#include "network_grid.h"

#include "fixed_format.h"
#include "notation.h"

std::string ErrorPercentText(double deviation) { return FormatFixed(deviation * 100, 4); }

TextGrid NetworkGridText(std::span<const NetworkList> lists, int maxParts,
                         std::span<const double> values, double wanted) {
    TextGrid grid{TextRow(NetworkGridHeaders.begin(), NetworkGridHeaders.end())};
    for (int parts = 1; parts <= maxParts; ++parts) {
        const NetworkList& list = lists[parts - 1];
        for (std::size_t k = 0; k < list.Count(); ++k) {
            const NetworkResult& result = list[k];
            grid.push_back({NetworkText(result.network, values), FormatResistance(result.Value),
                            ErrorPercentText(result.Deviation),
                            FormatResistance(result.Value - wanted), std::to_string(parts)});
        }
    }
    return grid;
}
