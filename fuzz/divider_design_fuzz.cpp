// The divider design tab from its typed fields to the texts it shows: reading the fields under
// either separator in every mode, and the whole design where it is quick enough to fuzz.

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>

#include "divider_tab.h"
#include "fuzz_check.h"
#include "number_entry.h"
#include "shown_text.h"

namespace {

// Longer texts reach no new code here; the number grammar has its own target.
constexpr std::size_t MaxFieldLength = 48;

// The message of a floating-point fault of the design starts with this.
constexpr std::string_view FaultMessageStart = "Pro zadané hodnoty nelze dělič spočítat. ";

bool GivesResistor(DividerMode mode) {
    return mode == DividerMode::R1Given || mode == DividerMode::R2Given;
}

bool IsMessage(const std::string& text) {
    return text == DividerNotANumberMessage || text == DividerCurrentLimitMessage ||
           text.starts_with(FaultMessageStart);
}

void CheckReading(const DividerFieldTexts& typed, const DividerChoices& choices, char separator,
                  const DividerReading& reading) {
    const bool silent = typed.uin.empty() || typed.uout.empty();
    Require(std::holds_alternative<SilentEnd>(reading.outcome) == silent,
            "an empty UIN or UOUT, and only that, ends silently", typed.uin);
    Require(reading.repaired.has_value() == !silent,
            "the fields are repaired unless UIN or UOUT is empty");
    if (silent) return;
    const DividerFieldTexts& repaired = *reading.repaired;
    Require(repaired.uin == NormalizeDecimalSeparator(typed.uin, separator) &&
                repaired.uout == NormalizeDecimalSeparator(typed.uout, separator) &&
                repaired.parameter == NormalizeDecimalSeparator(typed.parameter, separator) &&
                repaired.maxCurrent == NormalizeDecimalSeparator(typed.maxCurrent, separator),
            "every field shows its repaired text", typed.uin);
    Require(repaired.iout ==
                (typed.iout.empty() ? "0" : NormalizeDecimalSeparator(typed.iout, separator)),
            "an empty IOUT becomes 0", typed.iout);
    if (const auto* message = std::get_if<Message>(&reading.outcome)) {
        Require(IsMessage(message->text), "a failed reading gives the tab's message",
                message->text);
        return;
    }
    const auto& request = std::get<DividerRequest>(reading.outcome);
    Require(
        std::isfinite(request.uin) && std::isfinite(request.uout) && std::isfinite(request.iout),
        "the voltages and the current read are finite", typed.uin);
    Require(request.mode == choices.mode, "the request has the chosen mode");
    Require(!GivesResistor(choices.mode) || std::isfinite(request.givenResistance),
            "a given resistor is finite", typed.parameter);
    Require(request.maxI1.has_value() == !typed.maxCurrent.empty(),
            "an empty current limit, and only that, is no limit", typed.maxCurrent);
    Require(!request.maxI1 || (*request.maxI1 > 0 && std::isfinite(*request.maxI1)),
            "a current limit is positive and finite", typed.maxCurrent);
}

// Checks the exact value's label as the design shows it.
class CheckedSteps final : public DividerDesignSteps {
  public:
    explicit CheckedSteps(DividerMode mode) : mode_(mode) {}

    void ExactValueFound(std::string_view label) override {
        const std::string text(label);
        Require(GivesResistor(mode_), "only a given-resistor mode shows an exact value", text);
        Require(!ShowsNonFiniteNumber(text), "the exact value shows no inf or nan", text);
    }

  private:
    DividerMode mode_;
};

void CheckOutcome(const Outcome<DividerDesignShown>& outcome, const DividerTabState& state) {
    if (const auto* message = std::get_if<Message>(&outcome))
        Require(IsMessage(message->text), "a design fails with the tab's message", message->text);
    Require(std::isfinite(state.ExactResistance), "the exact resistor value is finite");
    if (const auto* shown = ResultOf(outcome)) {
        RequireShownGrid(shown->grid, 9, 100);
        Require(shown->status.empty() == !state.shownDesigns.empty(),
                "the status says why exactly when no design is shown", shown->status);
    }
}

// Pairs that one design tries; the large series in the modes that pair two searched resistors
// take too long per input to explore anything under the sanitizers.
bool QuickToDesign(const DividerChoices& choices) {
    const double n = SeriesByIndex(choices.series)->count - 1;
    switch (choices.mode) {
        case DividerMode::NothingGiven:
            return 81 * n * n <= 50000;
        case DividerMode::R1Decade:
        case DividerMode::R2Decade:
            return 9 * n * n <= 50000;
        default:
            return true;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const char separator = SeparatorFrom(input.ConsumeIntegral<std::uint8_t>());
    DividerChoices choices;
    choices.series = input.ConsumeIntegralInRange(0, 5);
    choices.mode = DividerModeOf(input.ConsumeIntegralInRange(0, 4));
    choices.multiplier = input.ConsumeIntegralInRange(0, 2);
    choices.decade = input.ConsumeIntegralInRange(0, 8);
    DividerFieldTexts typed;
    typed.uin = input.ConsumeRandomLengthString(MaxFieldLength);
    typed.uout = input.ConsumeRandomLengthString(MaxFieldLength);
    typed.parameter = input.ConsumeRandomLengthString(MaxFieldLength);
    typed.iout = input.ConsumeRandomLengthString(MaxFieldLength);
    // Last, so that the inputs found before the current limit keep their meaning.
    typed.maxCurrent = input.ConsumeRandomLengthString(MaxFieldLength);
    choices.maxCurrentUnit = input.ConsumeIntegralInRange(0, 3);

    CheckReading(typed, choices, separator, ReadDividerInputs(typed, choices, separator));
    if (!QuickToDesign(choices)) return 0;

    static DividerTabState state;  // allocated once and kept across designs, as the window does
    CheckedSteps steps(choices.mode);
    CheckOutcome(RunDividerDesign(typed, choices, separator, state, steps), state);
    return 0;
}
