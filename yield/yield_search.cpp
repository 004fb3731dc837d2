#include "yield_search.h"

#include <algorithm>
#include <cmath>
#include <queue>

#include "yield_integral.h"

namespace {

// A bound of a yield is raised by this before it is compared with computed yields, which lie
// within it of their exact values.
constexpr double QuadratureAllowance = 1e-6;

// The cells of the bound of a run (YieldBound): enough to part most runs from the best pairs,
// few enough to cost less than a yield.
constexpr int BoundCells = 3;
// The cells of the bound of a pair before its yield is computed.
constexpr int PairBoundCells = 4;

long long RankedYield(double yield) { return std::llround(yield / EqualYields); }

bool Touches(const YieldSearchInputs& inputs, const UoutRange& range) {
    return range.high >= inputs.low && range.low <= inputs.high;
}

bool WithinI1(const YieldSearchInputs& inputs, double i1) {
    const double magnitude = std::fabs(i1);
    if (inputs.i1Low && magnitude < *inputs.i1Low) return false;
    if (inputs.i1High && magnitude > *inputs.i1High) return false;
    return true;
}

// Whether the worst case of (r1, R2) moves the same way with R2 over the whole list, at every
// corner of the other inputs: then the pairs of r1 that touch the window are one run of R2.
// +1 rising, -1 falling, 0 not the same way.
int DirectionInR2(const YieldSearchInputs& inputs, double r1) {
    CircuitTolerances circuit = PairCircuit(inputs, r1, inputs.values.front());
    const double lowest = inputs.values.front() * (1 - circuit[Quantity::R2].tolerance);
    const double highest = inputs.values.back() * (1 + circuit[Quantity::R2].tolerance);
    std::array<std::size_t, QuantityCount> varying{};
    std::size_t count = 0;
    for (const Quantity q : {Quantity::Source, Quantity::Current, Quantity::R1, Quantity::Load}) {
        if (circuit.Varies(q)) varying[count++] = Index(q);
    }
    int direction = 0;
    CircuitPoint point = circuit.Nominal();
    for (unsigned corner = 0; corner < (1U << count); ++corner) {
        for (std::size_t k = 0; k < count; ++k)
            point[varying[k]] = circuit.inputs[varying[k]].At((corner >> k) & 1U ? 1 : -1);
        point[Index(Quantity::R2)] = lowest;
        const double low = Uout(circuit.circuit, point);
        point[Index(Quantity::R2)] = highest;
        const double high = Uout(circuit.circuit, point);
        const int here = high > low ? 1 : high < low ? -1 : 0;
        if (here == 0) continue;
        if (direction != 0 && here != direction) return 0;
        direction = here;
    }
    return direction == 0 ? 1 : direction;
}

// The indices of R2 whose pairs with r1 may touch the window: all of them, or one run.
std::pair<std::size_t, std::size_t> TouchingRun(const YieldSearchInputs& inputs, double r1) {
    const std::vector<double>& values = inputs.values;
    const int direction = DirectionInR2(inputs, r1);
    if (direction == 0) return {0, values.size()};
    const auto worst = [&](double r2) { return WorstCaseUout(PairCircuit(inputs, r1, r2)); };
    // Rising: from the first R2 whose highest output reaches the window's low edge up to the
    // last whose lowest output is still below its high edge; falling the other way round.
    const auto first = std::partition_point(values.begin(), values.end(), [&](double r2) {
        const UoutRange range = worst(r2);
        return direction > 0 ? range.high < inputs.low : range.low > inputs.high;
    });
    const auto last = std::partition_point(first, values.end(), [&](double r2) {
        const UoutRange range = worst(r2);
        return direction > 0 ? range.low <= inputs.high : range.high >= inputs.low;
    });
    return {static_cast<std::size_t>(first - values.begin()),
            static_cast<std::size_t>(last - values.begin())};
}

double NominalI1(const YieldSearchInputs& inputs, double r1, double r2) {
    const CircuitTolerances circuit = PairCircuit(inputs, r1, r2);
    return PairLoadAt(circuit.circuit, circuit.Nominal(), NominalUout(circuit)).i1;
}

// Pairs of one R1 and a run of R2, values[first] .. values[last - 1].
struct Run {
    std::size_t r1;
    std::size_t first, last;
};

// The runs of pairs that take part: their worst case touches the window and |I1| lies within
// its bounds.
std::vector<Run> TakingPart(const YieldSearchInputs& inputs, Progress& progress) {
    const std::vector<double>& values = inputs.values;
    std::vector<Run> runs;
    const std::size_t step = std::max<std::size_t>(1, values.size() / DecadeSearchProgressMax);
    for (std::size_t i = 0; i < values.size(); ++i) {
        if ((i + 1) % step == 0) progress.Advance();
        const auto [first, last] = TouchingRun(inputs, values[i]);
        // Only where the worst case moves one way with R2 does every pair of the run touch.
        const bool allTouch = last - first < values.size() || DirectionInR2(inputs, values[i]) != 0;
        std::size_t start = first;
        for (std::size_t j = first; j <= last; ++j) {
            bool takes = false;
            if (j < last) {
                takes = WithinI1(inputs, NominalI1(inputs, values[i], values[j])) &&
                        (allTouch ||
                         Touches(inputs, PairFigures(inputs, values[i], values[j]).worstCase));
            }
            if (!takes) {
                if (j > start) runs.push_back({i, start, j});
                start = j + 1;
            }
        }
    }
    return runs;
}

// The best pairs of the runs, found best first: every run and pair waits with the highest
// yield it may have. The run or pair of the highest key is taken: a run of more than one pair
// splits into halves, each with its own bound; a pair gets its yield; a pair with its yield
// known then ranks above every pair still waiting. Once as many pairs as wanted are known, the
// search ends at the first key below the last yield found.
class BestFirst {
  public:
    BestFirst(const YieldSearchInputs& inputs, const std::vector<Run>& runs) : inputs_(inputs) {
        for (const Run& run : runs) PushRun(run);
    }

    std::vector<PairYield> Best() {
        std::vector<PairYield> best;
        while (!waiting_.empty()) {
            const Waiting top = waiting_.top();
            if (best.size() >= inputs_.best && top.key < best.back().yield - 2 * EqualYields) break;
            waiting_.pop();
            switch (top.stage) {
                case Stage::Run:
                    Split(runs_[top.index], top.key);
                    break;
                case Stage::Split: {
                    const PairYield& pair = pairs_[top.index];
                    const YieldProblem problem{PairCircuit(inputs_, pair.r1, pair.r2),
                                               inputs_.distribution, inputs_.low, inputs_.high};
                    const double bound = YieldBound(problem, PairBoundCells) + QuadratureAllowance;
                    waiting_.push({std::min(bound, top.key), top.index, Stage::Bounded});
                    break;
                }
                case Stage::Bounded: {
                    PairYield& pair = pairs_[top.index];
                    pair.yield = PairYieldOf(inputs_, pair);
                    waiting_.push({pair.yield, top.index, Stage::Known});
                    break;
                }
                case Stage::Known:
                    best.push_back(pairs_[top.index]);
                    break;
            }
        }
        std::sort(best.begin(), best.end(), RanksBefore);
        if (best.size() > inputs_.best) best.resize(inputs_.best);
        return best;
    }

  private:
    // A run, a pair with its run's bound, a pair with its own bound, a pair with its yield.
    enum class Stage { Run, Split, Bounded, Known };

    struct Waiting {
        double key;         // a bound raised by QuadratureAllowance, or the computed yield
        std::size_t index;  // into runs_ or pairs_
        Stage stage;
        bool operator<(const Waiting& other) const { return key < other.key; }
    };

    // The bound of a whole run: the pair's bound with the tolerance box of R2 widened over the
    // whole run in one cell, which holds for every pair of it.
    double RunBound(const Run& run) const {
        const double tolerance = inputs_.circuit[Quantity::R2].tolerance;
        const double low = inputs_.values[run.first] * (1 - tolerance);
        const double high = inputs_.values[run.last - 1] * (1 + tolerance);
        YieldProblem problem{PairCircuit(inputs_, inputs_.values[run.r1], (low + high) / 2),
                             inputs_.distribution, inputs_.low, inputs_.high};
        problem.circuit[Quantity::R2].tolerance = (high - low) / (high + low);
        return YieldBound(problem, BoundCells, Quantity::R2) + QuadratureAllowance;
    }

    void PushRun(const Run& run) {
        runs_.push_back(run);
        waiting_.push({RunBound(run), runs_.size() - 1, Stage::Run});
    }

    void Split(Run run, double key) {
        if (run.last - run.first > 1) {
            const std::size_t middle = run.first + (run.last - run.first) / 2;
            PushRun({run.r1, run.first, middle});
            PushRun({run.r1, middle, run.last});
            return;
        }
        PairYield pair = PairFigures(inputs_, inputs_.values[run.r1], inputs_.values[run.first]);
        const bool known = pair.margin >= 0;
        if (known) pair.yield = 1;
        pairs_.push_back(pair);
        waiting_.push({known ? 1 : key, pairs_.size() - 1, known ? Stage::Known : Stage::Split});
    }

    const YieldSearchInputs& inputs_;
    std::vector<Run> runs_;
    std::vector<PairYield> pairs_;
    std::priority_queue<Waiting> waiting_;
};

NoPair ReasonForNone(const YieldSearchInputs& inputs, double& reach) {
    bool anyWithinI1 = false;
    double highest = -INFINITY, lowest = INFINITY;
    for (const double r1 : inputs.values) {
        for (const double r2 : inputs.values) {
            const PairYield pair = PairFigures(inputs, r1, r2);
            if (!WithinI1(inputs, pair.i1)) continue;
            anyWithinI1 = true;
            highest = std::max(highest, pair.worstCase.high);
            lowest = std::min(lowest, pair.worstCase.low);
        }
    }
    if (!anyWithinI1) return NoPair::OutsideI1;
    if (highest < inputs.low) {
        reach = highest;
        return NoPair::BelowWindow;
    }
    if (lowest > inputs.high) {
        reach = lowest;
        return NoPair::AboveWindow;
    }
    return NoPair::BetweenPairs;
}

}  // namespace

CircuitTolerances PairCircuit(const YieldSearchInputs& inputs, double r1, double r2) {
    CircuitTolerances circuit = inputs.circuit;
    circuit[Quantity::R1].nominal = r1;
    circuit[Quantity::R2].nominal = r2;
    return circuit;
}

bool RanksBefore(const PairYield& a, const PairYield& b) {
    const long long yieldA = RankedYield(a.yield), yieldB = RankedYield(b.yield);
    if (yieldA != yieldB) return yieldA > yieldB;
    if (a.margin != b.margin) return a.margin > b.margin;
    if (a.r1 != b.r1) return a.r1 < b.r1;
    return a.r2 < b.r2;
}

PairYield PairFigures(const YieldSearchInputs& inputs, double r1, double r2) {
    const CircuitTolerances circuit = PairCircuit(inputs, r1, r2);
    PairYield pair;
    pair.r1 = r1;
    pair.r2 = r2;
    pair.nominal = NominalUout(circuit);
    pair.worstCase = WorstCaseUout(circuit);
    pair.margin = std::min(pair.worstCase.low - inputs.low, inputs.high - pair.worstCase.high);
    pair.i1 = PairLoadAt(circuit.circuit, circuit.Nominal(), pair.nominal).i1;
    return pair;
}

double PairYieldOf(const YieldSearchInputs& inputs, const PairYield& pair) {
    if (pair.margin >= 0) return 1;
    if (!Touches(inputs, pair.worstCase)) return 0;
    return YieldOf(
        {PairCircuit(inputs, pair.r1, pair.r2), inputs.distribution, inputs.low, inputs.high});
}

YieldSearchResult FindBestYields(const YieldSearchInputs& inputs, Progress& progress) {
    YieldSearchResult result;
    progress.StartStage(DecadeSearchProgressMax, SearchingYieldsStatus);
    const std::vector<Run> runs = TakingPart(inputs, progress);
    for (const Run& run : runs) result.touching += run.last - run.first;
    if (runs.empty()) {
        result.noPair = ReasonForNone(inputs, result.reach);
        return result;
    }
    BestFirst search(inputs, runs);
    result.pairs = search.Best();
    return result;
}
