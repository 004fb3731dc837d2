#include "yield_search.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cfenv>
#include <cmath>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <queue>
#include <system_error>
#include <thread>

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

// Runs a task for every index of a batch on the machine's cores, the calling thread one of them,
// and returns once all are done. One pool serves every search: its threads start with the first
// batch of more than one task and live as long as the program, since starting and ending them
// takes as long as a small search. One caller at a time runs its batch; another waits. Between
// batches, which follow one another closely, the threads wait awake a little before they sleep,
// since waking a thread takes as long as a few tasks. Floating-point flags are the raising
// thread's own: those the tasks raise on the workers are raised again on the calling thread,
// where its fault check reads them.
class Workers {
  public:
    using Task = std::function<void(std::size_t)>;

    static Workers& Shared() {
        static Workers* const workers = new Workers;
        return *workers;
    }

    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;
    // The program's end neither waits for the threads nor joins them.
    ~Workers() = delete;

    // The threads that share a batch, the calling one included.
    static std::size_t Count() {
        constexpr std::size_t MostThreads = 8;
        return std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, MostThreads);
    }

    void Run(std::size_t count, const Task& task) {
        const std::lock_guard caller(callerMutex_);
        if (count > 1 && !started_) Start();
        {
            // Under the mutex, so that a worker going to sleep cannot miss the batch.
            const std::lock_guard lock(mutex_);
            task_ = &task;
            count_ = count;
            next_ = 0;
            active_ = threads_;
            faults_ = 0;
            error_ = nullptr;
            ++batch_;
        }
        wake_.notify_all();
        TakeTasks();
        AwakeUntil([this] { return active_ == 0; });
        std::unique_lock lock(mutex_);
        finished_.wait(lock, [this] { return active_ == 0; });
        if (faults_ != 0) std::feraiseexcept(faults_);
        if (error_) std::rethrow_exception(error_);
    }

  private:
    Workers() = default;

    // As many threads as the system gives, up to Count(); with none the caller does every task.
    void Start() {
        started_ = true;
        try {
            // A thread started now waits for the next batch, not for one that went before it
            // (whose task is gone): it counts from the batches run so far.
            for (std::size_t k = 1; k < Count(); ++k) {
                std::thread([this, seen = batch_.load()] { Work(seen); }).detach();
                const std::lock_guard lock(mutex_);
                ++threads_;
            }
        } catch (const std::system_error&) {
            // The threads started so far share the batches.
        }
    }

    // A worker awake takes a batch and reports its end without the mutex: many workers waiting
    // for one mutex at each batch cost more than the batch's tasks.
    [[noreturn]] void Work(std::size_t seen) {
        for (;;) {
            const auto woken = [&] { return batch_ != seen; };
            AwakeUntil(woken);
            if (!woken()) {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, woken);
            }
            seen = batch_;
            std::feclearexcept(FE_ALL_EXCEPT);
            TakeTasks();
            faults_ |= std::fetestexcept(FE_ALL_EXCEPT);
            if (--active_ == 0) {
                const std::lock_guard lock(mutex_);
                finished_.notify_one();
            }
        }
    }

    void TakeTasks() {
        for (std::size_t index = next_++; index < count_; index = next_++) {
            try {
                (*task_)(index);
            } catch (...) {
                const std::lock_guard lock(mutex_);
                if (!error_) error_ = std::current_exception();
            }
        }
    }

    template <typename Condition>
    static void AwakeUntil(const Condition& condition) {
        constexpr int Rounds = 2000;
        for (int round = 0; round < Rounds && !condition(); ++round) std::this_thread::yield();
    }

    std::mutex callerMutex_;  // held by the caller of a batch throughout
    std::mutex mutex_;
    std::condition_variable wake_, finished_;
    std::size_t threads_ = 0;
    bool started_ = false;
    // The batch: written by the caller under the mutex before it counts the batch, which a
    // worker reads first; atomic where the workers write them or read them without the mutex.
    const Task* task_ = nullptr;
    std::size_t count_ = 0;
    std::atomic<std::size_t> next_ = 0;
    std::atomic<std::size_t> batch_ = 0;   // counts the batches, so that a worker sees a new one
    std::atomic<std::size_t> active_ = 0;  // the workers not yet through the batch
    std::atomic<int> faults_ = 0;
    std::exception_ptr error_;
};

// The runs of pairs of values[i] as R1 that take part: their worst case touches the window and
// |I1| lies within its bounds.
std::vector<Run> RunsTakingPart(const YieldSearchInputs& inputs, std::size_t i) {
    const std::vector<double>& values = inputs.values;
    std::vector<Run> runs;
    const auto [first, last] = TouchingRun(inputs, values[i]);
    // Only where the worst case moves one way with R2 does every pair of the run touch.
    const bool allTouch = last - first < values.size() || DirectionInR2(inputs, values[i]) != 0;
    std::size_t start = first;
    for (std::size_t j = first; j <= last; ++j) {
        bool takes = false;
        if (j < last) {
            takes =
                WithinI1(inputs, NominalI1(inputs, values[i], values[j])) &&
                (allTouch || Touches(inputs, PairFigures(inputs, values[i], values[j]).worstCase));
        }
        if (!takes) {
            if (j > start) runs.push_back({i, start, j});
            start = j + 1;
        }
    }
    return runs;
}

// The runs of every R1, an eighth of the list at a time on the workers.
std::vector<Run> TakingPart(const YieldSearchInputs& inputs, Progress& progress, Workers& workers) {
    const std::size_t count = inputs.values.size();
    std::vector<std::vector<Run>> runsOf(count);
    const std::size_t step = std::max<std::size_t>(1, count / DecadeSearchProgressMax);
    for (std::size_t start = 0; start < count; start += step) {
        const std::size_t end = std::min(count, start + step);
        workers.Run(end - start,
                    [&](std::size_t k) { runsOf[start + k] = RunsTakingPart(inputs, start + k); });
        if (end - start == step) progress.Advance();
    }
    std::vector<Run> runs;
    for (const std::vector<Run>& some : runsOf) runs.insert(runs.end(), some.begin(), some.end());
    return runs;
}

// The best pairs of the runs, found best first: every run and pair waits with the highest
// yield it may have. The run or pair of the highest key is taken: a run of more than one pair
// splits into halves, each with its own bound; a pair gets its own bound, then an estimate of
// its yield (raised by EstimateAllowance), then its yield; a pair with its yield known then
// ranks above every pair still waiting. Once as many pairs as wanted are known, the search ends
// at the first key below the last yield found.
// The runs and pairs of the highest keys are taken in batches, side by side on the workers,
// each batch with about two yields' work for every worker: taking one early changes no result,
// only the order of the work.
class BestFirst {
  public:
    BestFirst(const YieldSearchInputs& inputs, const std::vector<Run>& runs, Workers& workers)
        : inputs_(inputs), workers_(workers) {
        std::vector<double> bounds(runs.size());
        workers_.Run(runs.size(), [&](std::size_t k) { bounds[k] = RunBound(runs[k]); });
        for (std::size_t k = 0; k < runs.size(); ++k) PushRun(runs[k], bounds[k]);
    }

    std::vector<PairYield> Best() {
        std::vector<PairYield> best;
        while (!waiting_.empty()) {
            const Waiting top = waiting_.top();
            if (Finished(best, top)) break;
            if (top.stage == Stage::Known) {
                waiting_.pop();
                best.push_back(pairs_[top.index]);
            } else {
                AdvanceBatch(best);
            }
        }
        std::sort(best.begin(), best.end(), RanksBefore);
        if (best.size() > inputs_.best) best.resize(inputs_.best);
        return best;
    }

  private:
    // A run, a pair with its run's bound, with its own bound, with its estimate, with its yield.
    enum class Stage { Run, Split, Bounded, Estimated, Known };

    struct Waiting {
        double key;         // a bound raised by QuadratureAllowance, or the computed yield
        std::size_t index;  // into runs_ or pairs_
        Stage stage;
        bool operator<(const Waiting& other) const { return key < other.key; }
    };

    // What a waiting run or pair becomes: the halves of a run with their bounds, or the next
    // stage of a pair, with the pair itself where it comes of a run of one.
    struct Advanced {
        std::array<Run, 2> halves{};
        std::array<double, 2> bounds{};
        bool split = false;
        std::optional<PairYield> pair;
        Waiting next{};
    };

    bool Finished(const std::vector<PairYield>& best, const Waiting& top) const {
        return best.size() >= inputs_.best && top.key < best.back().yield - 2 * EqualYields;
    }

    // The work of advancing a run or pair of the stage, in estimates of a yield: a yield takes
    // about five, a bound or a split much less than one.
    static std::size_t WorkOf(Stage stage) {
        switch (stage) {
            case Stage::Bounded:
                return 1;
            case Stage::Estimated:
                return 5;
            default:
                return 0;
        }
    }

    // Advances the runs and pairs of the highest keys, up to two yields' work for each worker,
    // the known pairs among them set aside.
    void AdvanceBatch(const std::vector<PairYield>& best) {
        std::vector<Waiting> batch, known;
        std::size_t work = 0;
        while (work < WorkInBatch && batch.size() < MostInBatch && !waiting_.empty()) {
            const Waiting top = waiting_.top();
            if (Finished(best, top)) break;
            waiting_.pop();
            (top.stage == Stage::Known ? known : batch).push_back(top);
            work += WorkOf(top.stage);
        }
        for (const Waiting& waiting : known) waiting_.push(waiting);
        std::vector<Advanced> advanced(batch.size());
        workers_.Run(batch.size(), [&](std::size_t k) { advanced[k] = Advance(batch[k]); });
        for (const Advanced& next : advanced) {
            if (next.split) {
                for (std::size_t half = 0; half < 2; ++half)
                    PushRun(next.halves[half], next.bounds[half]);
                continue;
            }
            Waiting waiting = next.next;
            if (next.pair) {
                pairs_.push_back(*next.pair);
                waiting.index = pairs_.size() - 1;
            }
            if (waiting.stage == Stage::Known) pairs_[waiting.index].yield = waiting.key;
            waiting_.push(waiting);
        }
    }

    // Reads runs_ and pairs_ only, so that the items of a batch advance side by side.
    Advanced Advance(const Waiting& top) const {
        Advanced advanced;
        switch (top.stage) {
            case Stage::Run: {
                const Run& run = runs_[top.index];
                if (run.last - run.first > 1) {
                    const std::size_t middle = run.first + (run.last - run.first) / 2;
                    advanced.halves = {Run{run.r1, run.first, middle},
                                       Run{run.r1, middle, run.last}};
                    for (std::size_t half = 0; half < 2; ++half)
                        advanced.bounds[half] = RunBound(advanced.halves[half]);
                    advanced.split = true;
                    break;
                }
                const PairYield pair =
                    PairFigures(inputs_, inputs_.values[run.r1], inputs_.values[run.first]);
                const bool known = pair.margin >= 0;
                advanced.pair = pair;
                advanced.next = {known ? 1 : top.key, 0, known ? Stage::Known : Stage::Split};
                break;
            }
            case Stage::Split: {
                const double bound =
                    YieldBound(ProblemOf(pairs_[top.index]), PairBoundCells) + QuadratureAllowance;
                advanced.next = {std::min(bound, top.key), top.index, Stage::Bounded};
                break;
            }
            case Stage::Bounded: {
                const double estimate =
                    YieldOf(ProblemOf(pairs_[top.index]), EstimateRule) + EstimateAllowance;
                advanced.next = {std::min(estimate, top.key), top.index, Stage::Estimated};
                break;
            }
            case Stage::Estimated:
                advanced.next = {PairYieldOf(inputs_, pairs_[top.index]), top.index, Stage::Known};
                break;
            case Stage::Known:
                advanced.next = top;
                break;
        }
        return advanced;
    }

    YieldProblem ProblemOf(const PairYield& pair) const {
        return {PairCircuit(inputs_, pair.r1, pair.r2), inputs_.distribution, inputs_.low,
                inputs_.high};
    }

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

    void PushRun(const Run& run, double bound) {
        runs_.push_back(run);
        waiting_.push({bound, runs_.size() - 1, Stage::Run});
    }

    const YieldSearchInputs& inputs_;
    Workers& workers_;
    std::vector<Run> runs_;
    std::vector<PairYield> pairs_;
    std::priority_queue<Waiting> waiting_;
    // Enough for every worker, few enough that the work done in vain at the end stays little;
    // the runs and bounds, much cheaper than a yield, fill a batch up to many more.
    const std::size_t WorkInBatch = 2 * WorkOf(Stage::Estimated) * Workers::Count();
    const std::size_t MostInBatch = 16 * Workers::Count();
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
    Workers& workers = Workers::Shared();
    const std::vector<Run> runs = TakingPart(inputs, progress, workers);
    for (const Run& run : runs) result.touching += run.last - run.first;
    if (runs.empty()) {
        result.noPair = ReasonForNone(inputs, result.reach);
        return result;
    }
    BestFirst search(inputs, runs, workers);
    result.pairs = search.Best();
    return result;
}
