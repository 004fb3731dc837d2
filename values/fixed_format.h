#pragma once

#include <string>

// printf's "%W.Df" without the locale: a full stop as the decimal mark on every system.
// `width` is a minimum; the text is padded on the left with spaces and never cut.
std::string FormatFixed(double value, int decimals, int width = 0);
