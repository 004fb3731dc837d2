/*
 * Turns the head of a design list into table texts. Each row joins values stored in the design
 * with some derived from it and the requested voltages. The list must already be sorted, since
 * only its first entries are read and their order is kept.
 */
#include "divider_grid.h"

#include <algorithm>

#include "fixed_format.h"
#include "floating_point.h"
#include "notation.h"

namespace {

// The numbers of one grid row that the list does not hold.
struct RowNumbers {
    double uinCorrected;
    double deviationPercent;
    double uoutDifference;
    double uinDifference;
};

RowNumbers NumbersOf(const DividerResult& design, double uin, double uout, double iout) {
    // R1 carries the current of R2 plus the load. For 5 V at 1 mA with two 1000 ohm resistors that
    // is 5 + 1000 * (0.005 + 0.001) = 11 V.
    const double uinCorrected = uout + design.R1 * (uout / design.R2 + iout);
    // The two differences have opposite signs: with 10 V applied, that pair gives 4.5 V, so UOUT
    // differs by -0.5 V and UIN by +1 V.
    return {uinCorrected, design.Deviation * 100, design.UoutCorrected - uout, uinCorrected - uin};
}

TextRow RowText(const DividerResult& design, const RowNumbers& numbers) {
    return {FormatFixed(design.UoutCorrected, 3, 5),
            FormatFixed(numbers.uinCorrected, 3, 5),
            FormatResistance(design.R1),
            FormatResistance(design.R2),
            FormatCurrent(design.I1),
            FormatCurrent(design.I2),
            FormatFixed(numbers.deviationPercent, 3, 4),
            FormatVoltage(numbers.uoutDifference),
            FormatVoltage(numbers.uinDifference)};
}

}  // namespace

TextGrid DividerGridText(const DividerList& list, double uin, double uout, double iout) {
    TextGrid grid{TextRow(DividerGridHeaders.begin(), DividerGridHeaders.end())};
    const std::size_t shown = std::min(list.Count(), DividerRowsShown);
    if (shown == 0) {
        // One "NA" per column keeps the row as wide as the header.
        grid.emplace_back(DividerGridHeaders.size(), "NA");
        return grid;
    }
    // All numbers first, under one fault check, so that no row is written from a fault.
    std::array<RowNumbers, DividerRowsShown> numbers;
    const FloatingPointFaultGuard guard;
    for (std::size_t k = 0; k < shown; ++k) numbers[k] = NumbersOf(list[k], uin, uout, iout);
    guard.Check(numbers);
    for (std::size_t k = 0; k < shown; ++k) grid.push_back(RowText(list[k], numbers[k]));
    return grid;
}
