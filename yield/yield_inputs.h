#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "circuit.h"
#include "outcome.h"
#include "translation.h"
#include "yield_search.h"

// The fields of the yield tab and how they are read: the circuit and its inputs with their
// tolerances, the window, the resistors' tolerance class, the distribution, the series or own
// values, and the optional bounds of the current through R1.

// The texts of the tab's fields, as typed.
struct YieldTexts {
    std::string source;  // UIN or VREF, volts
    std::string sourceTolerance;
    std::string current;  // IOUT, IFB or IADJ, in the unit of its list
    std::string currentTolerance;
    std::string load;  // RL, in the unit of its list, or a resistor code
    std::string loadTolerance;
    std::string windowLow;  // volts
    std::string windowHigh;
    std::string i1Low;  // in the unit of its list; either may stay empty
    std::string i1High;

    friend bool operator==(const YieldTexts&, const YieldTexts&) = default;
};

// The tab's lists by item index; -1 (nothing selected) counts as the first item.
struct YieldChoices {
    int circuit = 0;        // CircuitNames
    int currentUnit = 1;    // CurrentUnitNames
    int loadUnit = 1;       // ResistanceUnitNames
    int resistorClass = 3;  // ResistorClasses
    int distribution = 0;   // DistributionNames
    int series = 2;         // E6 .. E192, when there are no own values
    int i1Unit = 2;         // CurrentUnitNames
};

// The resistors' tolerance classes, loosest first, as the list shows them and in percent.
inline constexpr std::array<std::string_view, 7> ResistorClasses{"10",  "5",    "2",  "1",
                                                                 "0.5", "0.25", "0.1"};

struct YieldFields {
    YieldTexts texts;
    YieldChoices choices;
    std::optional<std::vector<double>> ownValues;  // "Vlastní…": ohms, ascending and distinct
    std::size_t best = 100;
};

// What the tab starts with, and what ohmira-cli yield takes for what it is not given.
// I1 up to 10 mA: without a bound the pairs of least resistance win, drawing amperes.
inline const YieldTexts DefaultYieldTexts{"", "0", "0", "0", "", "0", "", "", "", "10"};

// Reads the fields. Every text is repaired first (every "." and "," made `decimalSeparator`)
// and read from its repaired form. Then, in the order of the fields, for the inputs the circuit
// uses: an empty field ends silently; a field that does not read, or whose value times its unit
// does not fit a double, gives its message; so does a tolerance below 0 % or from 100 % up (a
// current's up to 100 % included), RL not above 0, a window whose "od" is not below its "do",
// an I1 bound below 0 or bounds in the wrong order. Throws std::out_of_range for a series index
// outside E6 .. E192 without own values.
Reading<YieldTexts, YieldSearchInputs> ReadYieldInputs(const YieldFields& fields,
                                                       char decimalSeparator);

// The captions of the circuit's fields, "UIN:" or "VREF:", "IOUT:", "IFB:" or "IADJ:".
std::string SourceCaption(Circuit circuit);
std::string CurrentCaption(Circuit circuit);
