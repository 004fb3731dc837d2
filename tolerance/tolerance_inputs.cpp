#include "tolerance_inputs.h"

#include <cmath>
#include <string>

#include "divider_calc_update.h"
#include "fixed_format.h"
#include "number_entry.h"
#include "resistance_entry.h"
#include "translation.h"
#include "unit_names.h"

namespace {

constexpr double PercentPerFraction = 100;

ToleranceTexts Repaired(const ToleranceTexts& typed, char separator) {
    const auto repair = [separator](const std::string& text) {
        return NormalizeDecimalSeparator(text, separator);
    };
    return {repair(typed.uin),       repair(typed.uinTolerance),
            repair(typed.r1),        repair(typed.r1Tolerance),
            repair(typed.r2),        repair(typed.r2Tolerance),
            repair(typed.iout),      repair(typed.ioutTolerance),
            repair(typed.windowLow), repair(typed.windowHigh),
            repair(typed.load),      repair(typed.loadTolerance)};
}

// The values of the required fields as typed: volts, ohms, amperes, tolerances in percent; the
// fourth input is the current or RL, as the circuit uses.
struct TypedValues {
    double uin, uinPercent, r1, r1Percent, r2, r2Percent, fourth, fourthPercent;
};

std::optional<TypedValues> ReadRequired(const ToleranceTexts& texts,
                                        const ToleranceChoices& choices, char separator) {
    const auto number = [separator](const std::string& text) {
        return ParseNumber(text, separator);
    };
    const auto uin = number(texts.uin), uinPercent = number(texts.uinTolerance);
    const auto r1 =
        ReadResistance(texts.r1, separator, UnitMultiplier(ResistanceUnitBase, choices.r1Unit));
    const auto r2 =
        ReadResistance(texts.r2, separator, UnitMultiplier(ResistanceUnitBase, choices.r2Unit));
    const bool load = CircuitOf(choices.circuit) == Circuit::LoadResistor;
    const auto fourth =
        load ? ReadResistance(texts.load, separator,
                              UnitMultiplier(ResistanceUnitBase, choices.loadUnit))
             : ReadScaled(texts.iout, UnitMultiplier(CurrentUnitBase, choices.ioutUnit), separator);
    const auto r1Percent = number(texts.r1Tolerance), r2Percent = number(texts.r2Tolerance),
               fourthPercent = number(load ? texts.loadTolerance : texts.ioutTolerance);
    if (!uin || !uinPercent || !r1 || !r1Percent || !r2 || !r2Percent || !fourth || !fourthPercent)
        return std::nullopt;
    return TypedValues{*uin, *uinPercent, *r1,     *r1Percent,
                       *r2,  *r2Percent,  *fourth, *fourthPercent};
}

UoutWindow ReadWindow(const ToleranceTexts& texts, char separator) {
    // Without this test two empty fields would count as Unread instead of as no window.
    if (texts.windowLow.empty() && texts.windowHigh.empty()) return {};
    const auto low = ParseNumber(texts.windowLow, separator);
    const auto high = ParseNumber(texts.windowHigh, separator);
    if (!low || !high) return {WindowState::Unread, 0, 0};
    return {WindowState::Given, *low, *high};
}

std::string ResistanceMessage(std::string_view resistor) {
    return Translated(QT_TRANSLATE_NOOP("Ohmira", "Odpor %1 musí být větší než 0."), {resistor});
}

// The first message in the order of the fields, if any.
std::optional<std::string> Refusal(Circuit circuit, const TypedValues& values,
                                   const UoutWindow& window) {
    const auto kind = static_cast<std::size_t>(circuit);
    if (!ToleranceAllowed(Quantity::Source, values.uinPercent))
        return ToleranceRefusal(Quantity::Source, SourceNames[kind]);
    if (!(values.r1 > 0)) return ResistanceMessage("R1");
    if (!ToleranceAllowed(Quantity::R1, values.r1Percent))
        return ToleranceRefusal(Quantity::R1, "R1");
    if (!(values.r2 > 0)) return ResistanceMessage("R2");
    if (!ToleranceAllowed(Quantity::R2, values.r2Percent))
        return ToleranceRefusal(Quantity::R2, "R2");
    if (circuit == Circuit::LoadResistor) {
        if (!(values.fourth > 0)) return ResistanceMessage("RL");
        if (!ToleranceAllowed(Quantity::Load, values.fourthPercent))
            return ToleranceRefusal(Quantity::Load, "RL");
    } else if (!ToleranceAllowed(Quantity::Current, values.fourthPercent)) {
        return ToleranceRefusal(Quantity::Current, CurrentNames[kind]);
    }
    if (window.state == WindowState::Given && window.low > window.high)
        return Translated(QT_TRANSLATE_NOOP(
            "Ohmira", "Okno UOUT: hodnota „od“ nesmí být větší než hodnota „do“."));
    return std::nullopt;
}

Toleranced Input(double value, double percent) { return {value, percent / PercentPerFraction}; }

// The list item in which `value` reads as at least 1 in the largest unit, the first item below
// them all; zero keeps `present`.
int UnitFor(double value, double base, std::size_t units, int present) {
    if (value == 0) return present;
    // From the largest unit down: 4700 ohms is below 1 M but at least 1 k, so item 1. Item 0 needs
    // no test, being the answer for whatever is left, such as 0.5 ohms.
    for (int unit = static_cast<int>(units) - 1; unit > 0; --unit) {
        if (std::fabs(value) >= UnitMultiplier(base, unit)) return unit;
    }
    return 0;
}

std::string FieldText(double value, char separator) {
    return NormalizeDecimalSeparator(FormatSignificant(value, 12), separator);
}

}  // namespace

ToleranceReading ReadToleranceInputs(const ToleranceTexts& typed, const ToleranceChoices& choices,
                                     char decimalSeparator) {
    ToleranceReading reading{Repaired(typed, decimalSeparator), SilentEnd{}};
    const ToleranceTexts& texts = *reading.repaired;
    const auto values = ReadRequired(texts, choices, decimalSeparator);
    if (!values) return reading;
    const UoutWindow window = ReadWindow(texts, decimalSeparator);
    const Circuit circuit = CircuitOf(choices.circuit);
    if (auto refusal = Refusal(circuit, *values, window)) {
        reading.outcome = Message{std::move(*refusal)};
        return reading;
    }
    ToleranceInputs inputs{{circuit, {}}, DistributionOf(choices.distribution), window};
    inputs.circuit[Quantity::Source] = Input(values->uin, values->uinPercent);
    inputs.circuit[Quantity::R1] = Input(values->r1, values->r1Percent);
    inputs.circuit[Quantity::R2] = Input(values->r2, values->r2Percent);
    inputs.circuit[circuit == Circuit::LoadResistor ? Quantity::Load : Quantity::Current] =
        Input(values->fourth, values->fourthPercent);
    reading.outcome = std::move(inputs);
    return reading;
}

// Compares numbers, not texts, so "5" and "5.0" both match E24.
std::optional<std::size_t> PresetOf(const ToleranceTexts& texts, char decimalSeparator) {
    const auto r1 = ParseNumber(texts.r1Tolerance, decimalSeparator);
    const auto r2 = ParseNumber(texts.r2Tolerance, decimalSeparator);
    for (std::size_t preset = 0; preset < ResistorTolerancePresets.size(); ++preset) {
        // The table is written with a full stop, whatever `decimalSeparator` is.
        const auto percent = ParseNumber(ResistorTolerancePresets[preset].percent, '.');
        // An unreadable tolerance is an empty optional, which differs from a preset's number and
        // so matches none.
        if (r1 == percent && r2 == percent) return preset;
    }
    return std::nullopt;
}

namespace {

// A value in the largest unit of its list in which it is at least 1, and that unit.
void WriteInUnit(double value, double base, std::size_t units, char separator, std::string& text,
                 int& unit) {
    unit = UnitFor(value, base, units, unit);
    text = FieldText(value / UnitMultiplier(base, unit), separator);
}

void WriteResistance(double ohms, char separator, std::string& text, int& unit) {
    WriteInUnit(ohms, ResistanceUnitBase, ResistanceUnitNames.size(), separator, text, unit);
}

void WriteCurrent(double amperes, char separator, std::string& text, int& unit) {
    WriteInUnit(amperes, CurrentUnitBase, CurrentUnitNames.size(), separator, text, unit);
}

std::string PercentText(double fraction, char separator) {
    return FieldText(fraction * PercentPerFraction, separator);
}

}  // namespace

void TakeOverDesign(const ShownDesign& design, char decimalSeparator, ToleranceTexts& texts,
                    ToleranceChoices& choices) {
    const TolerancePreset& preset =
        ResistorTolerancePresets.at(static_cast<std::size_t>(design.series));
    choices.circuit = static_cast<int>(Circuit::Divider);
    WriteResistance(design.r1, decimalSeparator, texts.r1, choices.r1Unit);
    WriteResistance(design.r2, decimalSeparator, texts.r2, choices.r2Unit);
    WriteCurrent(design.iout, decimalSeparator, texts.iout, choices.ioutUnit);
    texts.uin = FieldText(design.uin, decimalSeparator);
    texts.r1Tolerance = NormalizeDecimalSeparator(preset.percent, decimalSeparator);
    texts.r2Tolerance = texts.r1Tolerance;
    // A window set for an earlier design would judge this one by that design's output.
    texts.windowLow.clear();
    texts.windowHigh.clear();
}

void TakeOverCircuitDesign(const CircuitDesign& design, char decimalSeparator,
                           ToleranceTexts& texts, ToleranceChoices& choices) {
    const CircuitTolerances& circuit = design.circuit;
    const char separator = decimalSeparator;
    choices.circuit = static_cast<int>(circuit.circuit);
    choices.distribution = design.distribution;
    texts.uin = FieldText(circuit[Quantity::Source].nominal, separator);
    texts.uinTolerance = PercentText(circuit[Quantity::Source].tolerance, separator);
    WriteResistance(circuit[Quantity::R1].nominal, separator, texts.r1, choices.r1Unit);
    texts.r1Tolerance = PercentText(circuit[Quantity::R1].tolerance, separator);
    WriteResistance(circuit[Quantity::R2].nominal, separator, texts.r2, choices.r2Unit);
    texts.r2Tolerance = PercentText(circuit[Quantity::R2].tolerance, separator);
    if (circuit.circuit == Circuit::LoadResistor) {
        WriteResistance(circuit[Quantity::Load].nominal, separator, texts.load, choices.loadUnit);
        texts.loadTolerance = PercentText(circuit[Quantity::Load].tolerance, separator);
    } else {
        WriteCurrent(circuit[Quantity::Current].nominal, separator, texts.iout, choices.ioutUnit);
        texts.ioutTolerance = PercentText(circuit[Quantity::Current].tolerance, separator);
    }
    texts.windowLow = FieldText(design.low, separator);
    texts.windowHigh = FieldText(design.high, separator);
}
