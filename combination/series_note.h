#pragma once

#include <string>
#include <string_view>

#include "series.h"

// The status of a search whose wanted value is itself a value of the list it builds from: no
// combination of several parts can come nearer than the one part.

// The relative distance below which a value is the wanted one.
inline constexpr double SameAsWantedTolerance = 1e-12;

// Whether `ohms` is one of the values of `series` in its nine decades.
bool IsSeriesValue(double ohms, const SeriesTable& series);

// A part's name in the resistance notation ("0R470", "4k70", "100R") as a resistor code, with
// no zeros after the letter: "0R47", "4k7", "100R", "1k".
std::string ResistorCode(std::string_view name);

// "0R47 je hodnota řady E24" in the program's language, for a value of the series `seriesName`.
std::string SeriesValueNote(double ohms, std::string_view seriesName);

// "4k7 je jednou z vlastních hodnot" in the program's language, for a part named `name`.
std::string OwnValueNote(std::string_view name);
