#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "monte_carlo.h"
#include "outcome.h"
#include "text_grid.h"
#include "tolerance_inputs.h"
#include "translation.h"

// One update of the tolerance tab, from the typed fields to what the tab shows: the analysis
// (worst case, statistics, Monte Carlo with its histogram, the share within the window) and its
// texts. The tab runs it at every change of a field or list, the command line once.

struct ToleranceAnalysis {
    double nominal = 0;  // volts, every input at its nominal value
    UoutRange worstCase;
    UoutRange statistical;
    UoutRange monteCarlo;  // the central quantiles of the samples
    Histogram histogram;
    UoutWindow window;
    double windowShare = 0;  // the fraction of the samples within a given window
};

// The analysis of checked inputs. `samples` is the buffer of the Monte Carlo outputs, kept by
// the caller so that an update allocates nothing once it has the size; it holds the samples,
// reordered, afterwards. Throws ArithmeticError on a floating-point fault.
ToleranceAnalysis AnalyseTolerances(const ToleranceInputs& inputs,
                                    const MonteCarloSettings& settings,
                                    std::vector<double>& samples);

struct ToleranceUpdate {
    ToleranceTexts repaired;  // the fields show these texts from now on
    // A silent end: an empty or unreadable field (the Undefined texts); a message: the inputs
    // were refused or the arithmetic faulted.
    Outcome<ToleranceAnalysis> outcome;
};

// Reads the fields (ReadToleranceInputs) and analyses them; a floating-point fault becomes a
// message.
ToleranceUpdate UpdateTolerances(const ToleranceTexts& typed, const ToleranceChoices& choices,
                                 char decimalSeparator, const MonteCarloSettings& settings,
                                 std::vector<double>& samples);

inline constexpr std::array<std::string_view, 5> ToleranceGridHeaders{
    QT_TRANSLATE_NOOP("Ohmira", "Metoda"), "Min [V]", QT_TRANSLATE_NOOP("Ohmira", "Jmenovitě [V]"),
    "Max [V]", QT_TRANSLATE_NOOP("Ohmira", "Odchylka [%]")};
// The Monte Carlo row shows the quantiles at 0.135 % and 99.865 % of its samples, which hold
// 99.73 % of them between them.
inline constexpr std::array<std::string_view, 3> ToleranceMethods{
    QT_TRANSLATE_NOOP("Ohmira", "Nejhorší případ"),
    QT_TRANSLATE_NOOP("Ohmira", "Statisticky (RSS)"),
    QT_TRANSLATE_NOOP("Ohmira", "Monte Carlo 99,73 %")};

// What the tab shows besides the histogram.
struct ToleranceView {
    // The header and one row per method: volts as printf's "%.6g" with a full stop, the larger
    // distance from the nominal value in percent of its magnitude with three decimals ("NA" at
    // a nominal 0); the Undefined texts after a silent end; no number after a message.
    TextGrid grid;
    // "V toleranci: 99.73 %" with a window typed; nothing without one, or after a message.
    std::optional<std::string> windowShare;
    // The message, empty unless there is one.
    std::string message;
};

// The view of `update`.
ToleranceView ToleranceViewOf(const ToleranceUpdate& update);
