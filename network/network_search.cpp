#include "network_search.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "floating_point.h"
#include "translation.h"

namespace {

// A bound on the relative error that no network reaches: no bound.
constexpr double Unbounded = 1e30;
// Values in a side's quantity are computed in another order than NetworkValue computes them;
// the window is this much wider, in relative error, so that the difference never drops a
// network. Rounding makes differences of about 1e-15.
constexpr double WindowMargin = 1e-12;
// Above every value of a side.
constexpr double AboveAll = 1e300;

double CountedError(double absError) { return absError < HitTolerance ? 0 : absError; }

// A network of more parts must be better than the best of fewer by more than this: one of the
// same value, computed in another order, may differ from it by rounding.
double TieMargin(double error) { return 1e-13 * (1 + error); }

double Harmonic(double x, double y) { return x * y / (x + y); }

// The z with Harmonic(b, z) = y: AboveAll when no value is large enough, not above 0 when y is
// not.
double HarmonicComplement(double b, double y) { return y >= b ? AboveAll : b * y / (b - y); }

std::size_t LowerBound(std::span<const double> values, double value) {
    return static_cast<std::size_t>(std::lower_bound(values.begin(), values.end(), value) -
                                    values.begin());
}

// LowerBound found by steps that double from `hint`: quick where lookups move a little at a
// time.
std::size_t GallopLowerBound(std::span<const double> values, std::size_t hint, double value) {
    std::size_t low = 0;
    std::size_t high = std::min(hint, values.size());
    if (high < values.size() && values[high] < value) {
        low = high + 1;
        high = low;
        for (std::size_t step = 1; high < values.size() && values[high] < value; step *= 2) {
            low = high + 1;
            high = low + step;
        }
        high = std::min(high, values.size());
    } else {
        for (std::size_t step = 1; high >= step; step *= 2) {
            if (values[high - step] < value) {
                low = high - step + 1;
                break;
            }
            high -= step;
        }
    }
    return low + LowerBound(values.subspan(low, high - low), value);
}

// One side of the search: the networks whose outer group is of one kind, worked in the quantity
// that such a group adds up: resistances for a series group, conductances for a parallel one.
// There a group of the other kind joins its parts as Harmonic does.
struct Side {
    GroupKind outer;
    std::span<const double> leaves;  // the values in the side's quantity, ascending
    double wanted;                   // in the side's quantity
    const PairTable* outerPairs;     // pairs joined by the outer kind: sums
    const PairTable* innerPairs;     // pairs joined by the other kind: Harmonic
};

// The search of the networks of one count of parts, side by side and shape by shape. Each shape
// runs through its parts in their canonical order, takes the last part or pair from the window
// around its complement, and stops wherever the remaining parts cannot reach the window. The
// window is the wanted value widened by the error of the worst network that the list keeps, so
// it narrows as better networks are found.
class CountSearch {
  public:
    // Lists only networks whose counted error is below `fewerPartsError` by more than a tie,
    // and none whose error is above `bound`.
    CountSearch(const NetworkQuery& query, NetworkList& list, NetworkSet& listed,
                double fewerPartsError, double bound)
        : values_(query.values),
          wanted_(query.wanted),
          list_(list),
          listed_(listed),
          betterThan_(fewerPartsError - TieMargin(fewerPartsError)),
          bound_(std::min(bound, fewerPartsError)) {
        listed_.clear();
    }

    void SetSide(const Side& side) {
        side_ = side;
        x_ = side.leaves;
        n_ = x_.size();
        target_ = side.wanted;
        UpdateWindow();
    }

    // a
    void Singles() {
        ScanAround(
            0, n_, LowerBound(x_, target_), [&](std::size_t i) { return x_[i]; },
            [&](std::size_t i) { return Offer(NetworkShape::Single, {Leaf(i)}); });
    }

    // O(a, b), a <= b: the sum lies between 2 a and 2 b.
    void Flat2() {
        for (std::size_t j = LowerBound(x_, lo_ / 2); j < n_ && x_[j] + x_[0] <= hi_; ++j) {
            const double b = x_[j];
            ScanAround(
                0, j + 1, LowerBound(x_.first(j + 1), target_ - b),
                [&](std::size_t i) { return x_[i] + b; },
                [&](std::size_t i) {
                    return Offer(NetworkShape::Flat2, {Leaf(i), Leaf(j)});
                });
        }
    }

    // O(a, b, c), a <= b <= c.
    void Flat3() {
        for (std::size_t m = LowerBound(x_, lo_ / 3); m < n_ && x_[m] + 2 * x_[0] <= hi_; ++m) {
            const double c = x_[m];
            for (std::size_t j = LowerBound(x_.first(m + 1), (lo_ - c) / 2);
                 j <= m && c + x_[j] + x_[0] <= hi_; ++j) {
                const double bc = x_[j] + c;
                ScanAround(
                    0, j + 1, LowerBound(x_.first(j + 1), target_ - bc),
                    [&](std::size_t i) { return x_[i] + bc; },
                    [&](std::size_t i) {
                        return Offer(NetworkShape::Flat3, {Leaf(i), Leaf(j), Leaf(m)});
                    });
            }
        }
    }

    // O(a, I(b, c)), b <= c: I(b, c) lies between b / 2 and b.
    void LeafPair() {
        for (std::size_t i = 0; i < n_ && x_[i] + x_[0] / 2 <= hi_; ++i) {
            const double a = x_[i];
            for (std::size_t j = LowerBound(x_, lo_ - a); j < n_ && a + x_[j] / 2 <= hi_; ++j) {
                const double b = x_[j];
                const std::size_t start =
                    j + LowerBound(x_.subspan(j), HarmonicComplement(b, target_ - a));
                ScanAround(
                    j, n_, start, [&](std::size_t m) { return a + Harmonic(b, x_[m]); },
                    [&](std::size_t m) {
                        return Offer(NetworkShape::LeafPair, {Leaf(i), Leaf(j), Leaf(m)});
                    });
            }
        }
    }

    // O(a, b, c, d), a <= b <= c <= d: the pair a, b from the sums. A pair with a part above c
    // is offered all the same, as the network of the four parts in their order: skipping it
    // would leave the window wide where most pairs in reach break the order.
    void Flat4() {
        const PairTable& sums = *side_.outerPairs;
        for (std::size_t m4 = LowerBound(x_, lo_ / 4); m4 < n_ && x_[m4] + 3 * x_[0] <= hi_; ++m4) {
            const double d = x_[m4];
            std::size_t start = sums.Size();
            for (std::size_t m3 = LowerBound(x_.first(m4 + 1), (lo_ - d) / 3);
                 m3 <= m4 && x_[m3] + d + 2 * x_[0] <= hi_; ++m3) {
                const double cd = x_[m3] + d;
                start = GallopLowerBound(sums.values, start, target_ - cd);
                ScanAround(
                    0, sums.Size(), start, [&](std::size_t p) { return sums.values[p] + cd; },
                    [&](std::size_t p) {
                        const PartPair ab = sums.parts[p];
                        return Offer(NetworkShape::Flat4,
                                     {ab.first, ab.second, Leaf(m3), Leaf(m4)});
                    });
            }
        }
    }

    // O(I(a, b), I(c, d)), the pair c, d not before the pair a, b in the table: the larger
    // pairs, which are fewer, run in the outer loop.
    void TwoPairs() {
        const PairTable& inner = *side_.innerPairs;
        SweepSums(inner.values, inner.values, true, [&](std::size_t q, std::size_t p) {
            const PartPair first = inner.parts[p];
            const PartPair second = inner.parts[q];
            return Offer(NetworkShape::TwoPairs,
                         {first.first, first.second, second.first, second.second});
        });
    }

    // O(a, b, I(c, d)): the sums a + b, which are fewer in reach, in the outer loop.
    void TwoLeavesPair() {
        const PairTable& sums = *side_.outerPairs;
        const PairTable& inner = *side_.innerPairs;
        SweepSums(sums.values, inner.values, false, [&](std::size_t p, std::size_t q) {
            const PartPair leaves = sums.parts[p];
            const PartPair pair = inner.parts[q];
            return Offer(NetworkShape::TwoLeavesPair,
                         {leaves.first, leaves.second, pair.first, pair.second});
        });
    }

    // O(a, I(b, c, d)), b <= c <= d: I(b, c, d) lies between b / 3 and b; I(c, d) from the
    // inner pairs, offered as Flat4 offers its pairs when a part lies below b.
    void LeafTriple() {
        const PairTable& inner = *side_.innerPairs;
        for (std::size_t i = 0; i < n_ && x_[i] + x_[0] / 3 <= hi_; ++i) {
            const double a = x_[i];
            std::size_t start = inner.Size();
            for (std::size_t j = LowerBound(x_, lo_ - a); j < n_ && a + x_[j] / 3 <= hi_; ++j) {
                const double b = x_[j];
                start = GallopLowerBound(inner.values, start, HarmonicComplement(b, target_ - a));
                ScanAround(
                    0, inner.Size(), start,
                    [&](std::size_t q) { return a + Harmonic(b, inner.values[q]); },
                    [&](std::size_t q) {
                        const PartPair cd = inner.parts[q];
                        return Offer(NetworkShape::LeafTriple,
                                     {Leaf(i), Leaf(j), cd.first, cd.second});
                    });
            }
        }
    }

    // O(a, I(b, O(c, d))): b and the sum c + d in either order of size. For each b, the
    // complements of a ascending fall, and by little for the small a, which are most of them.
    void LeafNested() {
        const PairTable& sums = *side_.outerPairs;
        const double smallestSum = sums.values.front();
        for (std::size_t j = 0; j < n_; ++j) {
            const double b = x_[j];
            const double smallestGroup = Harmonic(b, smallestSum);
            std::size_t hint = sums.Size();
            for (std::size_t i = LowerBound(x_, lo_ - b); i < n_ && x_[i] + smallestGroup <= hi_;
                 ++i) {
                const double a = x_[i];
                hint = GallopLowerBound(sums.values, hint, HarmonicComplement(b, target_ - a));
                ScanAround(
                    0, sums.Size(), hint,
                    [&](std::size_t q) { return a + Harmonic(b, sums.values[q]); },
                    [&](std::size_t q) {
                        const PartPair cd = sums.parts[q];
                        return Offer(NetworkShape::LeafNested,
                                     {Leaf(i), Leaf(j), cd.first, cd.second});
                    });
            }
        }
    }

  private:
    // The index in the value list of the leaf at `position` of the side's ascending leaves.
    std::uint16_t Leaf(std::size_t position) const {
        return static_cast<std::uint16_t>(side_.outer == GroupKind::Series ? position
                                                                           : n_ - 1 - position);
    }

    // Visits the pairs of an entry o of `outer` and an entry w of `walked` whose sum lies in
    // the window; with `atMostOuter`, for one table, only w <= o. The entries o run from the
    // first whose sums reach the target upwards, then from there downwards, so that the sums
    // nearest the target come first and narrow the window for the rest; from far below they
    // would better the list step by step, millions of times. Each way, the first w whose sum
    // reaches the target moves one way only: one pointer runs along `outer` and the other along
    // `walked`, so the outer table is the one with the fewer entries in reach.
    template <typename Visit>
    void SweepSums(std::span<const double> outer, std::span<const double> walked, bool atMostOuter,
                   Visit visit) {
        const auto end = [&](std::size_t o) { return atMostOuter ? o + 1 : walked.size(); };
        const auto scan = [&](std::size_t o, std::size_t start) {
            const double x = outer[o];
            ScanAround(
                0, end(o), start, [&](std::size_t w) { return x + walked[w]; },
                [&](std::size_t w) { return visit(o, w); });
        };
        const std::size_t middle =
            LowerBound(outer, atMostOuter ? target_ / 2 : target_ - walked.back());
        std::size_t start = walked.size();
        for (std::size_t o = middle; o < outer.size() && outer[o] + walked.front() <= hi_; ++o) {
            while (start > 0 && outer[o] + walked[start - 1] >= target_) --start;
            scan(o, start);
        }
        start = 0;
        for (std::size_t o = middle; o-- > 0 && outer[o] + walked[end(o) - 1] >= lo_;) {
            while (start < end(o) && outer[o] + walked[start] < target_) ++start;
            scan(o, start);
        }
    }

    // Visits the entries first .. last - 1 whose network value lies in the window, going down
    // from `start` and then up from it; `valueAt` grows with the entry, and the entries from
    // `start` on reach the target, so each way leads away from it. The window may narrow on
    // every visit. A visit returns whether the list turned the network away: every entry
    // further that way lies no nearer, but for rounding, and would be turned away as well, so
    // the way ends there. Where many networks come within rounding of one value (whole numbers
    // with noise in their last digits, say), that spares offering them by the million.
    template <typename ValueAt, typename Visit>
    void ScanAround(std::size_t first, std::size_t last, std::size_t start, ValueAt valueAt,
                    Visit visit) {
        start = std::clamp(start, first, last);
        for (std::size_t k = start; k > first;) {
            const double value = valueAt(--k);
            if (value < lo_) break;
            if (value <= hi_ && visit(k)) break;
        }
        for (std::size_t k = start; k < last; ++k) {
            const double value = valueAt(k);
            if (value > hi_) break;
            if (value >= lo_ && visit(k)) break;
        }
    }

    // Offers a network to the list; true when its error turns it away. Flat4 and LeafTriple
    // meet a network once for each way its parts can be taken apart, so one that the list
    // holds already is passed over.
    bool Offer(NetworkShape shape, std::array<std::uint16_t, 4> parts) {
        const Network network = Canonical({shape, side_.outer, parts});
        const double value = NetworkValue(network, values_);
        const double deviation = (value - wanted_) / wanted_;
        const double absError = std::fabs(deviation);
        if (absError > bound_ || !(CountedError(absError) < betterThan_) ||
            (list_.Full() && !(absError < list_.Worst().AbsError)))
            return true;
        if (!listed_.insert(network).second) return false;
        if (const auto displaced = list_.Offer({network, value, absError, deviation}))
            listed_.erase(displaced->network);
        if (list_.Full()) {
            bound_ = std::min(bound_, list_.Worst().AbsError);
            UpdateWindow();
        }
        return false;
    }

    // The window in the side's quantity from the bound on the relative error. A full list of
    // exact networks admits nothing more: the window closes and every loop ends at once.
    void UpdateWindow() {
        if (bound_ == 0 && list_.Full()) {
            lo_ = AboveAll;
            hi_ = -AboveAll;
            return;
        }
        const double widened = bound_ + WindowMargin;
        const double low = wanted_ * (1 - widened);
        const double high = wanted_ * (1 + widened);
        if (side_.outer == GroupKind::Series) {
            lo_ = low;
            hi_ = high;
        } else {
            lo_ = 1 / high;
            hi_ = low > 0 ? 1 / low : AboveAll;
        }
    }

    std::span<const double> values_;
    double wanted_;
    NetworkList& list_;
    NetworkSet& listed_;  // the networks of list_
    double betterThan_;   // the counted error that a network must be below
    double bound_;
    Side side_{};
    std::span<const double> x_;
    std::size_t n_ = 0;
    double target_ = 0;
    double lo_ = 0, hi_ = 0;
};

using ShapeSearch = void (CountSearch::*)();

struct ShapeOfParts {
    NetworkShape shape;
    ShapeSearch search;
};

// The shapes of each count of parts; among those of four parts, the quick ones come first.
constexpr ShapeOfParts TwoPartShapes[] = {{NetworkShape::Flat2, &CountSearch::Flat2}};
constexpr ShapeOfParts ThreePartShapes[] = {{NetworkShape::Flat3, &CountSearch::Flat3},
                                            {NetworkShape::LeafPair, &CountSearch::LeafPair}};
constexpr ShapeOfParts FourPartShapes[] = {
    {NetworkShape::Flat4, &CountSearch::Flat4},
    {NetworkShape::TwoPairs, &CountSearch::TwoPairs},
    {NetworkShape::TwoLeavesPair, &CountSearch::TwoLeavesPair},
    {NetworkShape::LeafTriple, &CountSearch::LeafTriple},
    {NetworkShape::LeafNested, &CountSearch::LeafNested}};
constexpr std::span<const ShapeOfParts> ShapesByCount[] = {
    {}, {}, TwoPartShapes, ThreePartShapes, FourPartShapes};

// How far the wanted value lies outside the values that networks of `shape` with an outer group
// of `kind` take: 1 within them, else the factor to the nearer end. A network's value grows
// with each of its parts, so the ends are those of all parts the smallest and all the largest.
double Remoteness(NetworkShape shape, GroupKind kind, std::span<const double> values,
                  double wanted) {
    const auto allOf = [&](std::size_t index) {
        const auto part = static_cast<std::uint16_t>(index);
        return NetworkValue({shape, kind, {part, part, part, part}}, values);
    };
    return std::max({1.0, allOf(0) / wanted, wanted / allOf(values.size() - 1)});
}

struct ShapeRun {
    ShapeSearch search;
    const Side* side;
    double remoteness;
};

// The shapes of `parts` on each side in the order they run: those that can come nearest to the
// wanted value first, so that the window has narrowed to what can be reached before the others
// run, which then end at once; among equals, the order of ShapesByCount.
std::vector<ShapeRun> ShapeRuns(int parts, std::span<const Side> sides, const NetworkQuery& query) {
    std::vector<ShapeRun> runs;
    for (const ShapeOfParts& shape : ShapesByCount[parts]) {
        for (const Side& side : sides) {
            runs.push_back({shape.search, &side,
                            Remoteness(shape.shape, side.outer, query.values, query.wanted)});
        }
    }
    std::stable_sort(runs.begin(), runs.end(), [](const ShapeRun& a, const ShapeRun& b) {
        return a.remoteness < b.remoteness;
    });
    return runs;
}

// A bound on the error of the best networks of k parts, as many as `list` holds, from the best
// of k - 1 parts: each of them with the smallest value in series, and with the largest in
// parallel, is a network of k parts, and no two of these are one network. The bound is a
// little wider than their errors, which are computed in another order than NetworkValue does.
double BoundFromFewerParts(const NetworkList& fewer, const NetworkQuery& query,
                           std::size_t capacity, std::vector<double>& errors) {
    if (capacity == 0 || 2 * fewer.Count() < capacity) return Unbounded;
    const double smallest = query.values.front();
    const double largest = query.values.back();
    errors.clear();
    for (std::size_t k = 0; k < fewer.Count(); ++k) {
        const double value = fewer[k].Value;
        for (const double grown : {value + smallest, Harmonic(value, largest)})
            errors.push_back(std::fabs((grown - query.wanted) / query.wanted));
    }
    std::nth_element(errors.begin(), errors.begin() + static_cast<std::ptrdiff_t>(capacity - 1),
                     errors.end());
    const double error = errors[capacity - 1];
    return error + 1e-14 * (1 + error);
}

// The steps of one search for its progress: the tables, then each shape on each side.
int ProgressSteps(int maxParts) {
    int steps = 2;  // the tables and the single resistors
    for (int parts = 2; parts <= maxParts; ++parts)
        steps += 2 * static_cast<int>(ShapesByCount[parts].size());
    return steps;
}

void BuildTables(const NetworkQuery& query, NetworkWorkspace& workspace) {
    BuildPairTables(query.values, PairJoint::Sum, workspace.seriesOhms, workspace.seriesSiemens,
                    workspace.scratch);
    BuildPairTables(query.values, PairJoint::Harmonic, workspace.parallelOhms,
                    workspace.parallelSiemens, workspace.scratch);
}

}  // namespace

NetworkWorkspace::NetworkWorkspace(std::size_t best) : lists(MaxNetworkParts, NetworkList(best)) {}

bool ReportsProgress(const NetworkQuery& query) {
    // Four parts build tables of every pair; from about E96 on that takes a visible while.
    return query.maxParts == MaxNetworkParts && query.values.size() > 500;
}

void FindNetworks(const NetworkQuery& asked, NetworkWorkspace& workspace, Progress& progress) {
    NetworkQuery query = asked;
    const bool reports = ReportsProgress(query);
    const auto step = [&] {
        if (reports) ReportOutsideFaultWatch([&] { progress.Advance(); });
    };
    if (reports) {
        ReportOutsideFaultWatch([&] {
            progress.StartStage(ProgressSteps(query.maxParts),
                                QT_TRANSLATE_NOOP("Ohmira", "Hledání..."));
        });
    }
    const FloatingPointFaultGuard guard;
    guard.Watch(query.wanted);

    std::vector<double>& conductances = workspace.conductances;
    conductances.resize(query.values.size());
    std::transform(query.values.rbegin(), query.values.rend(), conductances.begin(),
                   [](double ohms) { return 1 / ohms; });
    if (query.maxParts == MaxNetworkParts) BuildTables(query, workspace);
    step();
    const Side sides[] = {
        {GroupKind::Series, query.values, query.wanted, &workspace.seriesOhms,
         &workspace.parallelOhms},
        {GroupKind::Parallel, conductances, 1 / query.wanted, &workspace.parallelSiemens,
         &workspace.seriesSiemens},
    };

    // The counted error of the best network of fewer parts than those searched.
    double fewerPartsError = Unbounded;
    for (int parts = 1; parts <= query.maxParts; ++parts) {
        NetworkList& list = workspace.lists[parts - 1];
        list.Clear();
        if (parts > 1) {
            const NetworkList& fewer = workspace.lists[parts - 2];
            if (fewer.Count() > 0)
                fewerPartsError = std::min(fewerPartsError, CountedError(fewer[0].AbsError));
        }
        // After a hit, more parts cannot do better: their steps are done at once.
        if (fewerPartsError == 0) {
            for (std::size_t k = 0; k < 2 * ShapesByCount[parts].size(); ++k) step();
            continue;
        }
        const double bound = parts == 1
                                 ? Unbounded
                                 : BoundFromFewerParts(workspace.lists[parts - 2], query,
                                                       list.Capacity(), workspace.boundScratch);
        CountSearch search(query, list, workspace.listed, fewerPartsError, bound);
        if (parts == 1) {
            search.SetSide(sides[0]);
            search.Singles();
            step();
        }
        for (const ShapeRun& run : ShapeRuns(parts, sides, query)) {
            search.SetSide(*run.side);
            (search.*run.search)();
            step();
        }
        list.Sort([] {});
    }
    guard.Check(workspace.lists);
}
