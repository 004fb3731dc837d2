#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// Reading numbers that the user types. The decimal separator is always a parameter, so that
// the same text reads the same way in tests and on any system; only the window asks the system.

// The decimal separator of the user's regional settings (on POSIX systems the numeric locale of
// the environment), read anew at every call; a full stop where the locale has none that fits in
// one character.
char SystemDecimalSeparator();

// The text with every "." and every "," replaced by `separator`; nothing else changes.
std::string NormalizeDecimalSeparator(std::string_view text, char separator);

// Reads a number: optional spaces, an optional sign, digits with at most one `separator` (digits
// may be missing on either side, a lone separator reads as 0), an optional exponent "E" or "e"
// with optional sign and digits, optional trailing spaces. Nothing when the text does not follow
// that grammar or its value overflows the double range; a value that underflows reads as zero.
std::optional<double> ParseNumber(std::string_view text, char separator);

// ParseNumber of `text` times `factor`, the factor of its unit; a product beyond the double range
// does not read either.
std::optional<double> ReadScaled(std::string_view text, double factor, char separator);

// The text of `text`'s number times 10^`exponent`, made by raising its decimal exponent ("0.1"
// and 3 give "0.1e3"), so that it reads as exactly the number that the shifted decimal digits
// would; for a number in one unit typed into a field of a unit 10^exponent times smaller. A text
// that ParseNumber does not read, or whose exponent is beyond any double, is kept as it is.
std::string ScaledByPowerOfTen(std::string_view text, int exponent, char separator);

// Thrown by ConvertNumber for a text that ParseNumber rejects.
class NotANumber : public std::runtime_error {
  public:
    NotANumber() : std::runtime_error("not a number") {}
};

// ParseNumber that throws NotANumber instead of giving nothing, for handlers that read several
// fields in one guarded block.
double ConvertNumber(std::string_view text, char separator);
