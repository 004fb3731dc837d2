#include "distribution.h"

#include <cmath>
#include <numbers>

namespace {

const double HalfCutErf = std::erf(NormalCut / std::numbers::sqrt2);

}  // namespace

Distribution DistributionOf(int itemIndex) {
    return itemIndex == 1 ? Distribution::Uniform : Distribution::Normal;
}

double ShareBelow(Distribution distribution, double u) {
    if (u <= -1) return 0;
    if (u >= 1) return 1;
    if (distribution == Distribution::Uniform) return (u + 1) / 2;
    return (std::erf(NormalCut * u / std::numbers::sqrt2) + HalfCutErf) / (2 * HalfCutErf);
}

double Density(Distribution distribution, double u) {
    if (distribution == Distribution::Uniform) return 0.5;
    // The normal density of NormalCut x u, scaled to the cut and to u.
    return NormalCut * std::exp(-0.5 * NormalCut * NormalCut * u * u) /
           (std::sqrt(2 * std::numbers::pi) * HalfCutErf);
}
