#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "circuit_tolerances.h"
#include "distribution.h"
#include "divider_tab.h"
#include "monte_carlo.h"
#include "outcome.h"
#include "translation.h"

// The fields of the tolerance tab and how they are read: the circuit, the values with their unit
// lists, the tolerances in percent, the distribution and the optional window for UOUT.

// The texts of the tab's fields, as typed.
struct ToleranceTexts {
    std::string uin;  // UIN or VREF, volts
    std::string uinTolerance;
    std::string r1;  // in the unit of its list
    std::string r1Tolerance;
    std::string r2;  // in the unit of its list
    std::string r2Tolerance;
    std::string iout;  // IOUT, IFB or IADJ, in the unit of its list
    std::string ioutTolerance;
    std::string windowLow;  // volts; with windowHigh empty as well, there is no window
    std::string windowHigh;
    std::string load = "";  // RL of the divider into a load resistor, in the unit of its list
    std::string loadTolerance = "0";

    friend bool operator==(const ToleranceTexts&, const ToleranceTexts&) = default;
};

// The tab's lists by item index; -1 (nothing selected) counts as the first item.
struct ToleranceChoices {
    int r1Unit = 1;        // ResistanceUnitNames: "R", "k", "M"
    int r2Unit = 1;        // likewise
    int ioutUnit = 1;      // CurrentUnitNames: "n", "u", "m", "A"
    int distribution = 0;  // DistributionNames
    int circuit = 0;       // CircuitNames
    int loadUnit = 1;      // ResistanceUnitNames
};

// What the tab starts with, and what ohmira-cli tolerance takes for what it is not given:
// 1 % resistors in kiloohms, no load (0 microamperes), no other tolerance, normal draws. Only
// the resistors' unit differs there: a resistance on the command line is in ohms unless a
// multiplier follows it.
inline const ToleranceTexts DefaultToleranceTexts{"", "0", "", "1", "", "1", "0", "0", "", ""};
inline constexpr ToleranceChoices DefaultToleranceChoices{1, 1, 1, 0};

enum class WindowState {
    None,    // both window fields empty
    Unread,  // a window field empty or not a number
    Given,
};

// The optional window for UOUT, volts, low <= high when given.
struct UoutWindow {
    WindowState state = WindowState::None;
    double low = 0;
    double high = 0;
};

struct ToleranceInputs {
    CircuitTolerances circuit;
    Distribution distribution = Distribution::Normal;
    UoutWindow window;
};

using ToleranceReading = Reading<ToleranceTexts, ToleranceInputs>;

// Reads the fields. Every text is repaired first (every "." and "," made `decimalSeparator`)
// and read from its repaired form; R1 and R2 may be resistor codes (ReadResistance), which carry
// their own unit. Then, in this order:
// - a field other than the window's that is empty or not a number, or whose value times its unit
//   does not fit a double, ends silently: the tab shows the Undefined texts;
// - in the order of the fields, R1 or R2 not above 0 ohms, a tolerance below 0 % or from 100 %
//   up, or a window whose low end lies above its high end, give their message.
// A window with one field empty or not a number is read as Unread; the rest is still shown.
ToleranceReading ReadToleranceInputs(const ToleranceTexts& typed, const ToleranceChoices& choices,
                                     char decimalSeparator);

// The usual tolerance of the resistors of each series, E6 .. E192, as the presets list offers it.
struct TolerancePreset {
    std::string_view item;     // the list's item
    std::string_view percent;  // the text that the tolerance fields receive
};
inline constexpr std::array<TolerancePreset, 6> ResistorTolerancePresets{{
    {"E6 20 %", "20"},
    {"E12 10 %", "10"},
    {"E24 5 %", "5"},
    {"E48 2 %", "2"},
    {"E96 1 %", "1"},
    {"E192 0.5 %", "0.5"},
}};

// The preset whose tolerance both resistor tolerance texts read as, if any.
std::optional<std::size_t> PresetOf(const ToleranceTexts& texts, char decimalSeparator);

// What the tab's fields and lists hold after taking over a design of the divider design tab:
// R1 and R2 in the largest unit in which they are at least 1 ("R" below 1 ohm), IOUT likewise
// in its units, UIN, and the series' preset as both resistors' tolerance, each value with
// twelve significant digits and `decimalSeparator`; the window for UOUT emptied, as it was set
// for another design; the other fields and lists are kept.
// Throws std::out_of_range for a series outside E6 .. E192.
void TakeOverDesign(const ShownDesign& design, char decimalSeparator, ToleranceTexts& texts,
                    ToleranceChoices& choices);

// What the tab's fields and lists hold after taking over a design of the yield tab: its
// circuit, every value and tolerance, the distribution and the window, each value in its unit
// as TakeOverDesign writes it.
void TakeOverCircuitDesign(const CircuitDesign& design, char decimalSeparator,
                           ToleranceTexts& texts, ToleranceChoices& choices);
