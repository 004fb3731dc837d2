#include "divider_tab.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "divider_grid.h"
#include "fixed_format.h"
#include "floating_point.h"
#include "notation.h"
#include "number_entry.h"
#include "resistance_entry.h"
#include "series.h"
#include "translation.h"
#include "unit_names.h"

namespace {

constexpr double AmperesPerMicroampere = 0.000001;

bool GivesResistor(DividerMode mode) {
    return mode == DividerMode::R1Given || mode == DividerMode::R2Given;
}

// Works on copies of all five texts; the result is both what gets converted and what the caller is
// told to display.
DividerFieldTexts Repaired(const DividerFieldTexts& typed, char separator) {
    DividerFieldTexts repaired{NormalizeDecimalSeparator(typed.uin, separator),
                               NormalizeDecimalSeparator(typed.uout, separator),
                               NormalizeDecimalSeparator(typed.parameter, separator),
                               NormalizeDecimalSeparator(typed.iout, separator),
                               NormalizeDecimalSeparator(typed.maxCurrent, separator)};
    if (repaired.iout.empty()) repaired.iout = "0";  // no load
    return repaired;
}

// Converts the repaired texts; throws NotANumber for the first that is not a number and
// ArithmeticError when a product overflows.
DividerRequest Convert(const DividerFieldTexts& texts, const DividerChoices& choices,
                       SeriesTable series, char separator) {
    DividerRequest request;
    request.series = series;
    request.seriesLimit = DividerAcceptLimit.at(static_cast<std::size_t>(choices.series));
    request.mode = choices.mode;
    request.decade = choices.decade;
    request.uin = ConvertNumber(texts.uin, separator);
    request.uout = ConvertNumber(texts.uout, separator);
    request.iout = CheckedArithmetic(
        [&] { return ConvertNumber(texts.iout, separator) * AmperesPerMicroampere; });
    if (GivesResistor(choices.mode)) {
        const auto given =
            ParseResistance(texts.parameter, separator,
                            ResistanceMultipliers.at(static_cast<std::size_t>(choices.multiplier)));
        if (!given) throw NotANumber();
        request.givenResistance = CheckedArithmetic([&] { return given->number * given->unit; });
    }
    if (!texts.maxCurrent.empty()) {
        const double unit = UnitMultiplier(CurrentUnitBase, choices.maxCurrentUnit);
        request.maxI1 = ConvertNumber(texts.maxCurrent, separator) * unit;
    }
    return request;
}

// The inputs, or the message why the current limit can be no limit at all.
Outcome<DividerRequest> WithUsableCurrentLimit(DividerRequest&& request) {
    // Written as a negated comparison so that NaN would be refused together with zero and negative
    // limits.
    if (request.maxI1 && !(*request.maxI1 > 0))
        return Message{std::string(DividerCurrentLimitMessage)};
    return std::move(request);
}

std::string WithoutLeadingBlank(std::string text) {
    if (text.starts_with(' ')) text.erase(0, 1);
    return text;
}

// Zero counts as NotPositive. Only R1Given can end there: UIN 5, UOUT 10, no load and R1 = 1000
// give R2 = -2000. ExactR1 already turns such values into nothing, so R2Given yields Positive or
// NotFound.
ExactFinding FindingOf(const std::optional<double>& exact) {
    if (!exact) return ExactFinding::NotFound;
    return *exact > 0 ? ExactFinding::Positive : ExactFinding::NotPositive;
}

// Records the exact value of the free resistor; a search without one keeps the last value, but
// never offers it again. Returns the text of LblDPresna.
std::string RecordExactResistance(const DividerRequest& request, int series,
                                  DividerTabState& state) {
    const std::optional<double> exact = ExactResistanceOf(request);
    if (exact) state.ExactResistance = *exact;
    state.exactFinding = FindingOf(exact);
    state.exactSeries = series;
    return ExactLabelText(request.mode, state.exactFinding, state.ExactResistance);
}

std::vector<ShownDesign> ShownDesigns(const DividerRequest& request, int series,
                                      const DividerList& results) {
    std::vector<ShownDesign> shown;
    // Uses the same bound as DividerGridText, so element k describes grid row k + 1; the grid's
    // actions rely on this.
    for (std::size_t i = 0; i < std::min(results.Count(), DividerRowsShown); ++i) {
        const DividerResult& design = results[i];
        shown.push_back({request.uin, request.iout, design.R1, design.R2, series});
    }
    return shown;
}

Outcome<DividerDesignShown> Design(const DividerRequest& request, int series,
                                   DividerTabState& state, DividerDesignSteps& steps) {
    if (GivesResistor(request.mode))
        steps.ExactValueFound(RecordExactResistance(request, series, state));
    try {
        DesignDivider(request, state.DividerResults, steps);
        DividerDesignShown shown{
            DividerGridText(state.DividerResults, request.uin, request.uout, request.iout), ""};
        state.shownDesigns = ShownDesigns(request, series, state.DividerResults);
        if (state.DividerResults.Count() == 0) shown.status = NoDesignText(request, series);
        return shown;
    } catch (const ArithmeticError& fault) {
        return Message{DividerFaultMessage(fault)};
    }
}

}  // namespace

DividerMode DividerModeOf(int itemIndex) {
    if (itemIndex < 0 || itemIndex > static_cast<int>(DividerMode::R2Decade)) {
        throw std::out_of_range("mode index outside 0..4");
    }
    // The cast relies on the enumerators standing in the order of the list's items; a new mode
    // also needs the bound above changed.
    return static_cast<DividerMode>(itemIndex);
}

DividerReading ReadDividerInputs(const DividerFieldTexts& typed, const DividerChoices& choices,
                                 char decimalSeparator) {
    // Comes before every other check, so `repaired` stays empty and the window's fields are left
    // untouched.
    if (typed.uin.empty() || typed.uout.empty()) return {std::nullopt, SilentEnd{}};
    const auto series = SeriesByIndex(choices.series);
    if (!series) throw std::out_of_range("series list index outside E6 .. E192");
    // The repaired texts are stored before the conversion, so they reach the caller even when the
    // outcome becomes a message.
    DividerReading reading{Repaired(typed, decimalSeparator), SilentEnd{}};
    try {
        reading.outcome =
            WithUsableCurrentLimit(Convert(*reading.repaired, choices, *series, decimalSeparator));
    } catch (const NotANumber&) {
        reading.outcome = Message{std::string(DividerNotANumberMessage)};
    } catch (const ArithmeticError& fault) {
        reading.outcome = Message{DividerFaultMessage(fault)};
    }
    return reading;
}

Outcome<DividerDesignShown> RunDividerDesign(const DividerFieldTexts& typed,
                                             const DividerChoices& choices, char decimalSeparator,
                                             DividerTabState& state, DividerDesignSteps& steps) {
    DividerReading reading = ReadDividerInputs(typed, choices, decimalSeparator);
    if (reading.repaired) steps.TextsRepaired(*reading.repaired);
    return Then(std::move(reading.outcome), [&](const DividerRequest& request) {
        return Design(request, choices.series, state, steps);
    });
}

std::string NoDesignText(const DividerRequest& request, int series) {
    switch (WhyNoDesign(request)) {
        case NoDesignReason::UoutNotBelowUin:
            return Translated(
                QT_TRANSLATE_NOOP("Ohmira", "Žádný návrh: UOUT musí být menší než UIN."));
        case NoDesignReason::CurrentLimitNotAboveIout:
            return Translated(QT_TRANSLATE_NOOP(
                "Ohmira", "Žádný návrh: I1 = IOUT + I2, limit I1 musí být větší než IOUT."));
        case NoDesignReason::NoPairAccepted:
            break;
    }
    const std::string name(SeriesNames.at(static_cast<std::size_t>(series)));
    const std::string percent =
        FormatSignificant(100 * ModeAcceptLimit(request.mode, request.seriesLimit), 3);
    if (!request.maxI1)
        return Translated(
            QT_TRANSLATE_NOOP("Ohmira", "Žádná dvojice řady %1 nemá chybu UOUT pod %2 %."),
            {name, percent});
    return Translated(
        QT_TRANSLATE_NOOP("Ohmira",
                          "Žádná dvojice řady %1 nemá chybu UOUT pod %2 % při I1 do %3 A."),
        {name, percent, WithoutLeadingBlank(FormatCurrent(*request.maxI1))});
}

std::string DividerFaultMessage(const ArithmeticError& fault) {
    return Translated(QT_TRANSLATE_NOOP("Ohmira", "Pro zadané hodnoty nelze dělič spočítat. %1."),
                      {Translated(fault.what())});
}

std::string ExactLabelText(DividerMode mode, ExactFinding finding, double exactResistance) {
    // The label names the free resistor, the opposite of the given one.
    const std::string name = mode == DividerMode::R2Given ? "R1" : "R2";
    switch (finding) {
        case ExactFinding::Positive:
            return name + " = " + FormatResistance(exactResistance) + " Ohm";
        case ExactFinding::NotPositive:
            return Translated(QT_TRANSLATE_NOOP("Ohmira", "%1 není kladný"), {name});
        case ExactFinding::NotFound:
            break;
    }
    return Translated(QT_TRANSLATE_NOOP("Ohmira", "%1 nenalezen"), {name});
}

ComposeValues ComposeValuesFor(double ohms) {
    // Exactly 1000 ohms stays in ohms as "1000.00000", while 4700 becomes item 1 with "4.70000"
    // and 1000000 becomes item 2 with "1.00000".
    if (ohms >= 1000000) return {2, FormatFixed(ohms * 0.000001, 5, 3)};
    if (ohms > 1000) return {1, FormatFixed(ohms * 0.001, 5, 3)};
    return {0, FormatFixed(ohms, 5, 3)};
}

std::variant<ComposeValues, Message> ComposeExactResistance(const DividerTabState& state) {
    switch (state.exactFinding) {
        case ExactFinding::Positive: {
            ComposeValues values = ComposeValuesFor(state.ExactResistance);
            values.series = state.exactSeries;
            return values;
        }
        case ExactFinding::NotPositive:
            return Message{QT_TRANSLATE_NOOP(
                "Ohmira", "Přesná hodnota odporu není kladná, z kombinace ji sestavit nelze.")};
        case ExactFinding::NotFound:
            break;
    }
    return Message{QT_TRANSLATE_NOOP(
        "Ohmira", "Přesná hodnota odporu nebyla nalezena, není co sestavit z kombinace.")};
}

// The values are positional, in the field order of DividerEntryControls, so reordering that struct
// would silently swap the flags of the same type.
DividerEntryControls EntryControlsFor(DividerMode mode) {
    switch (mode) {
        case DividerMode::NothingGiven:
            // The parameter field and the multiplier list stay visible but disabled, and the label
            // keeps its text.
            return {false, std::nullopt, true, false, true, false, false};
        case DividerMode::R1Given:
            return {true, "R1:", true, true, true, true, false};
        case DividerMode::R2Given:
            return {true, "R2:", true, true, true, true, false};
        case DividerMode::R1Decade:
            // The decade list takes the place of the parameter field and its multiplier. The
            // hidden field keeps its enabled state, which the modes that show it set again.
            return {true, "R1:", false, std::nullopt, false, false, true};
        case DividerMode::R2Decade:
            break;
    }
    return {true, "R2:", false, std::nullopt, false, false, true};
}
