// The combination tab from its typed fields to the texts of its two grids: reading and checking
// the fields under either separator, and the whole search where it is quick enough to fuzz.

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>

#include "combination_inputs.h"
#include "combination_run.h"
#include "fuzz_check.h"
#include "number_entry.h"
#include "shown_text.h"

namespace {

// Longer texts reach no new code here; the number grammar has its own target.
constexpr std::size_t MaxFieldLength = 48;

constexpr const char* Messages[] = {"Zadaný řetězec není číslo", "Zadaná hodnota je mimo rozsah",
                                    "Zadaná pevná hodnota je mimo rozsah"};

bool IsMessage(const std::string& text) {
    for (const char* message : Messages) {
        if (text == message) return true;
    }
    return false;
}

bool InRange(double ohms) { return std::isfinite(ohms) && ohms >= 0.01 && ohms <= 1e8; }

void CheckReading(const CombinationFields& fields, char separator,
                  const CombinationReading& reading) {
    const bool silent = fields.value.empty() || (fields.knownResistor && fields.fixedValue.empty());
    Require(std::holds_alternative<SilentEnd>(reading.outcome) == silent,
            "an empty required field, and only that, ends silently", fields.value);
    Require(reading.repaired.has_value() == !silent,
            "the fields are repaired unless a field is empty", fields.value);
    if (silent) return;
    Require(reading.repaired->value == NormalizeDecimalSeparator(fields.value, separator),
            "the value field shows its repaired text", fields.value);
    Require(reading.repaired->fixedValue.has_value() == fields.knownResistor,
            "the known value is repaired only in known-resistor mode", fields.fixedValue);
    if (const auto* message = std::get_if<Message>(&reading.outcome)) {
        Require(IsMessage(message->text), "a failed check gives one of the tab's messages",
                message->text);
        return;
    }
    const auto& inputs = std::get<CombinationInputs>(reading.outcome);
    Require(InRange(inputs.wanted), "the wanted value lies in 0.01 .. 1e8 ohms", fields.value);
    Require(inputs.fixed.has_value() == fields.knownResistor &&
                (!inputs.fixed || InRange(*inputs.fixed)),
            "the known value exists in known-resistor mode only and lies in range",
            fields.fixedValue);
    Require(std::isfinite(inputs.limit) && inputs.limit > 0, "the limit is a positive fraction");
}

// The enumeration visits about (9 n)^2 / 2 pairs; the larger series take too long per input
// to explore anything under the sanitizers, and their reading is fuzzed all the same.
bool QuickToSearch(int series) { return series <= 2; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const char separator = SeparatorFrom(input.ConsumeIntegral<std::uint8_t>());
    CombinationFields fields;
    fields.series = input.ConsumeIntegralInRange(0, 5);
    fields.valueMultiplier = input.ConsumeIntegralInRange(0, 2);
    fields.fixedMultiplier = input.ConsumeIntegralInRange(0, 2);
    fields.knownResistor = input.ConsumeBool();
    fields.value = input.ConsumeRandomLengthString(MaxFieldLength);
    fields.fixedValue = input.ConsumeRandomLengthString(MaxFieldLength);

    CheckReading(fields, separator, ReadCombinationInputs(fields, separator));
    if (!QuickToSearch(fields.series)) return 0;

    static CombinationLists lists;  // allocated once, as the window does
    CombinationSteps silent;
    const auto outcome = RunCombinationSearch(fields, separator, lists, silent);
    if (const auto* grids = ResultOf(outcome)) {
        RequireShownGrid(grids->series, 5, 10);
        RequireShownGrid(grids->parallel, 5, 10);
    }
    return 0;
}
