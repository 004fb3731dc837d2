#include "yield_run.h"

#include "floating_point.h"
#include "yield_grid.h"

Outcome<YieldView> RunYieldSearch(const YieldFields& fields, char decimalSeparator,
                                  YieldSteps& steps) {
    Reading<YieldTexts, YieldSearchInputs> reading = ReadYieldInputs(fields, decimalSeparator);
    if (reading.repaired) steps.TextsRepaired(*reading.repaired);
    return Then(std::move(reading.outcome), [&](YieldSearchInputs&& inputs) {
        const FloatingPointFaultGuard guard;
        guard.Watch(inputs);
        const YieldSearchResult result = FindBestYields(inputs, steps);
        guard.Check(result);
        YieldView view{YieldGridText(inputs, result.pairs),
                       YieldStatusText(result),
                       result.noPair == NoPair::None,
                       {}};
        for (const PairYield& pair : result.pairs) {
            CircuitDesign design{inputs.circuit, fields.choices.distribution, inputs.low,
                                 inputs.high};
            design.circuit[Quantity::R1].nominal = pair.r1;
            design.circuit[Quantity::R2].nominal = pair.r2;
            view.designs.push_back(design);
        }
        guard.Check(view.grid);
        return Outcome<YieldView>{std::move(view)};
    });
}
