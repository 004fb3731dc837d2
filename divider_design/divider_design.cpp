#include "divider_design.h"

#include "floating_point.h"
#include "pair_search.h"
#include "translation.h"

// A closed form that faults (UIN - UOUT - IOUT x R1 = 0 asks for an endless R2) gives no value,
// like an R1 outside its range; the search still runs.
std::optional<double> ExactResistanceOf(const DividerRequest& request) {
    try {
        switch (request.mode) {
            case DividerMode::R1Given:
                return ExactR2(request.uin, request.uout, request.iout, request.givenResistance);
            case DividerMode::R2Given:
                return ExactR1(request.uin, request.uout, request.iout, request.givenResistance);
            default:
                return std::nullopt;
        }
    } catch (const ArithmeticError&) {
        return std::nullopt;
    }
}

NoDesignReason WhyNoDesign(const DividerRequest& request) {
    // A limit typed as IOUT is in another unit ("1" mA beside "1000" uA), so it may lie a last
    // bit above it; no pair draws so little through R2.
    constexpr double SameCurrent = 1 + 1e-9;
    if (request.iout >= 0 && request.uin > 0 && request.uout >= request.uin)
        return NoDesignReason::UoutNotBelowUin;
    if (request.maxI1 && *request.maxI1 <= request.iout * SameCurrent && request.uout > 0)
        return NoDesignReason::CurrentLimitNotAboveIout;
    return NoDesignReason::NoPairAccepted;
}

double ModeAcceptLimit(DividerMode mode, double seriesLimit) {
    switch (mode) {
        case DividerMode::R1Given:
        case DividerMode::R2Given:
            // With a series limit of 0.02 a given resistor accepts errors below 10 * 0.02 + 0.04 =
            // 0.24, a given decade below 0.06.
            return 10 * seriesLimit + 0.04;
        case DividerMode::R1Decade:
        case DividerMode::R2Decade:
            return seriesLimit + 0.04;
        case DividerMode::NothingGiven:
            break;
    }
    return seriesLimit;
}

void DesignDivider(const DividerRequest& request, DividerList& results, Progress& progress) {
    results.Clear();
    progress.StartStage(DecadeSearchProgressMax, QT_TRANSLATE_NOOP("Ohmira", "Hledání..."));
    {
        // The guard covers the search alone: Check throws on a fault before the sort stage starts,
        // so faulty errors never serve as sort keys.
        const FloatingPointFaultGuard guard;
        OfferAcceptedPairs(request, results, progress);
        guard.Check(results);
    }
    progress.StartStage(static_cast<int>(results.Count()),
                        QT_TRANSLATE_NOOP("Ohmira", "Třídění ..."));
    results.Sort([&progress] { progress.Advance(); });
}

double ExactR2(double uin, double uout, double iout, double r1) {
    // For 10 V to 5 V at 1 mA with R1 = 1000 the divisor is 10 - 5 - 1 = 4, so R2 = 5000 / 4 =
    // 1250 ohms. A negative result is returned as it is.
    return CheckedArithmetic([=] { return uout * r1 / (uin - uout - iout * r1); });
}

std::optional<double> ExactR1(double uin, double uout, double iout, double r2) {
    constexpr double Largest = 100000000;  // ohms, above the largest standard value of 98.8 M
    const double r1 = CheckedArithmetic([=] { return (uin - uout) * r2 / (uout + iout * r2); });
    // Unlike ExactR2, a value that is not positive is dropped here: UIN 5, UOUT 10, no load and R2
    // = 1000 give -500, hence nothing.
    if (r1 > 0 && r1 < Largest) return r1;
    return std::nullopt;
}
