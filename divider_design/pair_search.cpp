#include "pair_search.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>

#include "floating_point.h"

namespace {

constexpr std::size_t MostValues = 192 * DecadeMultiplier.size();

// The standard resistances of one series over the nine decades, decade by decade, each decade
// ascending: mantissa x DecadeMultiplier, the same product every search has always formed.
class StandardResistances {
  public:
    explicit StandardResistances(const SeriesTable& series) : perDecade_(series.Values().size()) {
        std::size_t i = 0;
        for (const double multiplier : DecadeMultiplier) {
            for (const double mantissa : series.Values()) values_[i++] = mantissa * multiplier;
        }
    }

    std::span<const double> Decade(std::size_t decade) const {
        return {values_.data() + decade * perDecade_, perDecade_};
    }
    std::span<const double> All() const {
        return {values_.data(), perDecade_ * DecadeMultiplier.size()};
    }

  private:
    std::size_t perDecade_;
    std::array<double, MostValues> values_{};
};

// The output voltage and both error fields of one R1 against a run of R2 values.
struct RowRatings {
    std::array<double, MostValues> uoutCorrected;
    std::array<double, MostValues> deviation;
    std::array<double, MostValues> absError;
};

// Where the build offers it (CMakeLists.txt), a function built a second time for processors with
// AVX2, the version picked when the program loads.
#ifdef OHMIRA_AVX2_CLONES
#define ALSO_FOR_AVX2 [[gnu::target_clones("avx2", "default")]]
#else
#define ALSO_FOR_AVX2
#endif

// One loop that the compiler turns into vector instructions, also for AVX2; division is exact in
// every version, so every rating is the same double. Both error fields are formed for every pair,
// so that a fault in either is never missed.
ALSO_FOR_AVX2 void RateRow(double uin, double uout, double iout, double r1,
                           const double* __restrict r2, std::size_t count,
                           RowRatings& __restrict rated) {
    for (std::size_t j = 0; j < count; ++j) {
        const double uoutCorrected = UoutCorrectedOf(uin, iout, r1, r2[j]);
        rated.uoutCorrected[j] = uoutCorrected;
        rated.deviation[j] = (uoutCorrected - uout) / uout;
        rated.absError[j] = std::fabs(1 - uoutCorrected / uout);
    }
}

// Reports a step outside the search's watch for faults: the window paints meanwhile.
void Report(Progress& progress) {
    ReportOutsideFaultWatch([&progress] { progress.Advance(); });
}

std::size_t CheckedDecade(int decade) {
    if (decade < 0 || decade >= static_cast<int>(DecadeMultiplier.size())) {
        throw std::out_of_range("decade index outside 0..8");
    }
    return static_cast<std::size_t>(decade);
}

// Calls visit(R1, run of R2 values) for the rows of the mode in enumeration order, and
// advances `progress` at the start of each outer decade where the mode has them.
template <typename Visit>
void ForEachRow(const DividerRequest& request, const StandardResistances& values,
                Progress& progress, Visit&& visit) {
    const std::span<const double> givenR2(&request.givenResistance, 1);
    switch (request.mode) {
        case DividerMode::NothingGiven:
            for (std::size_t decade = 0; decade < DecadeMultiplier.size(); ++decade) {
                Report(progress);
                for (const double r1 : values.Decade(decade)) visit(r1, values.All());
            }
            return;
        case DividerMode::R1Given:
            for (std::size_t decade = 0; decade < DecadeMultiplier.size(); ++decade) {
                Report(progress);
                visit(request.givenResistance, values.Decade(decade));
            }
            return;
        case DividerMode::R2Given:
            for (std::size_t decade = 0; decade < DecadeMultiplier.size(); ++decade) {
                Report(progress);
                for (const double r1 : values.Decade(decade)) visit(r1, givenR2);
            }
            return;
        case DividerMode::R1Decade:
            for (const double r1 : values.Decade(CheckedDecade(request.decade)))
                visit(r1, values.All());
            return;
        case DividerMode::R2Decade:
            for (const double r1 : values.All())
                visit(r1, values.Decade(CheckedDecade(request.decade)));
            return;
    }
}

// Accepted pairs counted by error class, the range below the limit cut into equal classes
// (ClassOf). The class rises with the error, so the classes up to some class hold the best pairs.
class ClassCounts {
  public:
    static constexpr std::size_t Classes = 4096;

    void Add(std::size_t errorClass) { ++counts_[errorClass]; }

    // The first class through which at least `wanted` pairs were counted; nothing when fewer
    // were counted in all.
    std::optional<std::size_t> Holding(std::size_t wanted) const {
        std::size_t counted = 0;
        for (std::size_t errorClass = 0; errorClass < Classes; ++errorClass) {
            counted += counts_[errorClass];
            if (counted >= wanted) return errorClass;
        }
        return std::nullopt;
    }

  private:
    std::array<std::uint32_t, Classes> counts_{};  // at most 1728 x 1728 pairs each
};

// A list that fills up would spend most of the search replacing its worst record. So the search
// offers pairs only while the list has room, and counts every accepted pair by error class. When
// more were accepted than the list holds, a second pass offers only the classes that together
// hold the best pairs. Either way the list receives every pair better than those it leaves out,
// in the order tried, and ends as if offered them all.
class PairSearch {
  public:
    PairSearch(const DividerRequest& request, DividerList& results)
        : request_(request),
          values_(request.series),
          limit_(ModeAcceptLimit(request.mode, request.seriesLimit)),
          classesPerError_(ClassCounts::Classes / limit_),
          maxI1_(request.maxI1),
          results_(results) {}

    void Run(Progress& progress) {
        ClassCounts counted;
        std::size_t accepted = 0;
        ForEachAccepted(progress, [&](std::size_t errorClass, const auto& design) {
            counted.Add(errorClass);
            if (accepted++ < results_.Capacity()) results_.Offer(design());
        });
        if (accepted <= results_.Capacity()) return;
        results_.Clear();
        const std::size_t lastOffered = *counted.Holding(results_.Capacity());
        Progress unreported;  // the second pass repeats the steps already shown
        ForEachAccepted(unreported, [&](std::size_t errorClass, const auto& design) {
            if (errorClass <= lastOffered) results_.Offer(design());
        });
    }

  private:
    std::size_t ClassOf(double absError) const {
        return std::min(static_cast<std::size_t>(absError * classesPerError_),
                        ClassCounts::Classes - 1);
    }

    template <typename Accept>
    void ForEachAccepted(Progress& progress, Accept&& accept) {
        ForEachRow(request_, values_, progress,
                   [&](double r1, std::span<const double> r2) { Rate(r1, r2, accept); });
    }

    static double CurrentThroughR1(double uin, double uoutCorrected, double r1) {
        return (uin - uoutCorrected) / r1;
    }

    // Whether the pair stays within the request's current limit; without one, no current is
    // formed for the pairs that are not offered.
    bool WithinCurrentLimit(double uin, double uoutCorrected, double r1) const {
        return !maxI1_ || std::fabs(CurrentThroughR1(uin, uoutCorrected, r1)) <= *maxI1_;
    }

    // Rates one row and calls accept(error class, design) for each accepted pair in order;
    // design() forms its record for the pairs that are offered. A pair beyond the current limit
    // is not accepted, so the best designs are those within it.
    template <typename Accept>
    void Rate(double r1, std::span<const double> r2, Accept&& accept) {
        const double uin = request_.uin;
        RateRow(uin, request_.uout, request_.iout, r1, r2.data(), r2.size(), rated_);
        for (std::size_t j = 0; j < r2.size(); ++j) {
            const double absError = rated_.absError[j];
            if (!(absError < limit_)) continue;
            const double uoutCorrected = rated_.uoutCorrected[j];
            if (!WithinCurrentLimit(uin, uoutCorrected, r1)) continue;
            accept(ClassOf(absError), [&] {
                return DividerResult{uoutCorrected,
                                     absError,
                                     rated_.deviation[j],
                                     r1,
                                     r2[j],
                                     CurrentThroughR1(uin, uoutCorrected, r1),
                                     uoutCorrected / r2[j]};
            });
        }
    }

    const DividerRequest& request_;
    const StandardResistances values_;
    const double limit_;
    const double classesPerError_;
    const std::optional<double> maxI1_;
    DividerList& results_;
    RowRatings rated_;
};

}  // namespace

void OfferAcceptedPairs(const DividerRequest& request, DividerList& results, Progress& progress) {
    PairSearch(request, results).Run(progress);
}
