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
            view.designs.push_back({PairCircuit(inputs, pair.r1, pair.r2),
                                    fields.choices.distribution, inputs.low, inputs.high});
        }
        guard.Check(view.grid);
        return Outcome<YieldView>{std::move(view)};
    });
}
