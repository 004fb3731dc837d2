#include "yield_grid.h"

#include <algorithm>
#include <cmath>

#include "fixed_format.h"
#include "network.h"
#include "notation.h"
#include "number_entry.h"
#include "yield_inputs.h"

namespace {

constexpr int VoltDigits = 6;
constexpr int YieldDecimals = 4;
// The highest yield below 100 % that four decimals show.
constexpr double HighestShownBelowAll = 99.9999;

std::string Volts(double volts) { return FormatSignificant(volts, VoltDigits); }

std::string ClassText(std::optional<std::size_t> index) {
    return index ? std::string(ResistorClasses[*index]) : "NA";
}

// The name of `ohms` among the names of the list's values.
const std::string& NameOf(double ohms, std::span<const double> values,
                          std::span<const std::string> names) {
    const auto at = std::lower_bound(values.begin(), values.end(), ohms);
    return names[static_cast<std::size_t>(at - values.begin())];
}

}  // namespace

std::string YieldText(const PairYield& pair) {
    if (pair.margin >= 0) return "100";
    return FormatFixed(std::clamp(pair.yield * 100, 0.0, HighestShownBelowAll), YieldDecimals);
}

std::optional<std::size_t> EnoughClass(const YieldSearchInputs& inputs, const PairYield& pair) {
    CircuitTolerances circuit = PairCircuit(inputs, pair.r1, pair.r2);
    for (std::size_t index = 0; index < ResistorClasses.size(); ++index) {
        const double tolerance = *ParseNumber(ResistorClasses[index], '.') / 100;
        circuit[Quantity::R1].tolerance = tolerance;
        circuit[Quantity::R2].tolerance = tolerance;
        const UoutRange worst = WorstCaseUout(circuit);
        if (worst.low >= inputs.low && worst.high <= inputs.high) return index;
    }
    return std::nullopt;
}

TextGrid YieldGridText(const YieldSearchInputs& inputs, std::span<const PairYield> pairs) {
    TextGrid grid{TextRow(YieldGridHeaders.begin(), YieldGridHeaders.end())};
    if (pairs.empty()) return grid;
    const std::vector<std::string> names = PartNames(inputs.values);
    for (const PairYield& pair : pairs) {
        const CircuitTolerances circuit = PairCircuit(inputs, pair.r1, pair.r2);
        const PairLoad load = PairLoadAt(circuit.circuit, circuit.Nominal(), pair.nominal);
        grid.push_back({NameOf(pair.r1, inputs.values, names),
                        NameOf(pair.r2, inputs.values, names), Volts(pair.nominal),
                        Volts(pair.worstCase.low), Volts(pair.worstCase.high), YieldText(pair),
                        ClassText(EnoughClass(inputs, pair)), FormatCurrent(load.i1),
                        FormatPower(load.p1), FormatPower(load.p2)});
    }
    return grid;
}

std::string YieldStatusText(const YieldSearchResult& result) {
    switch (result.noPair) {
        case NoPair::None:
            return Translated(QT_TRANSLATE_NOOP("Ohmira", "Dvojic zasahujících okno: %1"),
                              {std::to_string(result.touching)});
        case NoPair::OutsideI1:
            return Translated(
                QT_TRANSLATE_NOOP("Ohmira", "Žádná dvojice nemá proud I1 v zadaných mezích."));
        case NoPair::BelowWindow:
            return Translated(
                QT_TRANSLATE_NOOP("Ohmira",
                                  "Okna nedosáhne žádná dvojice: UOUT vychází nejvýše %1 V."),
                {Volts(result.reach)});
        case NoPair::AboveWindow:
            return Translated(
                QT_TRANSLATE_NOOP("Ohmira",
                                  "Okna nedosáhne žádná dvojice: UOUT vychází nejméně %1 V."),
                {Volts(result.reach)});
        case NoPair::BetweenPairs:
            return Translated(QT_TRANSLATE_NOOP(
                "Ohmira",
                "Okno leží mezi tím, co dávají sousední dvojice řady: žádná ho nezasáhne."));
    }
    return {};
}
