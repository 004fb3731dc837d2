#include "combination_inputs.h"

#include <stdexcept>

#include "number_entry.h"
#include "resistance_entry.h"
#include "translation.h"

namespace {

// A number in the unit of its multiplier, or a resistor code in its own; a product beyond the
// double range does not give a resistance either.
std::optional<double> Ohms(const std::string& text, int multiplier, char decimalSeparator) {
    return ReadResistance(text, decimalSeparator, ResistanceMultipliers.at(multiplier));
}

}  // namespace

// Both limits are included, and NaN fails the comparisons.
bool InWantedRange(double ohms) { return ohms >= 0.01 && ohms <= 100000000; }

CombinationReading ReadCombinationInputs(const CombinationFields& fields, char decimalSeparator) {
    if (fields.value.empty() || (fields.knownResistor && fields.fixedValue.empty())) {
        return {std::nullopt, SilentEnd{}};
    }
    const auto series = SeriesByIndex(fields.series);
    if (!series) throw std::out_of_range("series list index outside E6 .. E192");
    // The index is used here only after SeriesByIndex has accepted it.
    const double acceptLimit = AcceptLimit[fields.series];
    const double limit = fields.knownResistor ? KnownResistorLimit(acceptLimit) : acceptLimit;

    RepairedTexts repaired{NormalizeDecimalSeparator(fields.value, decimalSeparator), std::nullopt};
    if (fields.knownResistor)
        repaired.fixedValue = NormalizeDecimalSeparator(fields.fixedValue, decimalSeparator);

    const auto wanted = Ohms(repaired.value, fields.valueMultiplier, decimalSeparator);
    std::optional<double> fixed;
    // Read only once the wanted value has been read; a failure of either gives the same message
    // below.
    if (wanted && fields.knownResistor)
        fixed = Ohms(*repaired.fixedValue, fields.fixedMultiplier, decimalSeparator);
    if (!wanted || (fields.knownResistor && !fixed)) {
        return {repaired, Message{std::string(NotANumberMessage)}};
    }
    if (!InWantedRange(*wanted)) return {repaired, Message{std::string(OutOfRangeMessage)}};
    if (fixed && !InWantedRange(*fixed))
        return {repaired,
                Message{QT_TRANSLATE_NOOP("Ohmira", "Zadaná pevná hodnota je mimo rozsah")}};
    return {repaired, CombinationInputs{*wanted, *series, limit, fixed}};
}
