#include "circuit_tolerances.h"

#include <algorithm>
#include <cmath>

#include "translation.h"

CircuitPoint CircuitTolerances::Nominal() const {
    CircuitPoint point{};
    for (std::size_t q = 0; q < QuantityCount; ++q) point[q] = inputs[q].nominal;
    return point;
}

bool CircuitTolerances::Varies(Quantity quantity) const {
    return Uses(circuit, quantity) && (*this)[quantity].Spread() > 0;
}

bool ToleranceAllowed(Quantity quantity, double percent) {
    constexpr double Whole = 100;
    return percent >= 0 && (quantity == Quantity::Current ? percent <= Whole : percent < Whole);
}

std::string ToleranceRefusal(Quantity quantity, std::string_view input) {
    if (quantity == Quantity::Current)
        return Translated(QT_TRANSLATE_NOOP("Ohmira", "Tolerance %1 musí být od 0 % do 100 %."),
                          {input});
    return Translated(
        QT_TRANSLATE_NOOP("Ohmira", "Tolerance %1 musí být alespoň 0 % a méně než 100 %."),
        {input});
}

namespace {

bool Cancels(double uin, double drop) {
    return std::fabs(uin - drop) <=
           CancellationTolerance * std::max(std::fabs(uin), std::fabs(drop));
}

}  // namespace

double NominalUout(const CircuitTolerances& circuit) {
    const CircuitPoint point = circuit.Nominal();
    if (circuit.circuit == Circuit::Divider &&
        Cancels(point[Index(Quantity::Source)],
                point[Index(Quantity::Current)] * point[Index(Quantity::R1)]))
        return 0;
    return Uout(circuit.circuit, point);
}

UoutRange WorstCaseUout(const CircuitTolerances& circuit) {
    std::array<std::size_t, QuantityCount> varying{};
    std::size_t count = 0;
    for (std::size_t q = 0; q < QuantityCount; ++q) {
        if (circuit.Varies(static_cast<Quantity>(q))) varying[count++] = q;
    }
    const double nominal = NominalUout(circuit);
    UoutRange range{nominal, nominal};
    CircuitPoint point = circuit.Nominal();
    for (unsigned corner = 0; corner < (1U << count); ++corner) {
        for (std::size_t k = 0; k < count; ++k)
            point[varying[k]] = circuit.inputs[varying[k]].At((corner >> k) & 1U ? 1 : -1);
        const double uout = Uout(circuit.circuit, point);
        range.low = std::min(range.low, uout);
        range.high = std::max(range.high, uout);
    }
    return range;
}

std::array<double, QuantityCount> UoutContributions(const CircuitTolerances& circuit) {
    std::array<double, QuantityCount> contributions{};
    for (std::size_t q = 0; q < QuantityCount; ++q) {
        const auto quantity = static_cast<Quantity>(q);
        if (circuit.Varies(quantity))
            contributions[q] = OutputLineOf(circuit, quantity, circuit.Nominal()).SlopeAtMiddle();
    }
    return contributions;
}

UoutRange StatisticalUout(const CircuitTolerances& circuit) {
    double sumOfSquares = 0;
    for (const double contribution : UoutContributions(circuit))
        sumOfSquares += contribution * contribution;
    const double nominal = NominalUout(circuit);
    const double deviation = std::sqrt(sumOfSquares);
    return {nominal - deviation, nominal + deviation};
}
