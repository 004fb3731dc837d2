#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "circuit_tolerances.h"
#include "distribution.h"

// A circuit's output under random parts: many samples, each input drawn from its distribution
// around its nominal value, and what the window shows of them.

inline constexpr std::size_t DefaultMonteCarloSamples = 100000;
inline constexpr std::uint64_t DefaultMonteCarloSeed = 12;

// How many samples, from which seed: the same seed gives the same samples everywhere.
struct MonteCarloSettings {
    std::size_t samples = DefaultMonteCarloSamples;
    std::uint64_t seed = DefaultMonteCarloSeed;
};

// Fills `outputs` with `settings.samples` values of UOUT, each from one draw of UIN or VREF, R1,
// R2 and then the current (IOUT, IFB, IADJ) or RL, in this order, every input from
// `distribution`; a normal draw outside the tolerance is drawn again. Every input is drawn, even
// one without tolerance, so that a change of one tolerance leaves the draws of the others as
// they were. `outputs` keeps its memory between calls. Floating-point faults are left to the
// caller's check.
void SampleUout(const CircuitTolerances& circuit, Distribution distribution,
                const MonteCarloSettings& settings, std::vector<double>& outputs);

// The order statistics at 0.135 % and 99.865 % of the samples, the ranks rounded to the nearest
// of 0 .. n - 1, so that both lie equally far from the ends. Reorders the samples; needs at
// least one.
UoutRange CentralQuantiles(std::span<double> samples);

// The share of samples in low .. high, both included, as a fraction; 0 without samples.
double ShareWithin(std::span<const double> samples, double low, double high);

inline constexpr std::size_t HistogramBins = 50;

// Sample counts in equal bins from `low` to `high` volts; samples outside them are only counted.
struct Histogram {
    double low = 0;
    double high = 0;
    std::array<std::uint32_t, HistogramBins> counts{};
    std::uint32_t outside = 0;
};

// The volts that a histogram shows: the worst-case band and the central quantiles with a margin
// of a twentieth of their width on each side. Where they have no width, +-1 % of the value, at
// least +-1 mV.
UoutRange HistogramSpan(const UoutRange& worstCase, const UoutRange& quantiles);

// Counts the samples in HistogramBins equal bins over `span`; `span` must be wider than 0.
Histogram BinSamples(std::span<const double> samples, const UoutRange& span);
