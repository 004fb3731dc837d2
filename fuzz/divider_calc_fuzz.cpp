// The four calculators of the divider calculator tab, from the typed texts and unit lists to the
// texts of the result labels, and their operations on any finite numbers.

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "divider_calc.h"
#include "divider_calc_update.h"
#include "floating_point.h"
#include "fuzz_check.h"
#include "number_entry.h"
#include "shown_text.h"

namespace {

// Longer texts reach no new code here; the number grammar has its own target.
constexpr std::size_t MaxFieldLength = 48;

// Compares an update with the texts it was made from. Voltage, R1 and R2 are the required fields;
// an empty current does not count as missing, because it is rewritten as "0".
void CheckRepair(const DividerCalcTexts& typed, char separator, const DividerCalcUpdate& update) {
    const bool required = !typed.voltage.empty() && !typed.r1.empty() && !typed.r2.empty();
    Require(update.repaired.has_value() == required,
            "the fields are rewritten unless a required one is empty");
    // Leaving here also guards the dereference below, since the check above has just established
    // that nothing was repaired.
    if (!required) {
        Require(update.labels == UndefinedDividerCalcLabels,
                "an empty required field shows the Undefined texts");
        return;
    }
    const DividerCalcTexts& repaired = *update.repaired;
    Require(repaired.voltage == NormalizeDecimalSeparator(typed.voltage, separator) &&
                repaired.r1 == NormalizeDecimalSeparator(typed.r1, separator) &&
                repaired.r2 == NormalizeDecimalSeparator(typed.r2, separator),
            "every field shows its repaired text", typed.voltage);
    Require(repaired.current ==
                (typed.current.empty() ? "0" : NormalizeDecimalSeparator(typed.current, separator)),
            "an empty current becomes 0", typed.current);
    // The repair must reach its end in one pass: an empty current that became "0", for instance,
    // has to stay "0" when the repaired texts are repaired again.
    Require(
        RepairDividerCalcTexts(repaired, separator) == repaired,
        "writing the repaired texts back changes nothing, so the update is not re-entered again");
}

// The complete set of Undefined texts passes for every operation, so the checks below see only
// labels of which at least one differs from it.
void CheckLabels(const DividerCalcGroup& group, const DividerCalcLabels& labels) {
    if (labels == UndefinedDividerCalcLabels) return;
    Require(labels.voltage.starts_with(" ") && labels.voltage.ends_with(" V"),
            "the voltage label is \" %4.3f V\"", labels.voltage);
    Require(labels.current.ends_with(" A"), "the current label ends in the unit", labels.current);
    // Only the two operations that work by the input current may show a voltage beside an
    // undefined current; for the others such a mixed pair of labels stops the run.
    const bool mayBeUndefined =
        group.operation == UinToUoutByIin || group.operation == UoutToUinByIin;
    Require(labels.current != " Undefined A" || mayBeUndefined,
            "only an input current of zero leaves the output current undefined", labels.current);
    Require(!ShowsNonFiniteNumber(labels.voltage) && !ShowsNonFiniteNumber(labels.current),
            "no label shows inf or nan", labels.voltage + "|" + labels.current);
}

// Builds the number from raw bytes, so that tiny, huge and negative values turn up as readily as
// ordinary ones. Input that ends before eight bytes gives 0, and so does a bit pattern that means
// infinity or not-a-number.
double ConsumeFiniteDouble(FuzzedDataProvider& input) {
    double value = 0;
    const auto bytes = input.ConsumeBytes<std::uint8_t>(sizeof value);
    if (bytes.size() == sizeof value) std::memcpy(&value, bytes.data(), sizeof value);
    return std::isfinite(value) ? value : 0;
}

// Any four finite numbers give finite results or a floating-point fault, never inf or nan.
void CheckOperation(const DividerCalcGroup& group, FuzzedDataProvider& input) {
    // Separate statements fix the order in which the bytes are used. As arguments of one call they
    // could be evaluated in any order, and a saved input would mean different numbers under
    // another compiler.
    const double voltage = ConsumeFiniteDouble(input);
    const double r1 = ConsumeFiniteDouble(input);
    const double r2 = ConsumeFiniteDouble(input);
    const double current = ConsumeFiniteDouble(input);
    try {
        const DividerCalcResult result = group.operation(voltage, r1, r2, current);
        // Require aborts instead of throwing, so the handler below cannot swallow a failed
        // property; it accepts only the arithmetic fault.
        Require(std::isfinite(result.Voltage) && std::isfinite(result.Current),
                "an operation never yields a non-finite result");
    } catch (const ArithmeticError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const char separator = SeparatorFrom(input.ConsumeIntegral<std::uint8_t>());
    const DividerCalcGroup& group =
        DividerCalcGroups[input.ConsumeIntegralInRange<std::size_t>(0, 3)];
    // One flag picks the path: the bare operation on arbitrary doubles, or the whole way from
    // typed texts to labels.
    if (input.ConsumeBool()) {
        CheckOperation(group, input);
        return 0;
    }
    DividerCalcUnits units;
    // Both bounds are inclusive, and starting at -1 puts a negative index among those tried.
    units.r1 = input.ConsumeIntegralInRange(-1, 2);
    units.r2 = input.ConsumeIntegralInRange(-1, 2);
    units.current = input.ConsumeIntegralInRange(-1, 3);
    DividerCalcTexts typed;
    // Once the input runs out the remaining strings come out empty, which also exercises the
    // branch for a missing required field.
    typed.voltage = input.ConsumeRandomLengthString(MaxFieldLength);
    typed.r1 = input.ConsumeRandomLengthString(MaxFieldLength);
    typed.r2 = input.ConsumeRandomLengthString(MaxFieldLength);
    typed.current = input.ConsumeRandomLengthString(MaxFieldLength);
    try {
        const DividerCalcUpdate update = UpdateDividerCalc(group, typed, units, separator);
        CheckRepair(typed, separator, update);
        CheckLabels(group, update.labels);
    } catch (const ArithmeticError&) {
        // The window reports the fault and both labels keep their texts.
    }
    return 0;
}
