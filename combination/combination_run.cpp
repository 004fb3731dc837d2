#include "combination_run.h"

#include "combination_grid.h"
#include "series_note.h"
#include "translation.h"

namespace {

// The stage is sized by the number of records, so it must start after the search has filled the
// list.
void SortStage(CombinationList& list, std::string_view status, Progress& progress) {
    progress.StartStage(static_cast<int>(list.Count()), status);
    SortCombinations(list, progress);
}

}  // namespace

Outcome<CombinationGrids> RunCombinationSearch(const CombinationFields& fields,
                                               char decimalSeparator, CombinationLists& lists,
                                               CombinationSteps& steps) {
    CombinationReading reading = ReadCombinationInputs(fields, decimalSeparator);
    if (reading.repaired) steps.TextsRepaired(*reading.repaired);
    return Then(std::move(reading.outcome), [&](const CombinationInputs& inputs) {
        steps.StartStage(DecadeSearchProgressMax, QT_TRANSLATE_NOOP("Ohmira", "Hledání..."));
        FindCombinations(inputs, lists, steps);
        SortStage(lists.SeriesResults, QT_TRANSLATE_NOOP("Ohmira", "Třídění sériové..."), steps);
        SortStage(lists.ParallelResults, QT_TRANSLATE_NOOP("Ohmira", "Třídění paralelní..."),
                  steps);
        KeepReachableList(inputs, lists);
        return Outcome<CombinationGrids>{CombinationGrids{
            CombinationGridText(lists.SeriesResults, inputs.wanted),
            CombinationGridText(lists.ParallelResults, inputs.wanted),
            IsSeriesValue(inputs.wanted, inputs.series)
                ? SeriesValueNote(inputs.wanted,
                                  SeriesNames.at(static_cast<std::size_t>(fields.series)))
                : std::string()}};
    });
}
