#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

// Random draws that are the same on every system and with every standard library: the
// generator and both mappings to real numbers are written out here, none is left to the
// library's distributions.

// xoshiro256** (Blackman and Vigna), its state filled from the seed by splitmix64.
class RandomBits {
  public:
    explicit RandomBits(std::uint64_t seed);

    std::uint64_t Next() {
        const std::uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
        const std::uint64_t shifted = state_[1] << 17;
        state_[2] ^= state_[0];
        state_[3] ^= state_[1];
        state_[1] ^= state_[2];
        state_[0] ^= state_[3];
        state_[2] ^= shifted;
        state_[3] = RotateLeft(state_[3], 45);
        return result;
    }

  private:
    static std::uint64_t RotateLeft(std::uint64_t bits, int by) {
        return (bits << by) | (bits >> (64 - by));
    }

    std::array<std::uint64_t, 4> state_;
};

// The top 53 bits of `bits` as a number in [0, 1), every value equally likely.
inline double UnitInterval(std::uint64_t bits) { return static_cast<double>(bits >> 11) * 0x1p-53; }

// The top 53 bits of `bits` as a signed number in [-1, 1), every value equally likely.
inline double SignedUnitInterval(std::uint64_t bits) {
    return static_cast<double>(static_cast<std::int64_t>(bits) >> 11) * 0x1p-52;
}

// Uniform over [-1, 1).
inline double SymmetricUniform(RandomBits& bits) { return SignedUnitInterval(bits.Next()); }

// Standard normal draws (mean 0, standard deviation 1) by the ziggurat method of Marsaglia and
// Tsang: almost every draw takes one 64-bit word, a multiplication and a comparison. Inline, so
// that a sampling loop keeps the generator in registers.
//
// The ziggurat is 128 layers of equal area under the density exp(-x^2 / 2) on x >= 0. Layer i
// spans the heights of the density at edge[i] .. edge[i + 1]; its rectangle reaches out to
// edge[i], and its part up to edge[i + 1] lies wholly under the curve. Layer 0 is the base strip
// up to TailStart with the tail beyond it, given the width that makes its area that of a layer.
class StandardNormal {
  public:
    // The one table, built on first use.
    static const StandardNormal& Table();

    double Draw(RandomBits& bits) const {
        for (;;) {
            const std::uint64_t word = bits.Next();
            // The layer comes from low bits that the signed position does not use. The sign is
            // never a branch: half of such branches would be mispredicted.
            const std::size_t layer = word & (Layers - 1);
            const double x = SignedUnitInterval(word) * edge_[layer];
            if (std::fabs(x) < edge_[layer + 1]) return x;
            if (layer == 0) return std::copysign(Tail(bits), x);
            if (InWedge(layer, std::fabs(x), UnitInterval(bits.Next()))) return x;
        }
    }

  private:
    static constexpr std::size_t Layers = 128;
    static constexpr double TailStart = 3.442619855899;
    static constexpr double LayerArea = 9.91256303526217e-3;

    StandardNormal();
    // Whether the point at `x` and the fraction `height` of the layer's heights lies under the
    // curve.
    bool InWedge(std::size_t layer, double x, double height) const;
    // A draw from the tail beyond TailStart (Marsaglia, 1964).
    static double Tail(RandomBits& bits);

    std::array<double, Layers + 1> edge_;
    std::array<double, Layers + 1> height_;
};
