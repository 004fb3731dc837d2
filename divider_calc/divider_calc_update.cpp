#include "divider_calc_update.h"

#include <cmath>

#include "fixed_format.h"
#include "notation.h"
#include "number_entry.h"
#include "resistance_entry.h"

namespace {

DividerCalcLabels LabelsOf(const DividerCalcResult& result) {
    // This " Undefined A" starts with a space, unlike the text in UndefinedDividerCalcLabels, and
    // appears beside a valid voltage.
    return {" " + FormatFixed(result.Voltage, 3, 4) + " V",
            result.CurrentDefined ? FormatCurrent(result.Current) + " A" : " Undefined A"};
}

}  // namespace

std::optional<DividerCalcTexts> RepairDividerCalcTexts(const DividerCalcTexts& typed,
                                                       char separator) {
    // An empty current is not tested here because it has a default below.
    if (typed.voltage.empty() || typed.r1.empty() || typed.r2.empty()) return std::nullopt;
    DividerCalcTexts repaired{NormalizeDecimalSeparator(typed.voltage, separator),
                              NormalizeDecimalSeparator(typed.r1, separator),
                              NormalizeDecimalSeparator(typed.r2, separator),
                              NormalizeDecimalSeparator(typed.current, separator)};
    // Without this an empty current would reach the number conversion as an empty text.
    if (repaired.current.empty()) repaired.current = "0";
    return repaired;
}

DividerCalcLabels DividerCalcLabelsFor(const DividerCalcGroup& group,
                                       const DividerCalcTexts& repaired,
                                       const DividerCalcUnits& units, char separator) {
    const auto voltage = ParseNumber(repaired.voltage, separator);
    const auto current =
        ReadScaled(repaired.current, UnitMultiplier(CurrentUnitBase, units.current), separator);
    const auto r1 =
        ReadResistance(repaired.r1, separator, UnitMultiplier(ResistanceUnitBase, units.r1));
    const auto r2 =
        ReadResistance(repaired.r2, separator, UnitMultiplier(ResistanceUnitBase, units.r2));
    if (!voltage || !current || !r1 || !r2) return UndefinedDividerCalcLabels;
    return LabelsOf(group.operation(*voltage, *r1, *r2, *current));
}

DividerCalcUpdate UpdateDividerCalc(const DividerCalcGroup& group, const DividerCalcTexts& typed,
                                    const DividerCalcUnits& units, char separator) {
    const auto repaired = RepairDividerCalcTexts(typed, separator);
    if (!repaired) return {std::nullopt, UndefinedDividerCalcLabels};
    return {repaired, DividerCalcLabelsFor(group, *repaired, units, separator)};
}
