#pragma once

#include <optional>
#include <string_view>

// Reading a resistance as the network tab takes it: the program's number entry with either
// decimal separator, or a resistor code whose letter stands for the decimal point or ends the
// number: "4k7", "0R47", "R47", "2M2", "470R", "4.7k", "4,7k", "1k". The letters are R or r
// (ohms), k or K (kilohms) and M (megohms); never m, which means milli elsewhere. A letter alone
// is not a number.

// The ohms of `text`: a code in the unit of its letter, or a plain number in units of `unit`
// ohms. Nothing when the text is neither, or when the scaled value overflows. Points and commas
// both read as the decimal separator.
std::optional<double> ReadResistance(std::string_view text, char separator, double unit);
