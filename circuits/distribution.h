#pragma once

#include <array>
#include <cmath>
#include <numbers>
#include <string_view>

#include "translation.h"

// How an input is spread over its tolerance. Inputs are independent. Each distribution is given
// here standardised: u from -1 to 1, the ends of the tolerance.

enum class Distribution {
    // A normal with a standard deviation of a third of the tolerance, cut at the tolerance: a
    // maker rejects a part outside it, so no value is ever outside.
    Normal,
    Uniform,  // over +- the tolerance
};

inline constexpr std::array<std::string_view, 2> DistributionNames{
    QT_TRANSLATE_NOOP("Ohmira", "normální"), QT_TRANSLATE_NOOP("Ohmira", "rovnoměrné")};

// The distribution of an item index of the distribution list; the first item for any other.
Distribution DistributionOf(int itemIndex);

// Standard deviations of the normal from its middle to the tolerance.
inline constexpr double NormalCut = 3;

// erf(NormalCut / sqrt 2): twice the normal's share between its middle and the cut.
inline double HalfCutErf() {
    static const double value = std::erf(NormalCut / std::numbers::sqrt2);
    return value;
}

// The probability that the standardised input lies below `u`: 0 below -1, 1 above 1. Inline,
// for the integration loops.
inline double ShareBelow(Distribution distribution, double u) {
    if (u <= -1) return 0;
    if (u >= 1) return 1;
    if (distribution == Distribution::Uniform) return (u + 1) / 2;
    return (std::erf(NormalCut * u / std::numbers::sqrt2) + HalfCutErf()) / (2 * HalfCutErf());
}

// The density of the standardised input at `u` in -1 .. 1.
inline double Density(Distribution distribution, double u) {
    if (distribution == Distribution::Uniform) return 0.5;
    // The normal density of NormalCut x u, scaled to the cut and to u.
    return NormalCut * std::exp(-0.5 * NormalCut * NormalCut * u * u) /
           (std::sqrt(2 * std::numbers::pi) * HalfCutErf());
}
