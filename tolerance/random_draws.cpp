/*
 * Seeds the generator and builds the tables that StandardNormal::Draw reads, and holds the two
 * rarer ways a draw is settled, the wedge test and the tail. The tables are built once and only
 * read afterwards.
 */
#include "random_draws.h"

#include <cmath>

namespace {

// The unnormalised density and its inverse on x >= 0.
double Density(double x) { return std::exp(-0.5 * x * x); }
double InverseDensity(double y) { return std::sqrt(-2 * std::log(y)); }

}  // namespace

RandomBits::RandomBits(std::uint64_t seed) {
    // The seed moves on before each word and the mixing is reversible, so the four words differ.
    // They are thus never all zero, a state the generator could not leave.
    for (std::uint64_t& word : state_) {
        std::uint64_t z = (seed += 0x9e3779b97f4a7c15);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
        z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
        word = z ^ (z >> 31);
    }
}

const StandardNormal& StandardNormal::Table() {
    static const StandardNormal table;
    return table;
}

StandardNormal::StandardNormal() {
    edge_[0] = LayerArea / Density(TailStart);
    edge_[1] = TailStart;
    // A layer edge_[i] wide needs the height LayerArea / edge_[i], which added to the density at
    // its edge gives the density at the next.
    for (std::size_t i = 1; i + 1 < Layers; ++i)
        edge_[i + 1] = InverseDensity(Density(edge_[i]) + LayerArea / edge_[i]);
    edge_[Layers] = 0;
    for (std::size_t i = 0; i <= Layers; ++i) height_[i] = Density(edge_[i]);
}

bool StandardNormal::InWedge(std::size_t layer, double x, double height) const {
    return height_[layer] + height * (height_[layer + 1] - height_[layer]) < Density(x);
}

double StandardNormal::Tail(RandomBits& bits) {
    for (;;) {
        // UnitInterval stays below 1, so the logarithm is finite.
        const double x = -std::log1p(-UnitInterval(bits.Next())) / TailStart;
        const double y = -std::log1p(-UnitInterval(bits.Next()));
        if (2 * y > x * x) return TailStart + x;
    }
}
