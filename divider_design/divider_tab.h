#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "divider_design.h"
#include "floating_point.h"
#include "outcome.h"
#include "progress.h"
#include "text_grid.h"
#include "translation.h"

// The divider design tab without its widgets: what its controls hold, what it keeps between
// searches, one complete design from the typed texts to the texts the window shows, and the
// hand-over of the exact resistor value to the combination tab. The window, the command line
// and the benchmark all run designs through RunDividerDesign.

// The texts of EDelicUIN, EDelicUOUT, EDelicParametr, EDelicIOUT and EDelicProud, as typed.
struct DividerFieldTexts {
    std::string uin;         // volts
    std::string uout;        // volts
    std::string parameter;   // the given resistor, in the unit of the multiplier list
    std::string iout;        // microamperes
    std::string maxCurrent;  // "I1 do:", in the unit of its list; empty: no limit

    friend bool operator==(const DividerFieldTexts&, const DividerFieldTexts&) = default;
};

// The lists of the tab by item index, and the mode.
struct DividerChoices {
    int series = 1;  // "E6" .. "E192"
    DividerMode mode = DividerMode::NothingGiven;
    int multiplier = 1;      // "R", "k", "M": the unit of the given resistor
    int decade = 4;          // "0R1 - 1R" .. "1M - 10M" and the empty ninth item (10 MΩ up)
    int maxCurrentUnit = 2;  // "n", "u", "m", "A": the unit of the current limit
};

// The mode of an item index of "Zadané:". Throws std::out_of_range outside 0..4.
DividerMode DividerModeOf(int itemIndex);

inline constexpr std::string_view DividerNotANumberMessage =
    QT_TRANSLATE_NOOP("Ohmira", "Zadané řetězece nejsou čísla");
inline constexpr std::string_view DividerCurrentLimitMessage =
    QT_TRANSLATE_NOOP("Ohmira", "Limit proudu I1 musí být větší než nula.");

// The message when a floating-point fault stops a computation of the divider: "Pro zadané
// hodnoty nelze dělič spočítat. " and the fault's text with a full stop.
std::string DividerFaultMessage(const ArithmeticError& fault);

using DividerReading = Reading<DividerFieldTexts, DividerRequest>;

// Reads the fields in this order: an empty UIN or UOUT ends silently; then all five texts are
// repaired with `decimalSeparator`, an empty IOUT becomes "0", and UIN, UOUT, IOUT (microamperes,
// read as amperes), in R1Given and R2Given only the given resistor (times its multiplier, or a
// resistor code in its own unit, ohms)
// and, unless it is empty, the current limit (times its unit, amperes) are converted; any text
// that is not a number, or an empty given resistor, gives DividerNotANumberMessage, and a current
// limit not above 0 DividerCurrentLimitMessage. Throws std::out_of_range for a list index outside
// its items.
DividerReading ReadDividerInputs(const DividerFieldTexts& typed, const DividerChoices& choices,
                                 char decimalSeparator);

// What the latest search in R1Given or R2Given found for the other resistor; NotFound before the
// first such search.
enum class ExactFinding { NotFound, Positive, NotPositive };

// A design that the grid shows, as another tab takes it over: volts, amperes and ohms, and the
// series list's item index.
struct ShownDesign {
    double uin;
    double iout;
    double r1;
    double r2;
    int series;
};

// What the tab keeps as long as the window lives: the result list, allocated once, the designs
// the grid shows, and the exact value of the missing resistor with the series it was designed
// in, kept across searches and mode changes.
struct DividerTabState {
    DividerList DividerResults{DividerCapacity};
    std::vector<ShownDesign> shownDesigns;  // grid row 1 first; empty while the grid shows none
    double ExactResistance = 0;             // ohms; the last value a given-resistor search found
    ExactFinding exactFinding = ExactFinding::NotFound;
    int exactSeries = 1;  // the series list's item index of that search
};

// What a design reports besides its progress (the stages of DesignDivider), in this order.
class DividerDesignSteps : public Progress {
  public:
    // The field texts from now on, before any message or search.
    virtual void TextsRepaired(const DividerFieldTexts& /*texts*/) {}
    // In R1Given and R2Given, before the search: the text of LblDPresna, which is shown with
    // BtnDSestav.
    virtual void ExactValueFound(std::string_view /*label*/) {}
};

// What a design shows: the grid texts (SGDelic: header row and the shown designs) and the status
// line under its result, which is empty unless no design was found (NoDesignText).
struct DividerDesignShown {
    TextGrid grid;
    std::string status;
};

// Why a request found no design, in words (WhyNoDesign), with the series of the list's item
// `series`, the mode's limit and the current limit where it is the pairs that fail.
std::string NoDesignText(const DividerRequest& request, int series);

// One complete design as "Hledej" runs it: reads the texts (ReadDividerInputs), records the
// exact value in `state` in the given-resistor modes, searches and sorts into
// state.DividerResults (DesignDivider) and gives the grid texts and the status line. A
// floating-point fault of the search ends it with a Czech message; the grid and the designs it
// shows stay as they were.
Outcome<DividerDesignShown> RunDividerDesign(const DividerFieldTexts& typed,
                                             const DividerChoices& choices, char decimalSeparator,
                                             DividerTabState& state, DividerDesignSteps& steps);

// The text of LblDPresna after a search in R1Given or R2Given: "R2 = %s Ohm" or "R1 = %s Ohm"
// with the exact value in engineering notation, or a short note that there is no such resistor.
std::string ExactLabelText(DividerMode mode, ExactFinding finding, double exactResistance);

// What "Sestav z kombinace" writes into the combination tab for a value in ohms: the item of the
// multiplier list (0 "R", 1 "k" above 1000, 2 "M" from 1000000) and the text "%3.5f" of the
// value in that unit with a full stop; and the series to build it from, that of the design,
// which the combination tab searches with no known resistor.
struct ComposeValues {
    int multiplier;
    std::string text;
    int series = 1;  // the series list's item index
};
ComposeValues ComposeValuesFor(double ohms);

// The values to compose from the tab's state, in the series of the search that found them, or
// the message why the latest given-resistor search left no resistor to compose (none found, or
// not positive).
std::variant<ComposeValues, Message> ComposeExactResistance(const DividerTabState& state);

// How "Zadané:" sets the entry controls for a mode. LblDPresna and BtnDSestav are hidden on
// every change; nothing is changed where a field holds no value.
struct DividerEntryControls {
    bool labelEnabled;  // Label11
    std::optional<std::string_view> labelText;
    bool parameterVisible;  // EDelicParametr
    std::optional<bool> parameterEnabled;
    bool multiplierVisible;  // CBDNasobitel
    bool multiplierEnabled;
    bool decadeVisible;  // CBDParametrDekada
};
DividerEntryControls EntryControlsFor(DividerMode mode);
