#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "outcome.h"

// The user's own resistor values, read from a text file: one value or several per line,
// separated by spaces, tabs, semicolons, or commas where the comma is not the decimal separator;
// "#" starts a comment that runs to the end of the line. Each value reads as ReadResistance
// reads it, in ohms. The values are taken as they are, with no decades added.

struct OwnValues {
    std::vector<double> values;  // ohms, ascending and distinct (DistinctValues)
    std::size_t read = 0;        // how many values the file holds, repeats included
};

// The smallest and the largest own value, ohms: the limits of a typed value.
inline constexpr double LowestOwnValue = 0.01;
inline constexpr double HighestOwnValue = 100000000;

inline constexpr std::string_view NoOwnValueMessage = "Soubor neobsahuje žádnou hodnotu";

// The values of a file's text. The first line that does not read, or that holds a value not
// above 0 or outside LowestOwnValue .. HighestOwnValue, gives a message that names its number
// (the first line is 1; blank and comment lines count) and its text, and nothing of the file is
// used; so does a file without a value, or with more distinct values than MaxValueCount.
std::variant<OwnValues, Message> ReadOwnValues(std::string_view text, char separator);

// Own-values files are short lists; a longer file is no such list.
inline constexpr std::size_t MaxFileSize = 1 << 20;

// The whole content of the regular file at `path`, or a message naming `fileName` when it
// cannot be read or is longer than MaxFileSize bytes.
std::variant<std::string, Message> ReadFileText(const std::string& path, std::string_view fileName);

// The own values of the file at `path` (ReadFileText, then ReadOwnValues), or the message of the
// first that fails.
std::variant<OwnValues, Message> LoadOwnValues(const std::string& path, std::string_view fileName,
                                               char separator);

// What the tab shows after loading a file: its name and how many values it holds
// ("hodnoty.txt: 12 hodnot").
std::string OwnValuesSummary(std::string_view fileName, std::size_t read);
