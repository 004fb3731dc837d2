#include "network_run.h"

#include <stdexcept>

#include "network_grid.h"
#include "number_entry.h"
#include "resistance_entry.h"
#include "series_note.h"
#include "value_list.h"

namespace {

std::vector<double> ListedValues(const NetworkFields& fields) {
    if (fields.ownValues) return *fields.ownValues;
    const auto series = SeriesByIndex(fields.series);
    if (!series) throw std::out_of_range("series list index outside E6 .. E192");
    return SeriesValues(*series);
}

Outcome<NetworkInputs> Inputs(const NetworkFields& fields, const NetworkTexts& texts,
                              char separator) {
    // A negative index turns huge in the cast, so at() throws for it too.
    const double unit = ResistanceMultipliers.at(static_cast<std::size_t>(fields.multiplier));
    const auto wanted = ReadResistance(texts.value, separator, unit);
    if (!wanted) return Message{std::string(NotANumberMessage)};
    if (!InWantedRange(*wanted)) return Message{std::string(OutOfRangeMessage)};
    const auto excluded = ReadExclusions(texts.excluded, separator);
    if (!excluded) return Message{std::string(ExcludedNotANumberMessage)};
    std::vector<double> values = WithoutExcluded(ListedValues(fields), *excluded);
    // The search reads the first and last value, so an empty list must end here.
    if (values.empty()) return Message{std::string(NothingLeftMessage)};
    return NetworkInputs{*wanted, std::move(values), fields.maxParts};
}

// The status of a search whose single best part is a hit, when more parts were asked for.
std::string Note(const NetworkFields& fields, const NetworkInputs& inputs,
                 const NetworkList& singles) {
    if (inputs.maxParts == 1 || singles.Count() == 0 || !(singles[0].AbsError < HitTolerance))
        return "";
    const std::uint16_t part = singles[0].network.parts[0];
    if (fields.ownValues) return OwnValueNote(PartNames(inputs.values)[part]);
    return SeriesValueNote(inputs.values[part],
                           SeriesNames.at(static_cast<std::size_t>(fields.series)));
}

}  // namespace

Reading<NetworkTexts, NetworkInputs> ReadNetworkInputs(const NetworkFields& fields,
                                                       char decimalSeparator) {
    if (fields.maxParts < 1 || fields.maxParts > MaxNetworkParts)
        throw std::out_of_range("part count outside 1 .. 4");
    if (fields.value.empty()) return {std::nullopt, SilentEnd{}};
    NetworkTexts texts{NormalizeDecimalSeparator(fields.value, decimalSeparator),
                       NormalizeDecimalSeparator(fields.excluded, decimalSeparator)};
    // Inputs still reads the texts, so it runs before they are moved out.
    Outcome<NetworkInputs> inputs = Inputs(fields, texts, decimalSeparator);
    return {std::move(texts), std::move(inputs)};
}

Outcome<NetworkAnswer> RunNetworkSearch(const NetworkFields& fields, char decimalSeparator,
                                        NetworkWorkspace& workspace, NetworkSteps& steps) {
    Reading<NetworkTexts, NetworkInputs> reading = ReadNetworkInputs(fields, decimalSeparator);
    if (reading.repaired) steps.TextsRepaired(*reading.repaired);
    return Then(std::move(reading.outcome), [&](const NetworkInputs& inputs) {
        FindNetworks({inputs.wanted, inputs.values, inputs.maxParts}, workspace, steps);
        return Outcome<NetworkAnswer>{NetworkAnswer{
            NetworkGridText(workspace.lists, inputs.maxParts, inputs.values, inputs.wanted),
            Note(fields, inputs, workspace.lists.front())}};
    });
}
