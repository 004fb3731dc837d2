#include "yield_integral.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <stdexcept>
#include <vector>

namespace {

// The nodes and weights of the Gauss-Legendre rule on -1 .. 1, found by Newton's method on the
// Legendre polynomial from the usual first guesses.
struct GaussRule {
    std::vector<double> nodes;
    std::vector<double> weights;
};

GaussRule MakeGaussRule(std::size_t count) {
    GaussRule rule{std::vector<double>(count), std::vector<double>(count)};
    const double n = static_cast<double>(count);
    for (std::size_t i = 0; i < count; ++i) {
        double x = std::cos(std::numbers::pi * (static_cast<double>(i) + 0.75) / (n + 0.5));
        double derivative = 1;
        for (int step = 0; step < 100; ++step) {
            double previous = 1, value = x;
            for (std::size_t k = 2; k <= count; ++k) {
                const double kd = static_cast<double>(k);
                const double next = ((2 * kd - 1) * x * value - (kd - 1) * previous) / kd;
                previous = value;
                value = next;
            }
            derivative = n * (x * value - previous) / (x * x - 1);
            const double change = value / derivative;
            x -= change;
            if (std::fabs(change) < 1e-16) break;
        }
        rule.nodes[i] = x;
        rule.weights[i] = 2 / ((1 - x * x) * derivative * derivative);
    }
    return rule;
}

// The Gauss rule of `count` nodes for the normal's density on -1 .. 1 as its weight: the
// recurrence of its orthogonal polynomials by the Stieltjes procedure on a fine Gauss-Legendre
// discretisation, the nodes as the roots of the last polynomial, and the Christoffel weights.
GaussRule MakeNormalRule(std::size_t count, const GaussRule& fine) {
    std::vector<double> mass(fine.nodes.size());
    for (std::size_t j = 0; j < mass.size(); ++j)
        mass[j] = fine.weights[j] * Density(Distribution::Normal, fine.nodes[j]);
    // The weight is even, so every alpha is 0: pi_{k+1}(x) = x pi_k(x) - beta_k pi_{k-1}(x).
    std::vector<double> beta(count + 1, 0);
    std::vector<double> previous(mass.size(), 0), current(mass.size(), 1);
    double norm = 0;
    for (const double m : mass) norm += m;
    const double total = norm;
    for (std::size_t k = 0; k < count; ++k) {
        std::vector<double> next(mass.size());
        for (std::size_t j = 0; j < mass.size(); ++j)
            next[j] = fine.nodes[j] * current[j] - beta[k] * previous[j];
        double nextNorm = 0;
        for (std::size_t j = 0; j < mass.size(); ++j) nextNorm += mass[j] * next[j] * next[j];
        beta[k + 1] = nextNorm / norm;
        previous = std::move(current);
        current = std::move(next);
        norm = nextNorm;
    }
    // The orthonormal polynomials at x, by the recurrence; their squares' sum and the last.
    const auto evaluate = [&](double x, double& squares) {
        double before = 0, value = 1 / std::sqrt(total);
        squares = value * value;
        for (std::size_t k = 0; k < count; ++k) {
            const double next =
                (x * value - (k > 0 ? std::sqrt(beta[k]) * before : 0)) / std::sqrt(beta[k + 1]);
            before = value;
            value = next;
            if (k + 1 < count) squares += value * value;
        }
        return value;
    };
    GaussRule rule;
    constexpr int Steps = 2000;
    double squares = 0;
    double left = -1, leftValue = evaluate(left, squares);
    for (int step = 1; step <= Steps; ++step) {
        double right = -1 + 2.0 * step / Steps, rightValue = evaluate(right, squares);
        if ((leftValue < 0) != (rightValue < 0)) {
            double a = left, b = right, aValue = leftValue;
            for (int halving = 0; halving < 80; ++halving) {
                const double middle = (a + b) / 2;
                const double middleValue = evaluate(middle, squares);
                if ((middleValue < 0) == (aValue < 0)) {
                    a = middle;
                    aValue = middleValue;
                } else {
                    b = middle;
                }
            }
            const double node = (a + b) / 2;
            evaluate(node, squares);
            rule.nodes.push_back(node);
            rule.weights.push_back(1 / squares);
        }
        left = right;
        leftValue = rightValue;
    }
    return rule;
}

const GaussRule& NormalRuleOf(std::size_t count) {
    static const auto rules = [] {
        const GaussRule fine = MakeGaussRule(400);
        std::vector<GaussRule> all(17);
        for (std::size_t k = 2; k < all.size(); ++k) all[k] = MakeNormalRule(k, fine);
        return all;
    }();
    return rules.at(count);
}

const GaussRule& GaussRuleOf(std::size_t count) {
    static const auto rules = [] {
        std::vector<GaussRule> all(33);
        for (std::size_t k = 2; k < all.size(); ++k) all[k] = MakeGaussRule(k);
        return all;
    }();
    if (count < 2 || count >= rules.size()) throw std::out_of_range("Gauss rule of 2 .. 32 nodes");
    return rules[count];
}

// Where an output lies against the window.
enum class Side { Below, Inside, Above };

// The inputs that vary, the closed one first, then by decreasing effect on the output.
class YieldIntegrand {
  public:
    // `open`, if given, is never the closed input.
    explicit YieldIntegrand(const YieldProblem& problem, std::optional<Quantity> open = {})
        : problem_(problem) {
        const CircuitTolerances& circuit = problem.circuit;
        std::array<double, QuantityCount> effect{};
        for (std::size_t q = 0; q < QuantityCount; ++q) {
            const auto quantity = static_cast<Quantity>(q);
            if (!circuit.Varies(quantity)) continue;
            const OutputLine line = OutputLineOf(circuit, quantity, circuit.Nominal());
            effect[q] = std::fabs(line.high - line.low);
            dims_[count_++] = quantity;
        }
        std::stable_sort(
            dims_.begin(), dims_.begin() + static_cast<std::ptrdiff_t>(count_),
            [&](Quantity a, Quantity b) { return effect[Index(a)] > effect[Index(b)]; });
        if (open && count_ > 1 && dims_[0] == *open) std::swap(dims_[0], dims_[1]);
        for (std::size_t k = 0; k < count_; ++k) effects_[k] = effect[Index(dims_[k])];
    }

    // How far the output moves along input k from one end of its tolerance to the other, the
    // other inputs at their nominal values.
    double Effect(std::size_t k) const { return effects_[k]; }

    std::size_t Count() const { return count_; }
    Quantity Dim(std::size_t k) const { return dims_[k]; }
    const Toleranced& InputOf(std::size_t k) const { return problem_.circuit[dims_[k]]; }

    Side SideOf(double uout) const {
        if (uout < problem_.low) return Side::Below;
        if (uout > problem_.high) return Side::Above;
        return Side::Inside;
    }

    double Output(const CircuitPoint& point) const { return Uout(problem_.circuit.circuit, point); }

    // The interval of u of the closed input for which the output lies in the window, the other
    // inputs as in `point`. An empty interval is written at the end the window lies beyond
    // (a = b = 1 when the output stays below the window, -1 above), so that its ends move
    // monotonically with the other inputs.
    std::array<double, 2> ClosedInterval(const CircuitPoint& point) const {
        return ClosedInterval(OutputLineOf(problem_.circuit, dims_[0], point));
    }

    std::array<double, 2> ClosedInterval(const OutputLine& line) const {
        const double low = problem_.low, high = problem_.high;
        const auto solve = [&](double uout) { return std::clamp(line.Solve(uout), -1.0, 1.0); };
        if (line.high == line.low) {
            switch (SideOf(line.low)) {
                case Side::Below:
                    return {1, 1};
                case Side::Above:
                    return {-1, -1};
                case Side::Inside:
                    return {-1, 1};
            }
        }
        if (line.high > line.low) {
            if (high < line.low) return {-1, -1};
            if (low > line.high) return {1, 1};
            return {low <= line.low ? -1 : solve(low), high >= line.high ? 1 : solve(high)};
        }
        if (high < line.high) return {1, 1};
        if (low > line.low) return {-1, -1};
        return {high >= line.low ? -1 : solve(high), low <= line.high ? 1 : solve(low)};
    }

    double ShareOf(double a, double b) const {
        if (!(b > a)) return 0;
        return ShareBelow(problem_.distribution, b) - ShareBelow(problem_.distribution, a);
    }

    double ClosedShare(const CircuitPoint& point) const {
        const auto [a, b] = ClosedInterval(point);
        return ShareOf(a, b);
    }

    // Sets the inputs 0 .. count - 1 of `point` to the corner whose bits are `corner`.
    void SetCorner(CircuitPoint& point, std::size_t count, unsigned corner) const {
        for (std::size_t k = 0; k < count; ++k)
            point[Index(dims_[k])] = InputOf(k).At((corner >> k) & 1U ? 1 : -1);
    }

    Distribution Shape() const { return problem_.distribution; }
    const YieldProblem& Problem() const { return problem_; }

  private:
    const YieldProblem& problem_;
    std::array<Quantity, QuantityCount> dims_{};
    std::array<double, QuantityCount> effects_{};
    std::size_t count_ = 0;
};

class ExactYield {
  public:
    ExactYield(const YieldIntegrand& integrand, const YieldRule& rule)
        : integrand_(integrand),
          normal_(integrand.Shape() == Distribution::Normal),
          pieceNodes_(normal_ ? rule.normalPieceNodes : rule.pieceNodes),
          outerByPieces_(!normal_ || rule.normalNodes == 0) {
        if (outerByPieces_) return;
        for (std::size_t level = 2; level < integrand.Count(); ++level) {
            normalRules_[level] = &NormalRuleOf(
                NormalNodesOf(integrand.Effect(level), integrand.Effect(0), rule.normalNodes));
        }
    }

    // The integral over the inputs 1 .. level, the closed input's share innermost.
    double Integrate(std::size_t level, CircuitPoint& point) const {
        if (level == 0) return integrand_.ClosedShare(point);
        if (level >= 2 && !outerByPieces_) return IntegrateWhole(level, point);
        const CutList cuts = Cuts(level, point);
        double total = 0;
        for (std::size_t piece = 0; piece + 1 < cuts.count; ++piece)
            total += IntegratePiece(level, cuts.at[piece], cuts.at[piece + 1], point);
        return total;
    }

  private:
    // -1, 1 and every u of input `level` at which a corner of the inner inputs' box crosses an
    // edge of the window, ascending.
    struct CutList {
        std::array<double, 2 + 2 * (1U << (QuantityCount - 1))> at;
        std::size_t count = 0;
    };

    CutList Cuts(std::size_t level, CircuitPoint& point) const {
        CutList cuts;
        cuts.at[cuts.count++] = -1;
        cuts.at[cuts.count++] = 1;
        const Quantity quantity = integrand_.Dim(level);
        const YieldProblem& problem = integrand_.Problem();
        for (unsigned corner = 0; corner < (1U << level); ++corner) {
            integrand_.SetCorner(point, level, corner);
            const OutputLine line = OutputLineOf(problem.circuit, quantity, point);
            for (const double edge : {problem.low, problem.high}) {
                if ((edge - line.low) * (edge - line.high) < 0)
                    cuts.at[cuts.count++] = std::clamp(line.Solve(edge), -1.0, 1.0);
            }
        }
        std::sort(cuts.at.begin(), cuts.at.begin() + static_cast<std::ptrdiff_t>(cuts.count));
        return cuts;
    }

    double IntegratePiece(std::size_t level, double a, double b, CircuitPoint& point) const {
        if (!(b > a)) return 0;
        const std::size_t slot = Index(integrand_.Dim(level));
        const Toleranced& input = integrand_.InputOf(level);
        point[slot] = input.At((a + b) / 2);
        switch (InnerSide(level, point)) {
            case Whole::Inside:
                return integrand_.ShareOf(a, b);
            case Whole::Outside:
                return 0;
            case Whole::Mixed:
                break;
        }
        const double half = (b - a) / 2, middle = (a + b) / 2;
        // The normal's density varies over a whole tolerance as a polynomial of high degree
        // would, over a short piece as one of low degree.
        const GaussRule& rule = GaussRuleOf(
            normal_
                ? std::clamp<std::size_t>(
                      static_cast<std::size_t>(std::ceil(static_cast<double>(pieceNodes_) * half)),
                      MinPieceNodes, pieceNodes_)
                : pieceNodes_);
        double sum = 0;
        for (std::size_t i = 0; i < rule.nodes.size(); ++i) {
            const double u = middle + half * rule.nodes[i];
            point[slot] = input.At(u);
            sum += rule.weights[i] * Density(integrand_.Shape(), u) * Integrate(level - 1, point);
        }
        return half * sum;
    }

    enum class Whole { Inside, Outside, Mixed };

    // Where the whole box of the inner inputs lies, input `level` as in `point`.
    Whole InnerSide(std::size_t level, CircuitPoint& point) const {
        bool below = false, inside = false, above = false;
        for (unsigned corner = 0; corner < (1U << level); ++corner) {
            integrand_.SetCorner(point, level, corner);
            switch (integrand_.SideOf(integrand_.Output(point))) {
                case Side::Below:
                    below = true;
                    break;
                case Side::Inside:
                    inside = true;
                    break;
                case Side::Above:
                    above = true;
                    break;
            }
        }
        if (inside && !below && !above) return Whole::Inside;
        if (!inside && (below != above)) return Whole::Outside;
        return Whole::Mixed;
    }

    // The weaker an input's effect against the closed input's, the nearer the integrand comes to
    // a polynomial of low degree along it, and the fewer nodes it needs: one fewer from half the
    // closed input's effect down, about half from a tenth, one fewer again from a fiftieth. Three
    // nodes for the inputs near a tenth miss the yield by more than a millionth.
    static std::size_t NormalNodesOf(double effect, double closedEffect, std::size_t nodes) {
        if (effect > closedEffect / 2) return nodes;
        if (effect > closedEffect / 10) return nodes - 1;
        const std::size_t half = effect > closedEffect / 50 ? (nodes + 1) / 2 : nodes / 2;
        return std::max<std::size_t>(2, half);
    }

    // An input of a normal: the normal's own Gauss rule over the whole tolerance. The density
    // at the cut is a hundredth of its peak, so the breaks of the integrand are small, and the
    // rule needs neither the splits nor many nodes.
    double IntegrateWhole(std::size_t level, CircuitPoint& point) const {
        const std::size_t slot = Index(integrand_.Dim(level));
        const Toleranced& input = integrand_.InputOf(level);
        double sum = 0;
        const GaussRule& rule = *normalRules_.at(level);
        for (std::size_t i = 0; i < rule.nodes.size(); ++i) {
            point[slot] = input.At(rule.nodes[i]);
            sum += rule.weights[i] * Integrate(level - 1, point);
        }
        return sum;
    }

    const YieldIntegrand& integrand_;
    static constexpr std::size_t MinPieceNodes = 4;

    bool normal_;
    std::size_t pieceNodes_;
    bool outerByPieces_;
    std::array<const GaussRule*, QuantityCount> normalRules_{};
};

// Steps an odometer whose digit k runs from 0 to bases[k] - 1, the first fastest; false once
// it has run through.
bool NextDigits(std::array<std::size_t, QuantityCount>& digits, std::size_t count,
                const std::array<std::size_t, QuantityCount>& bases) {
    for (std::size_t k = 0; k < count; ++k) {
        if (++digits[k] < bases[k]) return true;
        digits[k] = 0;
    }
    return false;
}

// The cells of each outer input: `cells` for the one of the largest effect, fewer in
// proportion to their effect for the others, at least one; one for `whole`.
std::array<std::size_t, QuantityCount> CellsOf(const YieldIntegrand& integrand, int cells,
                                               std::optional<Quantity> whole) {
    std::array<std::size_t, QuantityCount> counts{};
    const std::size_t outer = integrand.Count() - 1;
    const double largest = outer > 0 ? integrand.Effect(1) : 0;
    for (std::size_t k = 0; k < outer; ++k) {
        const double share = largest > 0 ? integrand.Effect(k + 1) / largest : 0;
        counts[k] = static_cast<std::size_t>(
            std::clamp(std::lround(cells * share), 1L, static_cast<long>(cells)));
        if (whole && integrand.Dim(k + 1) == *whole) counts[k] = 1;
    }
    return counts;
}

}  // namespace

double YieldOf(const YieldProblem& problem, const YieldRule& rule) {
    const YieldIntegrand integrand(problem);
    CircuitPoint point = problem.circuit.Nominal();
    if (integrand.Count() == 0)
        return integrand.SideOf(integrand.Output(point)) == Side::Inside ? 1 : 0;
    const double yield = ExactYield(integrand, rule).Integrate(integrand.Count() - 1, point);
    return std::clamp(yield, 0.0, 1.0);
}

double YieldBound(const YieldProblem& problem, int cells, std::optional<Quantity> whole) {
    if (cells < 1 || cells > MaxBoundCells) throw std::out_of_range("bound cells 1 .. 4");
    // The closed input's share takes its distribution, which a widened box no longer has.
    const YieldIntegrand integrand(problem, whole);
    if (integrand.Count() == 0) return YieldOf(problem);
    if (whole && integrand.Dim(0) == *whole) return 1;
    const std::size_t outer = integrand.Count() - 1;
    const std::array<std::size_t, QuantityCount> counts = CellsOf(integrand, cells, whole);
    std::array<std::size_t, QuantityCount> sides{};
    for (std::size_t k = 0; k < outer; ++k) sides[k] = counts[k] + 1;
    // The closed input's interval and the output's direction along it at every grid point, the
    // first outer input fastest.
    constexpr std::size_t MaxGridPoints =
        (MaxBoundCells + 1) * (MaxBoundCells + 1) * (MaxBoundCells + 1);
    std::array<std::array<double, 2>, MaxGridPoints> intervals;
    std::array<int, MaxGridPoints> directions;
    std::array<std::size_t, QuantityCount> digits{};
    CircuitPoint point = problem.circuit.Nominal();
    std::size_t points = 0;
    do {
        for (std::size_t k = 0; k < outer; ++k) {
            point[Index(integrand.Dim(k + 1))] = integrand.InputOf(k + 1).At(
                -1 + 2 * static_cast<double>(digits[k]) / static_cast<double>(counts[k]));
        }
        const OutputLine line = OutputLineOf(problem.circuit, integrand.Dim(0), point);
        intervals[points] = integrand.ClosedInterval(line);
        directions[points] = line.high > line.low ? 1 : line.high < line.low ? -1 : 0;
        ++points;
    } while (NextDigits(digits, outer, sides));

    // The share of each cell of each input, and the grid offsets of a cell's corners from its
    // first corner.
    std::array<std::array<double, MaxBoundCells>, QuantityCount> shares{};
    for (std::size_t k = 0; k < outer; ++k) {
        const auto count = static_cast<double>(counts[k]);
        for (std::size_t cell = 0; cell < counts[k]; ++cell) {
            const auto edge = static_cast<double>(cell);
            shares[k][cell] = ShareBelow(problem.distribution, -1 + 2 * (edge + 1) / count) -
                              ShareBelow(problem.distribution, -1 + 2 * edge / count);
        }
    }
    std::array<std::size_t, 1U << (QuantityCount - 1)> corners{};
    for (unsigned corner = 0; corner < (1U << outer); ++corner) {
        std::size_t offset = 0, stride = 1;
        for (std::size_t k = 0; k < outer; stride *= sides[k], ++k) {
            if ((corner >> k) & 1U) offset += stride;
        }
        corners[corner] = offset;
    }
    double bound = 0;
    digits = {};
    do {
        std::size_t base = 0, stride = 1;
        double mass = 1;
        for (std::size_t k = 0; k < outer; stride *= sides[k], ++k) {
            mass *= shares[k][digits[k]];
            base += digits[k] * stride;
        }
        double a = 1, b = -1;
        bool sameDirection = directions[base] != 0;
        for (unsigned corner = 0; corner < (1U << outer); ++corner) {
            const std::size_t at = base + corners[corner];
            a = std::min(a, intervals[at][0]);
            b = std::max(b, intervals[at][1]);
            sameDirection = sameDirection && directions[at] == directions[base];
        }
        bound += sameDirection ? mass * integrand.ShareOf(a, b) : mass;
    } while (NextDigits(digits, outer, counts));
    return std::min(bound, 1.0);
}
