#include "combination_run.h"

#include "combination_grid.h"

CombinationOutcome RunCombinationSearch(const CombinationFields& fields, char decimalSeparator,
                                        CombinationLists& lists,
                                        const CombinationSearchSteps& steps) {
    CombinationReading reading = ReadCombinationInputs(fields, decimalSeparator);
    if (reading.repaired) steps.textsRepaired(*reading.repaired);
    if (auto* silent = std::get_if<CombinationSilentEnd>(&reading.outcome)) return *silent;
    if (auto* error = std::get_if<CombinationInputError>(&reading.outcome))
        return std::move(*error);
    const auto& inputs = std::get<CombinationInputs>(reading.outcome);

    steps.searchStarting();
    FindCombinations(inputs, lists, steps.decade);
    steps.sortStarting(CombinationSortStage::Series, lists.SeriesResults.Count());
    SortCombinations(lists.SeriesResults, steps.sortPass);
    steps.sortStarting(CombinationSortStage::Parallel, lists.ParallelResults.Count());
    SortCombinations(lists.ParallelResults, steps.sortPass);
    KeepReachableList(inputs, lists);
    return CombinationGrids{CombinationGridText(lists.SeriesResults, inputs.wanted),
                            CombinationGridText(lists.ParallelResults, inputs.wanted)};
}
