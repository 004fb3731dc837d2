#include "monte_carlo.h"

#include <algorithm>
#include <cmath>

#include "random_draws.h"

namespace {

// An input's draws: normal ones with a third of its spread as their standard deviation, cut at
// the spread, uniform ones over its whole spread.
class NormalInput {
  public:
    explicit NormalInput(const Toleranced& input)
        : nominal_(input.nominal), deviation_(input.Spread() / NormalCut) {}
    double Draw(RandomBits& bits) const {
        for (;;) {
            const double z = normal_.Draw(bits);
            if (std::fabs(z) <= NormalCut) return nominal_ + deviation_ * z;
        }
    }

  private:
    double nominal_, deviation_;
    const StandardNormal& normal_ = StandardNormal::Table();
};

class UniformInput {
  public:
    explicit UniformInput(const Toleranced& input)
        : nominal_(input.nominal), spread_(input.Spread()) {}
    double Draw(RandomBits& bits) const { return nominal_ + spread_ * SymmetricUniform(bits); }

  private:
    double nominal_, spread_;
};

template <typename Input>
void Sample(const CircuitTolerances& circuit, std::uint64_t seed, std::span<double> outputs) {
    // A copy of the generator that the compiler can keep in registers through the loop.
    RandomBits bits(seed);
    const Quantity last =
        Uses(circuit.circuit, Quantity::Load) ? Quantity::Load : Quantity::Current;
    const Input source(circuit[Quantity::Source]), r1(circuit[Quantity::R1]),
        r2(circuit[Quantity::R2]), fourth(circuit[last]);
    CircuitPoint point = circuit.Nominal();
    for (double& output : outputs) {
        // Separate statements fix the order of the draws, which arguments of a call would not.
        point[Index(Quantity::Source)] = source.Draw(bits);
        point[Index(Quantity::R1)] = r1.Draw(bits);
        point[Index(Quantity::R2)] = r2.Draw(bits);
        point[Index(last)] = fourth.Draw(bits);
        output = Uout(circuit.circuit, point);
    }
}

std::size_t RankOf(double fraction, std::size_t count) {
    return static_cast<std::size_t>(std::llround(fraction * static_cast<double>(count - 1)));
}

}  // namespace

void SampleUout(const CircuitTolerances& circuit, Distribution distribution,
                const MonteCarloSettings& settings, std::vector<double>& outputs) {
    outputs.resize(settings.samples);
    if (distribution == Distribution::Normal) {
        Sample<NormalInput>(circuit, settings.seed, outputs);
    } else {
        Sample<UniformInput>(circuit, settings.seed, outputs);
    }
}

UoutRange CentralQuantiles(std::span<double> samples) {
    const std::size_t lowRank = RankOf(0.00135, samples.size());
    const std::size_t highRank = RankOf(0.99865, samples.size());
    const auto low = samples.begin() + static_cast<std::ptrdiff_t>(lowRank);
    const auto high = samples.begin() + static_cast<std::ptrdiff_t>(highRank);
    std::nth_element(samples.begin(), low, samples.end());
    const double lowValue = *low;
    // Everything from `low` on now ranks at least as high, so the second search needs only
    // that part; it may move the low quantile within it.
    std::nth_element(low, high, samples.end());
    return {lowValue, *high};
}

double ShareWithin(std::span<const double> samples, double low, double high) {
    if (samples.empty()) return 0;
    const auto inside = std::count_if(samples.begin(), samples.end(),
                                      [=](double x) { return x >= low && x <= high; });
    return static_cast<double>(inside) / static_cast<double>(samples.size());
}

UoutRange HistogramSpan(const UoutRange& worstCase, const UoutRange& quantiles) {
    const double low = std::min(worstCase.low, quantiles.low);
    const double high = std::max(worstCase.high, quantiles.high);
    const double margin = (high - low) / 20;
    if (margin > 0) return {low - margin, high + margin};
    const double halfWidth = std::max(std::fabs(low) / 100, 0.001);
    return {low - halfWidth, low + halfWidth};
}

Histogram BinSamples(std::span<const double> samples, const UoutRange& span) {
    Histogram histogram{span.low, span.high, {}, 0};
    const double binsPerVolt = static_cast<double>(HistogramBins) / (span.high - span.low);
    for (const double sample : samples) {
        const double position = (sample - span.low) * binsPerVolt;
        // Written so that a sample outside, or one that is not a number, is never converted.
        if (position >= 0 && position < static_cast<double>(HistogramBins)) {
            ++histogram.counts[static_cast<std::size_t>(position)];
        } else {
            ++histogram.outside;
        }
    }
    return histogram;
}
