#include "combination_search.h"

#include <algorithm>
#include <stdexcept>

#include "floating_point.h"

namespace {

// Tests one candidate against `limit` and keeps it when it is strictly within.
void TestAndStore(double value, double r1, double r2, double wanted, double limit,
                  CombinationList& list) {
    double absError = 1 - value / wanted;
    if (absError < 0) absError = -absError;
    if (absError < limit) list.Offer({value, absError, (value - wanted) / wanted, r1, r2});
}

// Every standard resistor of the nine decades in one ascending row after the zero entry. The
// products entry x decade are the same doubles as in the decade loops, and every resistor of a
// decade lies below every one of the next, so the pairs of positions p <= q taken in row order
// are the pairs of the decade loops in their order.
class ResistorRow {
  public:
    explicit ResistorRow(const SeriesTable& series) : perDecade_(series.count - 1) {
        if (perDecade_ > MaxPerDecade) throw std::length_error("series longer than E192");
        values_[size_++] = series[0];
        for (const double decade : DecadeMultiplier) {
            for (const double mantissa : series.Values()) values_[size_++] = mantissa * decade;
        }
    }

    const double* begin() const { return values_.data(); }
    const double* end() const { return values_.data() + size_; }
    // One past the last position of a decade; the first decade also holds the zero entry.
    std::size_t DecadeEnd(std::size_t decade) const { return 1 + (decade + 1) * perDecade_; }

  private:
    static constexpr std::size_t MaxPerDecade = 192;
    std::array<double, 1 + MaxPerDecade * DecadeMultiplier.size()> values_{};
    std::size_t perDecade_;
    std::size_t size_ = 0;
};

// The values around `wanted` that the test with `limit` could accept. It is wider than the
// limit by far more than any rounding, so it only spares candidates that the test would reject.
struct Window {
    Window(double wanted, double limit)
        : low(wanted * (1 - limit) * (1 - Margin)), high(wanted * (1 + limit) * (1 + Margin)) {}
    static constexpr double Margin = 1e-9;
    double low, high;
};

// Series partners b >= a of the resistor a at `position`: a + b grows with b.
void FindSeriesPartners(const ResistorRow& row, std::size_t position,
                        const CombinationInputs& inputs, const Window& window,
                        CombinationList& list) {
    const double a = row.begin()[position];
    for (const double* b = std::lower_bound(row.begin() + position, row.end(), window.low - a);
         b != row.end() && a + *b <= window.high; ++b) {
        TestAndStore(a + *b, a, *b, inputs.wanted, inputs.limit, list);
    }
}

// Parallel partners b >= a of the resistor a > 0 at `position`: a b / (a + b) grows with b and
// stays below a, and reaches `low` from b = low a / (a - low) on.
void FindParallelPartners(const ResistorRow& row, std::size_t position,
                          const CombinationInputs& inputs, const Window& window,
                          CombinationList& list) {
    const double a = row.begin()[position];
    if (a <= window.low) return;
    for (const double* b =
             std::lower_bound(row.begin() + position, row.end(), window.low * a / (a - window.low));
         b != row.end(); ++b) {
        const double value = (a * *b) / (a + *b);
        if (value > window.high) break;
        TestAndStore(value, a, *b, inputs.wanted, 2 * inputs.limit, list);
    }
}

// Every unordered pair of standard resistors once, R1 <= R2, in the order of the decade loops;
// the zero entry pairs with every resistor, so each single resistor is a series candidate.
// Only the pairs near the wanted value are tested: the others cannot be accepted.
void FindPairs(const CombinationInputs& inputs, CombinationLists& lists, Progress& progress) {
    const ResistorRow row(inputs.series);
    const Window seriesWindow(inputs.wanted, inputs.limit);
    const Window parallelWindow(inputs.wanted, 2 * inputs.limit);
    std::size_t position = 0;
    for (std::size_t decade = 0; decade < DecadeMultiplier.size(); ++decade) {
        ReportOutsideFaultWatch([&progress] { progress.Advance(); });
        for (; position < row.DecadeEnd(decade); ++position) {
            FindSeriesPartners(row, position, inputs, seriesWindow, lists.SeriesResults);
            if (position > 0)
                FindParallelPartners(row, position, inputs, parallelWindow, lists.ParallelResults);
        }
    }
}

// Every standard resistor with the known one; the zero entry gives the known resistor alone.
void FindPartners(const CombinationInputs& inputs, double fixed, CombinationLists& lists,
                  Progress& progress) {
    const std::size_t last = inputs.series.count - 1;
    for (std::size_t d1 = 0; d1 < DecadeMultiplier.size(); ++d1) {
        ReportOutsideFaultWatch([&progress] { progress.Advance(); });
        for (std::size_t i = d1 == 0 ? 0 : 1; i <= last; ++i) {
            const double a = inputs.series[i] * DecadeMultiplier[d1];
            TestAndStore(a + fixed, a, fixed, inputs.wanted, inputs.limit, lists.SeriesResults);
            if (i > 0) {
                TestAndStore((a * fixed) / (a + fixed), a, fixed, inputs.wanted, 2 * inputs.limit,
                             lists.ParallelResults);
            }
        }
    }
}

}  // namespace

void FindCombinations(const CombinationInputs& inputs, CombinationLists& lists,
                      Progress& progress) {
    const FloatingPointFaultGuard guard;
    lists.SeriesResults.Clear();
    lists.ParallelResults.Clear();
    if (inputs.fixed) {
        FindPartners(inputs, *inputs.fixed, lists, progress);
    } else {
        FindPairs(inputs, lists, progress);
    }
    guard.Check(lists);
}

void SortCombinations(CombinationList& list, Progress& progress) {
    list.Sort([&progress] { progress.Advance(); });
}

void KeepReachableList(const CombinationInputs& inputs, CombinationLists& lists) {
    if (!inputs.fixed) return;
    if (inputs.wanted >= *inputs.fixed) {
        lists.ParallelResults.Clear();
    } else {
        lists.SeriesResults.Clear();
    }
}
