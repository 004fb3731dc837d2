#include "network_grid.h"

#include <algorithm>
#include <cmath>

#include "fixed_format.h"
#include "notation.h"

namespace {

// The decimals the columns have always had; smaller values get more, up to six.
constexpr int UsualDecimals = 4;
constexpr int ComparisonDigits = 3;
// Fixed down to here, as printf's %g switches: a fourth zero after the point would have to be
// counted by eye, where an exponent says it at a glance.
constexpr double LowestFixed = 1e-4;

}  // namespace

std::string ComparisonText(double value) {
    if (value == 0) return "0";
    const double magnitude = std::fabs(value);
    if (magnitude < LowestFixed) return FormatScientific(value, ComparisonDigits);
    // A misjudged power of ten near a power of ten gives one digit more, never one fewer.
    const int firstDigit = static_cast<int>(std::floor(std::log10(magnitude)));
    return FormatFixed(value, std::max(UsualDecimals, ComparisonDigits - 1 - firstDigit));
}

TextGrid NetworkGridText(std::span<const NetworkList> lists, int maxParts,
                         std::span<const double> values, double wanted) {
    const std::vector<std::string> names = PartNames(values);
    TextGrid grid{TextRow(NetworkGridHeaders.begin(), NetworkGridHeaders.end())};
    for (int parts = 1; parts <= maxParts; ++parts) {
        const NetworkList& list = lists[parts - 1];
        for (std::size_t k = 0; k < list.Count(); ++k) {
            const NetworkResult& result = list[k];
            const bool hit = result.AbsError < HitTolerance;
            grid.push_back({NetworkText(result.network, names),
                            FormatResistanceSignificant(result.Value, NetworkValueDigits),
                            hit ? "0" : ComparisonText(result.Deviation * 100),
                            hit ? "0" : ComparisonText(result.Value - wanted),
                            std::to_string(parts)});
        }
    }
    return grid;
}
