#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "divider_design.h"
#include "text_grid.h"
#include "translation.h"

// The result grid of the divider design tab: a header row and the best designs.

inline constexpr std::array<std::string_view, 9> DividerGridHeaders{
    QT_TRANSLATE_NOOP("Ohmira", "  UOUT korig [V]"),
    QT_TRANSLATE_NOOP("Ohmira", "  UIN korig [V]"),
    " R1 [Ohm]",
    " R2 [Ohm]",
    "  I1 [A]",
    "  I2 [A]",
    QT_TRANSLATE_NOOP("Ohmira", " Chyba UOUT [%]"),
    QT_TRANSLATE_NOOP("Ohmira", " Rozdíl UOUT [V]"),
    QT_TRANSLATE_NOOP("Ohmira", "  Rozdíl UIN [V]")};
// " Chyba UOUT [%]" is the longest header for its column: at 90 px, Windows' fonts draw it into
// the column's separator, so its column has 94.
inline constexpr std::array<int, 9> DividerGridColumnWidths{85, 85, 60, 55, 50, 50, 94, 92, 92};
inline constexpr std::size_t DividerRowsShown = 100;

// The header row and the first hundred designs of an ordered list, or one row of "NA" when it
// is empty. Per design: UOUT corrected and the input voltage at which the pair gives exactly
// `uout` under the load `iout` ("%5.3f", volts), R1 and R2, I1 and I2 in engineering notation,
// the deviation in percent ("%4.3f") and the differences of both voltages from `uout` and `uin`
// in engineering notation. Volts, amperes. Throws ArithmeticError on a floating-point fault.
TextGrid DividerGridText(const DividerList& list, double uin, double uout, double iout);
