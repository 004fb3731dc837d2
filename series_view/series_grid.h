#pragma once

#include "series.h"
#include "text_grid.h"

// The series table as the series tab shows it: the n values of one decade, twelve to a row
// (fewer columns when the series has fewer values), each as " %4.2f" of the value in units.
TextGrid SeriesGridText(const SeriesTable& series);

inline constexpr int SeriesGridColumns = 12;
