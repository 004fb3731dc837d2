// The yield tab from its typed fields and lists to the grid it shows, under either separator
// with every circuit, unit, class and distribution, from a short series or a few own values:
// a message of the tab, or a grid of at most the pairs asked for whose every cell is a number,
// whose yields lie from 0 to 100 and come in the ranking's order, with a design for each row.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "floating_point.h"
#include "fuzz_check.h"
#include "number_entry.h"
#include "own_values.h"
#include "value_list.h"
#include "yield_grid.h"
#include "yield_run.h"

namespace {

// Longer texts reach no new code here; the number grammar has its own target.
constexpr std::size_t MaxFieldLength = 24;
constexpr std::size_t MaxOwnValues = 24;
constexpr std::size_t YieldColumn = 5;

bool IsMessage(const std::string& text) {
    return text.ends_with(" není číslo.") || text.starts_with("Tolerance ") ||
           text.starts_with("Odpor RL ") || text.starts_with("Okno UOUT: ") ||
           text.starts_with("Meze proudu I1 ") || text.starts_with("Proud I1: ");
}

double YieldPercent(const std::string& cell) {
    const auto value = ParseNumber(cell, '.');
    Require(value.has_value(), "a yield is a number", cell);
    return *value;
}

void CheckView(const YieldFields& fields, const YieldView& view) {
    Require(view.designs.size() + 1 == view.grid.size(), "each row has its design");
    Require(view.grid.size() <= fields.best + 1, "no more rows than asked for");
    Require(!view.status.empty(), "the status says what the search found");
    Require(view.found == (view.grid.size() > 1), "pairs take part exactly when rows show");
    if (view.grid.size() < 2) return;
    RequireShownGrid(view.grid, YieldGridHeaders.size(), fields.best);
    double previous = 100;
    for (std::size_t row = 1; row < view.grid.size(); ++row) {
        const double percent = YieldPercent(view.grid[row][YieldColumn]);
        Require(percent >= 0 && percent <= 100, "a yield lies from 0 to 100 %",
                view.grid[row][YieldColumn]);
        Require(percent <= previous + 1e-4, "the best pairs come first",
                view.grid[row][YieldColumn]);
        previous = percent;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const char separator = SeparatorFrom(input.ConsumeIntegral<std::uint8_t>());
    YieldFields fields;
    YieldChoices& choices = fields.choices;
    choices.circuit = input.ConsumeIntegralInRange(-1, 3);
    choices.currentUnit = input.ConsumeIntegralInRange(-1, 3);
    choices.loadUnit = input.ConsumeIntegralInRange(-1, 2);
    choices.resistorClass = input.ConsumeIntegralInRange(-1, 6);
    choices.distribution = input.ConsumeIntegralInRange(-1, 1);
    choices.i1Unit = input.ConsumeIntegralInRange(-1, 3);
    // The short series keep a run quick; the search is the same for every list.
    choices.series = input.ConsumeIntegralInRange(0, 1);
    fields.best = input.ConsumeIntegralInRange<std::size_t>(1, 12);
    if (input.ConsumeBool()) {
        std::vector<double> own;
        const std::size_t count = input.ConsumeIntegralInRange<std::size_t>(1, MaxOwnValues);
        for (std::size_t k = 0; k < count; ++k)
            own.push_back(input.ConsumeFloatingPointInRange(LowestOwnValue, HighestOwnValue));
        fields.ownValues = DistinctValues(own);
    }
    YieldTexts& typed = fields.texts;
    for (std::string* text : {&typed.source, &typed.sourceTolerance, &typed.current,
                              &typed.currentTolerance, &typed.load, &typed.loadTolerance,
                              &typed.windowLow, &typed.windowHigh, &typed.i1Low, &typed.i1High})
        *text = input.ConsumeRandomLengthString(MaxFieldLength);

    YieldSteps silent;
    try {
        const Outcome<YieldView> outcome = RunYieldSearch(fields, separator, silent);
        if (const auto* view = ResultOf(outcome)) {
            CheckView(fields, *view);
        } else if (const auto* message = std::get_if<Message>(&outcome)) {
            Require(IsMessage(message->text), "a refusal gives the tab's message", message->text);
        }
    } catch (const ArithmeticError&) {
        // The window shows the fault as a message; a value beyond the doubles' range does that.
    }
    return 0;
}
