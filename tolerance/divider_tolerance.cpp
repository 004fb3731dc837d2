#include "divider_tolerance.h"

#include <algorithm>
#include <cmath>

double Toleranced::Spread() const { return std::fabs(nominal) * tolerance; }

namespace {

bool Cancels(double uin, double drop) {
    return std::fabs(uin - drop) <=
           CancellationTolerance * std::max(std::fabs(uin), std::fabs(drop));
}

}  // namespace

double NominalUout(const DividerTolerances& divider) {
    const double uin = divider.uin.nominal;
    const double r1 = divider.r1.nominal;
    const double iout = divider.iout.nominal;
    if (Cancels(uin, iout * r1)) return 0;
    return LoadedDividerUout(uin, r1, divider.r2.nominal, iout);
}

UoutRange WorstCaseUout(const DividerTolerances& divider) {
    // With R1 and R2 above zero, the derivative of UOUT by any one input keeps its sign while
    // that input moves and the others stay (see UoutSensitivities: the derivative by UIN or IOUT
    // does not depend on that input, the one by R1 changes only in magnitude with R1, the one by
    // R2 likewise with R2). So UOUT is monotonic in each input, and its extremes over the box lie
    // at the box's corners. All 16 corners are evaluated, which needs no care where a derivative
    // is zero or changes sign elsewhere in the box.
    const auto corner = [](const Toleranced& input, unsigned upper) {
        return upper != 0 ? input.nominal + input.Spread() : input.nominal - input.Spread();
    };
    UoutRange range{NominalUout(divider), NominalUout(divider)};
    for (unsigned corners = 0; corners < 16; ++corners) {
        const double uout =
            LoadedDividerUout(corner(divider.uin, corners & 1U), corner(divider.r1, corners & 2U),
                              corner(divider.r2, corners & 4U), corner(divider.iout, corners & 8U));
        range.low = std::min(range.low, uout);
        range.high = std::max(range.high, uout);
    }
    return range;
}

std::array<double, 4> UoutSensitivities(double uin, double r1, double r2, double iout) {
    const double sum = r1 + r2;
    const double sumSquared = sum * sum;
    return {
        r2 / sum,                              // by UIN
        -r2 * (uin + iout * r2) / sumSquared,  // by R1
        r1 * (uin - iout * r1) / sumSquared,   // by R2
        -r1 * r2 / sum,                        // by IOUT
    };
}

UoutRange StatisticalUout(const DividerTolerances& divider) {
    const std::array<double, 4> derivative = UoutSensitivities(
        divider.uin.nominal, divider.r1.nominal, divider.r2.nominal, divider.iout.nominal);
    const std::array<double, 4> spread{divider.uin.Spread(), divider.r1.Spread(),
                                       divider.r2.Spread(), divider.iout.Spread()};
    double sumOfSquares = 0;
    for (std::size_t input = 0; input < spread.size(); ++input) {
        const double contribution = derivative[input] * spread[input];
        sumOfSquares += contribution * contribution;
    }
    const double nominal = NominalUout(divider);
    const double deviation = std::sqrt(sumOfSquares);
    return {nominal - deviation, nominal + deviation};
}
