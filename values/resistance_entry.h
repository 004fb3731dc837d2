#pragma once

#include <optional>
#include <string>
#include <string_view>

// Reading a resistance as every resistance field takes it: the program's number entry with
// either decimal separator, or a resistor code whose letter stands for the decimal point or ends
// the number: "4k7", "0R47", "R47", "2M2", "470R", "4.7k", "4,7k", "1k". The letters are R or r
// (ohms), k or K (kilohms) and M (megohms); never m, which means milli elsewhere. A letter alone
// is not a number. A code carries its own unit: the unit list beside the field does not apply.

// A resistance field's text as read, before its unit is applied.
struct TypedResistance {
    double number;  // as written, without a unit ("4k7" is 4.7)
    double unit;    // ohms per unit: the code letter's, or the field's for a plain number
    bool isCode;    // the text is a resistor code
};

// The number of `text` and its unit: a code's letter, or else `fieldUnit` ohms, the factor of
// the field's unit list. Nothing when the text is neither a number nor a code. Points and commas
// both read as the decimal separator.
std::optional<TypedResistance> ParseResistance(std::string_view text, char separator,
                                               double fieldUnit);

// The ohms of `text` (ParseResistance, number times unit); nothing when the text does not read
// or the product does not fit a double.
std::optional<double> ReadResistance(std::string_view text, char separator, double unit);

// What a field that holds a resistor code reads as, so that the tab can show it beside the
// field: "= 4k70", "= 0R470", "= 3k14159" (up to twelve significant digits; beyond the notation's
// 100 MΩ "= 470000000 Ohm"). Empty for a plain
// number, which the unit list beside the field makes plain, and for a text that does not read.
std::string CodeValueText(std::string_view text, char separator);
