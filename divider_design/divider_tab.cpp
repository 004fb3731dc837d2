#include "divider_tab.h"

#include <stdexcept>

#include "divider_grid.h"
#include "fixed_format.h"
#include "floating_point.h"
#include "notation.h"
#include "number_entry.h"
#include "series.h"

namespace {

constexpr double AmperesPerMicroampere = 0.000001;

bool GivesResistor(DividerMode mode) {
    return mode == DividerMode::R1Given || mode == DividerMode::R2Given;
}

DividerFieldTexts Repaired(const DividerFieldTexts& typed, char separator) {
    DividerFieldTexts repaired{NormalizeDecimalSeparator(typed.uin, separator),
                               NormalizeDecimalSeparator(typed.uout, separator),
                               NormalizeDecimalSeparator(typed.parameter, separator),
                               NormalizeDecimalSeparator(typed.iout, separator)};
    if (repaired.iout.empty()) repaired.iout = "0";  // no load
    return repaired;
}

// Converts the repaired texts; throws NotANumber for the first that is not a number and
// ArithmeticError when a product overflows.
DividerRequest Convert(const DividerFieldTexts& texts, const DividerChoices& choices,
                       char separator) {
    DividerRequest request;
    request.series = CurrentSeries;
    request.seriesLimit = DividerAcceptLimit.at(static_cast<std::size_t>(choices.series));
    request.mode = choices.mode;
    request.decade = choices.decade;
    request.uin = ConvertNumber(texts.uin, separator);
    request.uout = ConvertNumber(texts.uout, separator);
    request.iout = CheckedArithmetic(
        [&] { return ConvertNumber(texts.iout, separator) * AmperesPerMicroampere; });
    if (GivesResistor(choices.mode)) {
        const double unit = ResistanceMultipliers.at(static_cast<std::size_t>(choices.multiplier));
        request.givenResistance =
            CheckedArithmetic([&] { return ConvertNumber(texts.parameter, separator) * unit; });
    }
    return request;
}

std::string FaultMessage(const ArithmeticError& fault) {
    return std::string("Pro zadané hodnoty nelze dělič spočítat. ") + fault.what() + ".";
}

ExactFinding FindingOf(const std::optional<double>& exact) {
    if (!exact) return ExactFinding::NotFound;
    return *exact > 0 ? ExactFinding::Positive : ExactFinding::NotPositive;
}

}  // namespace

DividerMode DividerModeOf(int itemIndex) {
    if (itemIndex < 0 || itemIndex > static_cast<int>(DividerMode::R2Decade)) {
        throw std::out_of_range("mode index outside 0..4");
    }
    return static_cast<DividerMode>(itemIndex);
}

DividerReading ReadDividerInputs(const DividerFieldTexts& typed, const DividerChoices& choices,
                                 char decimalSeparator) {
    if (typed.uin.empty() || typed.uout.empty()) return {std::nullopt, DividerSilentEnd{}};
    SelectSeries(choices.series);
    DividerReading reading{Repaired(typed, decimalSeparator), DividerSilentEnd{}};
    try {
        reading.outcome = Convert(*reading.repaired, choices, decimalSeparator);
    } catch (const NotANumber&) {
        reading.outcome = DividerInputError{std::string(DividerNotANumberMessage)};
    } catch (const ArithmeticError& fault) {
        reading.outcome = DividerInputError{FaultMessage(fault)};
    }
    return reading;
}

DividerDesignOutcome RunDividerDesign(const DividerFieldTexts& typed, const DividerChoices& choices,
                                      char decimalSeparator, DividerTabState& state,
                                      const DividerDesignProgress& progress) {
    const DividerReading reading = ReadDividerInputs(typed, choices, decimalSeparator);
    DividerDesignOutcome outcome{reading.repaired, std::nullopt, std::nullopt, std::nullopt};
    if (const auto* error = std::get_if<DividerInputError>(&reading.outcome)) {
        outcome.message = error->message;
        return outcome;
    }
    const auto* request = std::get_if<DividerRequest>(&reading.outcome);
    if (request == nullptr) return outcome;

    if (progress.searching) progress.searching();
    std::optional<double> exact;
    try {
        exact = DesignDivider(*request, state.DividerResults, progress.search);
        outcome.grid =
            DividerGridText(state.DividerResults, request->uin, request->uout, request->iout);
    } catch (const ArithmeticError& fault) {
        outcome.message = FaultMessage(fault);
        return outcome;
    }
    if (GivesResistor(request->mode)) {
        // A search without an exact value keeps the last one, but never offers it again.
        if (exact) state.ExactResistance = *exact;
        state.exactFinding = FindingOf(exact);
        outcome.exactLabel =
            ExactLabelText(request->mode, state.exactFinding, state.ExactResistance);
    }
    return outcome;
}

std::string ExactLabelText(DividerMode mode, ExactFinding finding, double exactResistance) {
    const std::string name = mode == DividerMode::R2Given ? "R1" : "R2";
    switch (finding) {
        case ExactFinding::Positive:
            return name + " = " + FormatResistance(exactResistance) + " Ohm";
        case ExactFinding::NotPositive:
            return name + " není kladný";
        case ExactFinding::NoneYet:
        case ExactFinding::NotFound:
            break;
    }
    return name + " nenalezen";
}

ComposeValues ComposeValuesFor(double ohms) {
    ComposeValues values{ohms, 0, {}};
    if (ohms >= 1000000) {
        values = {ohms * 0.000001, 2, {}};
    } else if (ohms > 1000) {
        values = {ohms * 0.001, 1, {}};
    }
    values.text = FormatFixed(values.value, 5, 3);
    return values;
}

std::variant<ComposeValues, DividerInputError> ComposeExactResistance(
    const DividerTabState& state) {
    switch (state.exactFinding) {
        case ExactFinding::Positive:
            return ComposeValuesFor(state.ExactResistance);
        case ExactFinding::NotPositive:
            return DividerInputError{
                "Přesná hodnota odporu není kladná, z kombinace ji sestavit nelze."};
        case ExactFinding::NoneYet:
        case ExactFinding::NotFound:
            break;
    }
    return DividerInputError{
        "Přesná hodnota odporu nebyla nalezena, není co sestavit z kombinace."};
}

DividerEntryControls EntryControlsFor(DividerMode mode) {
    switch (mode) {
        case DividerMode::NothingGiven:
            return {false, std::nullopt, true, false, true, false, false};
        case DividerMode::R1Given:
            return {true, "R1:", true, true, true, true, false};
        case DividerMode::R2Given:
            return {true, "R2:", true, true, true, true, false};
        case DividerMode::R1Decade:
            return {true, "R1:", false, std::nullopt, false, false, true};
        case DividerMode::R2Decade:
            break;
    }
    return {true, "R2:", false, std::nullopt, false, false, true};
}
