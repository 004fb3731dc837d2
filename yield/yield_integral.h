#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "circuit_tolerances.h"
#include "distribution.h"

// The yield of one design: the probability that its output lies in a window, every input drawn
// independently from one distribution over its tolerance. It is computed, not sampled.
//
// Each input is standardised to u in -1 .. 1. The output is monotonic in each input, so for the
// other inputs fixed, the values of the input with the largest effect (the "closed" input) that
// keep the output in the window form an interval, found exactly from the input's output line;
// its probability is a difference of the distribution's shares. The remaining inputs (at most
// three) are integrated by Gauss quadrature, one nested integral each. The integrand is smooth
// except where a corner of the inner inputs' box crosses an edge of the window; for the uniform
// distribution, whose density at the ends is that of its middle, those points are found exactly
// (the output line again) and each integral is split there, so that every piece is smooth. A
// piece where every inner corner lies inside the window adds its whole probability; one where
// all lie on one side adds nothing.

struct YieldProblem {
    CircuitTolerances circuit;
    Distribution distribution = Distribution::Normal;
    double low = 0;  // the window, volts, low < high
    double high = 0;
};

// The quadrature. With the uniform distribution, every integral is split at its breaks and each
// piece takes Gauss-Legendre with `pieceNodes` (2 .. 32). With the normal, the innermost
// integral is split likewise and takes `normalPieceNodes` on a piece as long as the whole
// tolerance, fewer on a shorter one, since the density varies less; the outer ones, whose breaks
// the inner integrals have smoothed into higher derivatives, small since the density at the cut is
// a hundredth of its peak, take the Gauss rule of the cut normal itself with `normalNodes`
// (2 .. 16) over the whole tolerance for an input of at least half the closed input's effect,
// fewer for a weaker one; 0 splits those too, the slowest and surest way, for checks. The
// defaults keep every yield within 5e-7 of the surest way's on thousands of random problems,
// inside the 1e-6 promised.
struct YieldRule {
    std::size_t pieceNodes = 5;
    std::size_t normalPieceNodes = 16;
    std::size_t normalNodes = 7;
};

// The yield, 0 .. 1.
double YieldOf(const YieldProblem& problem, const YieldRule& rule = {});

// A rule of few nodes for a first estimate of a yield, about a fifth of the default rule's work.
// Its estimates stay within 6e-4 of the default rule's yields on thousands of random problems
// and on whole searches; EstimateAllowance leaves more than fifteen times that.
inline constexpr YieldRule EstimateRule{3, 8, 4};
inline constexpr double EstimateAllowance = 1e-2;

// A bound that the yield never exceeds: the inputs other than the closed one are cut into
// `cells` equal parts of u each. In a cell of their box, the lowest and the highest output at a
// value of the closed input lie at corners of the cell, so the closed input's values for which
// some point of the cell keeps the output in the window lie from the lowest lower end to the
// highest upper end of the corners' intervals, where the output moves the same way along the
// closed input at every corner (else the cell counts whole). Cheap for few cells, and closer to
// the yield the more there are.
// `cells` (1 .. MaxBoundCells) is the count of the input of the largest effect after the closed
// one; the others get fewer in proportion to their effect, at least one. `whole` gets one cell
// whatever its effect: with one cell, an input's distribution plays no part, so its box may be
// widened to cover many nominal values at once.
inline constexpr int MaxBoundCells = 4;
double YieldBound(const YieldProblem& problem, int cells,
                  std::optional<Quantity> whole = std::nullopt);
