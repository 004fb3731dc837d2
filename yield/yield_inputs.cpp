#include "yield_inputs.h"

#include <algorithm>
#include <stdexcept>

#include "number_entry.h"
#include "resistance_entry.h"
#include "unit_names.h"
#include "value_list.h"

namespace {

constexpr double PercentPerFraction = 100;

YieldTexts Repaired(const YieldTexts& typed, char separator) {
    const auto repair = [separator](const std::string& text) {
        return NormalizeDecimalSeparator(text, separator);
    };
    return {repair(typed.source),    repair(typed.sourceTolerance),
            repair(typed.current),   repair(typed.currentTolerance),
            repair(typed.load),      repair(typed.loadTolerance),
            repair(typed.windowLow), repair(typed.windowHigh),
            repair(typed.i1Low),     repair(typed.i1High)};
}

Message NotANumber(std::string_view field) {
    return {Translated(QT_TRANSLATE_NOOP("Ohmira", "%1 není číslo."), {field})};
}

// Reads the fields in their order; the first silent end or message ends the reading.
class FieldReader {
  public:
    explicit FieldReader(char separator) : separator_(separator) {}

    std::optional<Outcome<YieldSearchInputs>> end;

    // A number times `factor`; named `name` in messages.
    double Number(const std::string& text, std::string_view name, double factor = 1) {
        if (end) return 0;
        if (text.empty()) {
            end = SilentEnd{};
            return 0;
        }
        const auto value = ReadScaled(text, factor, separator_);
        if (!value) end = NotANumber(name);
        return value.value_or(0);
    }

    // An optional number: nothing when empty.
    std::optional<double> Optional(const std::string& text, std::string_view name, double factor) {
        if (end || text.empty()) return std::nullopt;
        return Number(text, name, factor);
    }

    double Resistance(const std::string& text, std::string_view name, double unit) {
        if (end) return 0;
        if (text.empty()) {
            end = SilentEnd{};
            return 0;
        }
        const auto value = ReadResistance(text, separator_, unit);
        if (!value) end = NotANumber(name);
        return value.value_or(0);
    }

    // The tolerance of `quantity` in percent, as a fraction.
    double Tolerance(const std::string& text, std::string_view input, Quantity quantity) {
        const double percent =
            Number(text, Translated(QT_TRANSLATE_NOOP("Ohmira", "Tolerance %1"), {input}));
        if (end) return 0;
        if (!ToleranceAllowed(quantity, percent)) end = Message{ToleranceRefusal(quantity, input)};
        return percent / PercentPerFraction;
    }

    void Refuse(std::string_view text) {
        if (!end) end = Message{Translated(text)};
    }

  private:
    char separator_;
};

std::vector<double> ListedValues(const YieldFields& fields) {
    if (fields.ownValues) return *fields.ownValues;
    const auto series = SeriesByIndex(fields.choices.series);
    if (!series) throw std::out_of_range("series list index outside E6 .. E192");
    return SeriesValues(*series);
}

double ClassOf(int index) {
    const auto item = static_cast<std::size_t>(std::clamp(index, 0, 6));
    return *ParseNumber(ResistorClasses[item], '.') / PercentPerFraction;
}

}  // namespace

std::string SourceCaption(Circuit circuit) {
    return std::string(SourceNames[static_cast<std::size_t>(circuit)]) + ":";
}

std::string CurrentCaption(Circuit circuit) {
    return std::string(CurrentNames[static_cast<std::size_t>(circuit)]) + ":";
}

Reading<YieldTexts, YieldSearchInputs> ReadYieldInputs(const YieldFields& fields,
                                                       char decimalSeparator) {
    Reading<YieldTexts, YieldSearchInputs> reading{Repaired(fields.texts, decimalSeparator),
                                                   SilentEnd{}};
    const YieldTexts& texts = *reading.repaired;
    const YieldChoices& choices = fields.choices;
    const Circuit circuit = CircuitOf(choices.circuit);
    const auto kind = static_cast<std::size_t>(circuit);
    const std::string_view sourceName = SourceNames[kind];
    const std::string_view currentName = CurrentNames[kind];

    YieldSearchInputs inputs;
    inputs.circuit.circuit = circuit;
    FieldReader read(decimalSeparator);
    Toleranced& source = inputs.circuit[Quantity::Source];
    source.nominal = read.Number(texts.source, sourceName);
    source.tolerance = read.Tolerance(texts.sourceTolerance, sourceName, Quantity::Source);
    if (Uses(circuit, Quantity::Current)) {
        Toleranced& current = inputs.circuit[Quantity::Current];
        current.nominal = read.Number(texts.current, currentName,
                                      UnitMultiplier(CurrentUnitBase, choices.currentUnit));
        current.tolerance = read.Tolerance(texts.currentTolerance, currentName, Quantity::Current);
    } else {
        Toleranced& load = inputs.circuit[Quantity::Load];
        load.nominal =
            read.Resistance(texts.load, "RL", UnitMultiplier(ResistanceUnitBase, choices.loadUnit));
        if (!read.end && !(load.nominal > 0))
            read.Refuse(QT_TRANSLATE_NOOP("Ohmira", "Odpor RL musí být větší než 0."));
        load.tolerance = read.Tolerance(texts.loadTolerance, "RL", Quantity::Load);
    }
    inputs.low = read.Number(texts.windowLow, Translated(QT_TRANSLATE_NOOP("Ohmira", "UOUT od")));
    inputs.high = read.Number(texts.windowHigh, Translated(QT_TRANSLATE_NOOP("Ohmira", "UOUT do")));
    if (!read.end && !(inputs.low < inputs.high))
        read.Refuse(QT_TRANSLATE_NOOP("Ohmira",
                                      "Okno UOUT: hodnota „od“ musí být menší než hodnota „do“."));
    const double i1Unit = UnitMultiplier(CurrentUnitBase, choices.i1Unit);
    inputs.i1Low =
        read.Optional(texts.i1Low, Translated(QT_TRANSLATE_NOOP("Ohmira", "I1 od")), i1Unit);
    inputs.i1High =
        read.Optional(texts.i1High, Translated(QT_TRANSLATE_NOOP("Ohmira", "I1 do")), i1Unit);
    if ((inputs.i1Low && *inputs.i1Low < 0) || (inputs.i1High && *inputs.i1High < 0))
        read.Refuse(QT_TRANSLATE_NOOP("Ohmira", "Meze proudu I1 nesmějí být záporné."));
    if (inputs.i1Low && inputs.i1High && *inputs.i1Low > *inputs.i1High)
        read.Refuse(QT_TRANSLATE_NOOP("Ohmira",
                                      "Proud I1: hodnota „od“ nesmí být větší než hodnota „do“."));
    if (read.end) {
        reading.outcome = std::move(*read.end);
        return reading;
    }
    inputs.circuit[Quantity::R1].tolerance = ClassOf(choices.resistorClass);
    inputs.circuit[Quantity::R2].tolerance = inputs.circuit[Quantity::R1].tolerance;
    inputs.distribution = DistributionOf(choices.distribution);
    inputs.values = ListedValues(fields);
    inputs.best = fields.best;
    reading.outcome = std::move(inputs);
    return reading;
}
