#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "combination_inputs.h"
#include "network_search.h"
#include "outcome.h"
#include "progress.h"
#include "text_grid.h"
#include "translation.h"

// One complete search of the network tab, as "Hledej" runs it: read and check the fields, find
// the best networks of each count of parts, and the grid texts. The window, ohmira-cli, the
// benchmark and the fuzz target all run searches through RunNetworkSearch.

// The controls of the tab as the search reads them.
struct NetworkFields {
    std::string value;                             // "Hodnota:", as typed
    int multiplier = 0;                            // "R", "k", "M": the unit of a plain number
    int series = 2;                                // "E6" .. "E192", when there are no own values
    std::optional<std::vector<double>> ownValues;  // "Vlastní…": ohms, ascending and distinct
    int maxParts = 3;                              // "Součástek nejvýše:" 1 .. 4
    std::string excluded;                          // "Vyloučit:", as typed
};

// The texts of "Hodnota:" and "Vyloučit:" with every point and comma made the decimal
// separator, which the fields show from then on.
struct NetworkTexts {
    std::string value;
    std::string excluded;
};

struct NetworkInputs {
    double wanted;               // ohms
    std::vector<double> values;  // ohms, ascending and distinct, none excluded
    int maxParts;
};

inline constexpr std::string_view ExcludedNotANumberMessage =
    QT_TRANSLATE_NOOP("Ohmira", "Vyloučená hodnota není číslo");
inline constexpr std::string_view NothingLeftMessage =
    QT_TRANSLATE_NOOP("Ohmira", "Po vyloučení nezbyla žádná hodnota");

// Checks the fields in this order: an empty value ends silently; then the texts are repaired,
// and a value that ReadResistance does not read gives NotANumberMessage, one outside the
// combination search's range (InWantedRange) OutOfRangeMessage, an exclusion that does not read
// ExcludedNotANumberMessage, and a list left empty by the exclusions NothingLeftMessage. Throws
// std::out_of_range for a list index outside its items.
Reading<NetworkTexts, NetworkInputs> ReadNetworkInputs(const NetworkFields& fields,
                                                       char decimalSeparator);

// What a search reports besides its progress (FindNetworks).
class NetworkSteps : public Progress {
  public:
    // The repaired texts, before any message; the fields keep them.
    virtual void TextsRepaired(const NetworkTexts& /*texts*/) {}
};

// What a search shows: the grid, and the status when counts of parts show no rows because the
// wanted value is itself one of the values (SeriesValueNote, OwnValueNote), else empty.
struct NetworkAnswer {
    TextGrid grid;
    std::string note;
};

// Reads the fields, searches into `workspace` and makes the grid texts (NetworkGridText). Ends
// silently or with a message as ReadNetworkInputs says; throws ArithmeticError on a
// floating-point fault.
Outcome<NetworkAnswer> RunNetworkSearch(const NetworkFields& fields, char decimalSeparator,
                                        NetworkWorkspace& workspace, NetworkSteps& steps);
