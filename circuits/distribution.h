#pragma once

#include <array>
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

// The probability that the standardised input lies below `u`: 0 below -1, 1 above 1.
double ShareBelow(Distribution distribution, double u);

// The density of the standardised input at `u` in -1 .. 1.
double Density(Distribution distribution, double u);
