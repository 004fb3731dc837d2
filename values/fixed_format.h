#pragma once

#include <string>

// printf's "%W.Df" without the locale: a full stop as the decimal mark on every system.
// `width` is a minimum; the text is padded on the left with spaces and never cut.
std::string FormatFixed(double value, int decimals, int width = 0);

// printf's "%.Ng" without the locale: `digits` significant digits, trailing zeros dropped, an
// exponent only for very large or small values, and a full stop as the decimal mark.
std::string FormatSignificant(double value, int digits);

// printf's "%.Ne" for N = digits - 1 without the locale: `digits` significant digits and an
// exponent of at least two digits, "-2.31e-05", "1.00e+03".
std::string FormatScientific(double value, int digits);
