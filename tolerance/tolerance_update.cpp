#include "tolerance_update.h"

#include <algorithm>
#include <cmath>

#include "divider_calc_update.h"
#include "divider_tab.h"
#include "fixed_format.h"
#include "floating_point.h"
#include "translation.h"

namespace {

constexpr int VoltDigits = 6;
constexpr int PercentDecimals = 3;
constexpr int ShareDecimals = 2;

std::string Volts(double volts) { return FormatSignificant(volts, VoltDigits); }

// For a nominal 5 V and a range of 4.9 to 5.2 V the distances are 0.1 and 0.2, giving 0.2 / 5 *
// 100 = 4 percent. Dividing by the magnitude keeps the result positive when the nominal value is
// negative.
std::string DeviationPercent(const UoutRange& range, double nominal) {
    if (nominal == 0) return "NA";
    const double distance = std::max(nominal - range.low, range.high - nominal);
    return FormatFixed(distance / std::fabs(nominal) * 100, PercentDecimals);
}

TextRow MethodRow(std::string_view method, const UoutRange& range, double nominal) {
    return {std::string(method), Volts(range.low), Volts(nominal), Volts(range.high),
            DeviationPercent(range, nominal)};
}

// The grid with `volts` and `percent` in every cell of their columns.
TextGrid FilledGrid(std::string_view volts, std::string_view percent) {
    TextGrid grid{TextRow(ToleranceGridHeaders.begin(), ToleranceGridHeaders.end())};
    for (const std::string_view method : ToleranceMethods) {
        grid.push_back({std::string(method), std::string(volts), std::string(volts),
                        std::string(volts), std::string(percent)});
    }
    return grid;
}

const std::string UndefinedVolts = UndefinedDividerCalcLabels.voltage;
const std::string UndefinedPercent = "Undefined %";

std::string WindowShareText(std::string_view share) {
    return Translated(QT_TRANSLATE_NOOP("Ohmira", "V toleranci: %1"), {share});
}

// One filled limit is enough. The texts are asked because a silent end carries no analysis whose
// window state could tell.
bool WindowTyped(const ToleranceTexts& texts) {
    return !texts.windowLow.empty() || !texts.windowHigh.empty();
}

// The rows pair ToleranceMethods with the ranges by index, so reordering that array would put
// wrong names on the numbers without a compile error.
ToleranceView AnalysisView(const ToleranceAnalysis& analysis) {
    const double nominal = analysis.nominal;
    ToleranceView view{{TextRow(ToleranceGridHeaders.begin(), ToleranceGridHeaders.end()),
                        MethodRow(ToleranceMethods[0], analysis.worstCase, nominal),
                        MethodRow(ToleranceMethods[1], analysis.statistical, nominal),
                        MethodRow(ToleranceMethods[2], analysis.monteCarlo, nominal)},
                       std::nullopt,
                       {}};
    if (analysis.window.state == WindowState::Given) {
        view.windowShare =
            WindowShareText(FormatFixed(analysis.windowShare * 100, ShareDecimals) + " %");
    } else if (analysis.window.state == WindowState::Unread) {
        // An unreadable window costs only the share; the three rows keep their numbers.
        view.windowShare = WindowShareText(UndefinedPercent);
    }
    return view;
}

}  // namespace

ToleranceAnalysis AnalyseTolerances(const ToleranceInputs& inputs,
                                    const MonteCarloSettings& settings,
                                    std::vector<double>& samples) {
    const FloatingPointFaultGuard guard;
    CircuitTolerances circuit = inputs.circuit;
    guard.Watch(circuit);
    ToleranceAnalysis analysis;
    analysis.nominal = NominalUout(circuit);
    analysis.worstCase = WorstCaseUout(circuit);
    analysis.statistical = StatisticalUout(circuit);
    SampleUout(circuit, inputs.distribution, settings, samples);
    // Every sample must be a number before the quantiles order them and the bins count them.
    guard.Check(analysis, samples);
    analysis.monteCarlo = CentralQuantiles(samples);
    const UoutRange span = HistogramSpan(analysis.worstCase, analysis.monteCarlo);
    guard.Check(span);
    analysis.histogram = BinSamples(samples, span);
    analysis.window = inputs.window;
    if (inputs.window.state == WindowState::Given)
        analysis.windowShare = ShareWithin(samples, inputs.window.low, inputs.window.high);
    guard.Check(analysis);
    return analysis;
}

ToleranceUpdate UpdateTolerances(const ToleranceTexts& typed, const ToleranceChoices& choices,
                                 char decimalSeparator, const MonteCarloSettings& settings,
                                 std::vector<double>& samples) {
    ToleranceReading reading = ReadToleranceInputs(typed, choices, decimalSeparator);
    // The repaired texts are stored first and survive whatever the analysis does; the silent end
    // only fills the place until the next statement.
    ToleranceUpdate update{*reading.repaired, SilentEnd{}};
    update.outcome = Then(std::move(reading.outcome),
                          [&](ToleranceInputs&& inputs) -> Outcome<ToleranceAnalysis> {
                              try {
                                  return AnalyseTolerances(inputs, settings, samples);
                              } catch (const ArithmeticError& fault) {
                                  // Only arithmetic faults become a message; other exceptions,
                                  // such as a failed allocation, leave this function.
                                  return Message{DividerFaultMessage(fault)};
                              }
                          });
    return update;
}

ToleranceView ToleranceViewOf(const ToleranceUpdate& update) {
    if (const auto* analysis = ResultOf(update.outcome)) return AnalysisView(*analysis);
    // Empty strings blank the number cells while the headers and method names stay.
    if (const auto* message = std::get_if<Message>(&update.outcome))
        return {FilledGrid("", ""), std::nullopt, message->text};
    return {FilledGrid(UndefinedVolts, UndefinedPercent),
            WindowTyped(update.repaired) ? std::optional(WindowShareText(UndefinedPercent))
                                         : std::nullopt,
            {}};
}
