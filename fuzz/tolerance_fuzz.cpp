// The tolerance tab from its typed fields and lists to the texts it shows, under either
// separator with every circuit, unit and distribution; and the take-over of a design's values into
// the fields, which must read back as those values.

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <string>
#include <variant>
#include <vector>

#include "fuzz_check.h"
#include "number_entry.h"
#include "shown_text.h"
#include "tolerance_chart.h"
#include "tolerance_update.h"
#include "unit_names.h"

namespace {

// Longer texts reach no new code here; the number grammar has its own target.
constexpr std::size_t MaxFieldLength = 32;
// Enough samples for every property, few enough to keep a run quick.
constexpr std::size_t Samples = 1000;

// Compares only how the text opens. A new or reworded opening in the tab has to be added here too,
// or CheckUpdate rejects the refusal.
bool IsMessage(const std::string& text) {
    return text.starts_with("Odpor R") || text.starts_with("Tolerance ") ||
           text.starts_with("Okno UOUT: ") ||
           text.starts_with("Pro zadané hodnoty nelze dělič spočítat. ");
}

ToleranceTexts RepairedBySeparator(const ToleranceTexts& typed, char separator) {
    ToleranceTexts texts = typed;
    for (std::string* text :
         {&texts.uin, &texts.uinTolerance, &texts.r1, &texts.r1Tolerance, &texts.r2,
          &texts.r2Tolerance, &texts.iout, &texts.ioutTolerance, &texts.windowLow,
          &texts.windowHigh, &texts.load, &texts.loadTolerance})
        *text = NormalizeDecimalSeparator(*text, separator);
    return texts;
}

// Checks how the numbers of one successful analysis relate to each other, then the chart and the
// grid made from them. A bound that is not-a-number fails the range checks as well, since every
// ordered comparison with it is false.
void CheckAnalysis(const ToleranceAnalysis& analysis, const ToleranceView& view) {
    const double nominal = analysis.nominal;
    Require(std::isfinite(nominal), "the nominal output is finite");
    Require(analysis.worstCase.low <= nominal && nominal <= analysis.worstCase.high,
            "the worst case holds the nominal value");
    Require(analysis.statistical.low <= nominal && nominal <= analysis.statistical.high,
            "the statistical band holds the nominal value");
    // Unlike the two bands above, this one is not required to hold the nominal value, only to have
    // its ends in order.
    Require(analysis.monteCarlo.low <= analysis.monteCarlo.high, "the quantiles are in order");
    const Histogram& histogram = analysis.histogram;
    Require(histogram.low < histogram.high, "the histogram has a width");
    // The start value is a std::size_t because accumulate sums in the type of its start value.
    // With 990 samples in the bins, `outside` must be 10 to reach the 1000 of Samples.
    Require(std::accumulate(histogram.counts.begin(), histogram.counts.end(), std::size_t{0}) +
                    histogram.outside ==
                Samples,
            "the histogram counts every sample once");
    Require(analysis.windowShare >= 0 && analysis.windowShare <= 1, "the share is a fraction");
    Require(view.message.empty(), "numbers come without a message", view.message);
    const ToleranceChart chart = ToleranceChartOf(analysis);
    for (const ChartAxis& axis : {chart.volts, chart.samples}) {
        Require(axis.low < axis.high && axis.ticks >= 3 && axis.ticks <= 7,
                "a chart axis has a width and three to seven ticks");
    }
    Require(chart.volts.low <= histogram.low && chart.volts.high >= histogram.high,
            "the volts axis holds the histogram");
    // Two points for each bin and two more for the whole outline, so ten bins would need 22
    // points.
    Require(chart.outline.size() == 2 * HistogramBins + 2, "the outline steps over every bin");
    RequireShownGrid(view.grid, ToleranceGridHeaders.size(), ToleranceMethods.size());
}

// The repaired fields and the size of the grid are checked for every outcome; after that an
// analysis, a message and an undefined field each have rules of their own.
void CheckUpdate(const ToleranceTexts& typed, char separator, const ToleranceUpdate& update) {
    Require(update.repaired == RepairedBySeparator(typed, separator),
            "every field shows its repaired text", typed.uin);
    const ToleranceView view = ToleranceViewOf(update);
    // Has to come before the branches below, which index rows 1 and 3 of the grid directly.
    Require(view.grid.size() == 4, "the grid has its header and three rows");
    if (const auto* analysis = ResultOf(update.outcome)) {
        CheckAnalysis(*analysis, view);
    } else if (const auto* message = std::get_if<Message>(&update.outcome)) {
        Require(IsMessage(message->text), "a refusal gives the tab's message", message->text);
        Require(view.grid[1][1].empty() && !view.windowShare, "a message shows no number");
    } else {
        Require(view.grid[1][1] == "Undefined V" && view.grid[3][4] == "Undefined %",
                "an undefined field shows the Undefined texts", view.grid[1][1]);
    }
    // The share is optional. The message branch has already required it to be absent, so this
    // concerns the other outcomes.
    if (view.windowShare)
        Require(!ShowsNonFiniteNumber(*view.windowShare), "the share shows no inf or nan",
                *view.windowShare);
}

// Takes the bytes as a bit pattern, so subnormals and huge values turn up too. When fewer than
// eight bytes are left the value stays 0, and infinities and not-a-number also become 0, so the
// caller can rely on a finite result.
double ConsumeFiniteDouble(FuzzedDataProvider& input) {
    double value = 0;
    const auto bytes = input.ConsumeBytes<std::uint8_t>(sizeof value);
    if (bytes.size() == sizeof value) std::memcpy(&value, bytes.data(), sizeof value);
    return std::isfinite(value) ? value : 0;
}

// The texts a take-over writes read back as the design's values, to twelve digits.
void CheckTakeOver(FuzzedDataProvider& input, char separator) {
    // The order in which the members are drawn decides which design an input stands for;
    // reordering these lines changes the meaning of inputs already saved. The resistances lose
    // their sign but may be 0, while uin and iout keep theirs.
    ShownDesign design;
    design.series = input.ConsumeIntegralInRange(0, 5);
    design.r1 = std::fabs(ConsumeFiniteDouble(input));
    design.r2 = std::fabs(ConsumeFiniteDouble(input));
    design.uin = ConsumeFiniteDouble(input);
    design.iout = ConsumeFiniteDouble(input);
    ToleranceTexts texts;
    ToleranceChoices choices;
    // Fills both the texts and the unit choices. The readings below need the two together, since a
    // text means nothing without its unit.
    TakeOverDesign(design, separator, texts, choices);
    // Multiplies the number in the field by its unit before comparing: "4.7" with a factor of 1000
    // is held against 4700, where the allowed error is 4.7e-8. The text is parsed as written, with
    // no separator repair before it.
    const auto readsAs = [separator](const std::string& text, double factor, double value) {
        const auto number = ParseNumber(text, separator);
        Require(number.has_value(), "a taken-over text is a number", text);
        // Twelve digits, and values far below any part in the subnormal range.
        Require(std::fabs(*number * factor - value) <= 1e-11 * std::fabs(value) + 1e-300,
                "a taken-over text reads as the design's value", text);
    };
    readsAs(texts.r1, UnitMultiplier(ResistanceUnitBase, choices.r1Unit), design.r1);
    readsAs(texts.r2, UnitMultiplier(ResistanceUnitBase, choices.r2Unit), design.r2);
    readsAs(texts.iout, UnitMultiplier(CurrentUnitBase, choices.ioutUnit), design.iout);
    // No unit choice goes with uin here, so its text must give the value directly, with a factor
    // of 1.
    readsAs(texts.uin, 1, design.uin);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const char separator = SeparatorFrom(input.ConsumeIntegral<std::uint8_t>());
    if (input.ConsumeBool()) {
        CheckTakeOver(input, separator);
        return 0;
    }
    const ToleranceChoices choices{
        input.ConsumeIntegralInRange(-1, 2), input.ConsumeIntegralInRange(-1, 2),
        input.ConsumeIntegralInRange(-1, 3), input.ConsumeIntegralInRange(-1, 1),
        input.ConsumeIntegralInRange(-1, 3), input.ConsumeIntegralInRange(-1, 2)};
    const MonteCarloSettings settings{Samples, input.ConsumeIntegral<std::uint64_t>()};
    ToleranceTexts typed;
    for (std::string* text :
         {&typed.uin, &typed.uinTolerance, &typed.r1, &typed.r1Tolerance, &typed.r2,
          &typed.r2Tolerance, &typed.iout, &typed.ioutTolerance, &typed.windowLow,
          &typed.windowHigh, &typed.load, &typed.loadTolerance})
        *text = input.ConsumeRandomLengthString(MaxFieldLength);
    std::vector<double> samples;
    CheckUpdate(typed, separator, UpdateTolerances(typed, choices, separator, settings, samples));
    return 0;
}
