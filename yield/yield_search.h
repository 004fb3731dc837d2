#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "circuit_tolerances.h"
#include "distribution.h"
#include "progress.h"
#include "translation.h"

// The search of the yield tab: of every ordered pair of a list of resistor values, R1 and R2
// each over the whole list, the pairs that keep the circuit's output inside its window on the
// most boards.

struct YieldSearchInputs {
    // The circuit's inputs; the nominal values of R1 and R2 are those of each pair, their
    // tolerance the one class of both.
    CircuitTolerances circuit;
    Distribution distribution = Distribution::Normal;
    double low = 0;  // the window, volts, low < high
    double high = 0;
    std::vector<double> values;           // ohms, ascending and distinct
    std::optional<double> i1Low, i1High;  // bounds of |I1| at nominal values, amperes
    std::size_t best = 100;               // how many pairs to keep
};

struct PairYield {
    double r1 = 0;  // ohms
    double r2 = 0;
    double nominal = 0;  // UOUT with every input at its nominal value, volts
    UoutRange worstCase;
    // The worst case's distance to the nearer edge of the window, negative where it leaves it.
    double margin = 0;
    double yield = 0;  // 0 .. 1; exactly 1 where the worst case lies inside the window
    double i1 = 0;     // the current through R1 at nominal values, amperes
};

// Yields closer than this are equal in the ranking (both rounded to whole billionths).
inline constexpr double EqualYields = 1e-9;

// The ranking: the higher yield first; among equal yields the larger margin, then the smaller
// R1, then the smaller R2.
bool RanksBefore(const PairYield& a, const PairYield& b);

// Why no pair takes part.
enum class NoPair {
    None,          // some pairs do
    OutsideI1,     // no pair has |I1| within the bounds
    BelowWindow,   // every pair's output stays below the window
    AboveWindow,   // every pair's output stays above the window
    BetweenPairs,  // the window lies between what neighbouring pairs give
};

struct YieldSearchResult {
    std::vector<PairYield> pairs;  // ranked, at most `best`
    std::size_t touching = 0;      // the pairs whose worst case touches the window
    NoPair noPair = NoPair::None;
    // For BelowWindow and AboveWindow: the highest or lowest output any pair reaches, volts.
    double reach = 0;
};

// Every pair whose worst case touches the window and whose |I1| lies within the bounds takes
// part; the result holds the best of them all. The yields are computed only where a bound shows
// that a pair may still rank among the best; each one computed is YieldOf's. Reports one stage
// to `progress`. Floating-point faults are left to the caller's check.
YieldSearchResult FindBestYields(const YieldSearchInputs& inputs, Progress& progress);

// The circuit of the inputs with the pair's nominal values.
CircuitTolerances PairCircuit(const YieldSearchInputs& inputs, double r1, double r2);

// The one pair's figures without its yield: the worst case, the margin and I1.
PairYield PairFigures(const YieldSearchInputs& inputs, double r1, double r2);

// The yield of one pair as the search computes it.
double PairYieldOf(const YieldSearchInputs& inputs, const PairYield& pair);

inline constexpr std::string_view SearchingYieldsStatus =
    QT_TRANSLATE_NOOP("Ohmira", "Hledání dvojic…");
