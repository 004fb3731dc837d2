#pragma once

#include <string>

// Engineering notation in which the unit letter takes the place of the decimal point: 4k70,
// 0R47, 12u3, 47m5. The text starts with a space, or "-" for a negative value, and has at most
// six characters up to the operation's limit; above it the text is "Inf". Rounding is done in
// extended precision, digit by digit, so the last printed digit is always the same.
// Negative infinity and negative values too large to count in the smallest unit give "-Inf";
// not-a-number gives "NaN".

// Letters R, k, M; `ohms` up to 1e8.
std::string FormatResistance(double ohms);

// The limit of FormatResistanceSignificant: far above what four parts of 100 Mohm make.
inline constexpr double SignificantResistanceLimit = 1e12;

// The resistance notation to `significant` significant digits (3 .. 17), rounded to nearest from
// the exact value of `ohms`: " 3k14159", " 0R115", " 395M". Trailing zeros after the letter are
// dropped while three significant digits remain, as the usual texts have them: 4700 is " 4k70"
// and 0.47 " 0R470" at any precision. The same signs as FormatResistance, "Inf" above
// SignificantResistanceLimit; a text may be longer than six characters.
std::string FormatResistanceSignificant(double ohms, int significant);

// Letters n, u, m, A; `amperes` up to 1000.
std::string FormatCurrent(double amperes);

// Letters n, u, m, W; `watts` up to 1000.
std::string FormatPower(double watts);

// Letters u, m, V; `volts` up to 1000; below a millivolt it rounds to whole microvolts.
std::string FormatVoltage(double volts);
