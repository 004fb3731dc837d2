#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "divider_calc.h"
#include "unit_names.h"  // the items of the unit lists; an index is its UnitMultiplier step

// The update of one calculator of the "Dělič výpočet" tab, from the texts of its four fields
// and the item indexes of its three unit lists to the texts of its two result labels. The
// window and ohmira-cli both run it; the window writes the repaired texts back into the fields
// between the two halves.

using DividerCalcOperation = DividerCalcResult (*)(double, double, double, double);

// One calculator: its operation and the captions of its group box and rows.
struct DividerCalcGroup {
    DividerCalcOperation operation;
    std::string_view caption;
    std::string_view givenVoltageCaption;
    std::string_view givenCurrentCaption;
    std::string_view shownVoltageCaption;
    std::string_view shownCurrentCaption;
};

// The four calculators in the order of their group boxes.
inline constexpr std::array<DividerCalcGroup, 4> DividerCalcGroups{{
    {UinToUoutByIout, "Uin->Uout (Iout)", "UIN:", "IOUT:", "UOUT:", "IIN:"},
    {UinToUoutByIin, "Uin->Uout (Iin)", "UIN:", "IIN:", "UOUT:", "IOUT:"},
    {UoutToUinByIout, "Uout->Uin (Iout)", "UOUT:", "IOUT:", "UIN:", "IIN:"},
    {UoutToUinByIin, "Uout -> Uin (Iin)", "UOUT:", "IIN:", "UIN:", "IOUT:"},
}};

// The texts of a calculator's four edit fields, in the order the update reads them.
struct DividerCalcTexts {
    std::string voltage;  // volts, no unit list
    std::string r1;
    std::string r2;
    std::string current;

    bool operator==(const DividerCalcTexts&) const = default;
};

// Selected item indexes of the R1, R2 and current unit lists; -1 when nothing is selected.
struct DividerCalcUnits {
    int r1 = 1;
    int r2 = 1;
    int current = 1;
};

struct DividerCalcLabels {
    std::string voltage;
    std::string current;

    bool operator==(const DividerCalcLabels&) const = default;
};

// What both labels show while the voltage, R1 or R2 field is empty or a field is not a number.
inline const DividerCalcLabels UndefinedDividerCalcLabels{"Undefined V", "Undefined A"};

// The texts that the fields must show before conversion: every "." and "," made `separator`,
// an empty current made "0". Nothing when the voltage, R1 or R2 text is empty (a text of blanks
// is not empty): the labels then show UndefinedDividerCalcLabels and no field is rewritten.
// Repairing repaired texts gives them back unchanged, so writing them into the fields a second
// time changes nothing.
std::optional<DividerCalcTexts> RepairDividerCalcTexts(const DividerCalcTexts& typed,
                                                       char separator);

// The label texts for repaired field texts: " %4.3f V" of the computed voltage (always with a
// full stop), FormatCurrent of the computed current followed by " A", or " Undefined A" when the
// current is undefined. UndefinedDividerCalcLabels when a text is not a number or its value
// times its unit does not fit a double; R1 and R2 may be resistor codes (ReadResistance), which
// carry their own unit. Throws ArithmeticError when the operation faults
// (for example R2 = 0); the labels must then keep their texts.
DividerCalcLabels DividerCalcLabelsFor(const DividerCalcGroup& group,
                                       const DividerCalcTexts& repaired,
                                       const DividerCalcUnits& units, char separator);

// The whole update for a caller that has no fields to write into while it runs.
struct DividerCalcUpdate {
    std::optional<DividerCalcTexts> repaired;  // the texts to write back; nothing: write none
    DividerCalcLabels labels;
};

// RepairDividerCalcTexts, then DividerCalcLabelsFor on the repaired texts. Throws
// ArithmeticError as DividerCalcLabelsFor does.
DividerCalcUpdate UpdateDividerCalc(const DividerCalcGroup& group, const DividerCalcTexts& typed,
                                    const DividerCalcUnits& units, char separator);
