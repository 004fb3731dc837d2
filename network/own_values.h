#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "outcome.h"
#include "translation.h"

// The user's own resistor values, read from a text file the same way on every machine: one
// value or several per line, separated by spaces, tabs, semicolons or commas; "#" starts a
// comment that runs to the end of the line. The decimal mark is the point, or the letter of a
// resistor code (4.7k, 4k7, 0R47): each value reads as ReadResistance reads it, in ohms, taken
// as it is, with no decades added. A comma directly between two digits ("2,2k", "100,220") may
// be either, so its line is refused, never guessed.

struct OwnValues {
    std::vector<double> values;  // ohms, ascending and distinct (DistinctValues)
    std::size_t read = 0;        // how many values the file holds, repeats included
};

// The smallest and the largest own value, ohms: the limits of a typed value.
inline constexpr double LowestOwnValue = 0.01;
inline constexpr double HighestOwnValue = 100000000;

inline constexpr std::string_view NoOwnValueMessage =
    QT_TRANSLATE_NOOP("Ohmira", "Soubor neobsahuje žádnou hodnotu");

// The values of a file's text. A UTF-8 byte-order mark at its start is passed over; a text
// that begins with the mark of UTF-16 or UTF-32 gives a message that names its encoding. The
// first line that does not read, that has a comma between two digits (the message shows how to
// write it), or that holds a value not above 0 or outside LowestOwnValue .. HighestOwnValue,
// gives a message that names its number (the first line is 1; blank and comment lines count)
// and quotes it whole, comment included, as a message shows text: every byte that begins no
// valid UTF-8 character and every control character as "?", cut after 40 characters with "…".
// Then nothing of the file is used; so too for a file without a value, or with more distinct
// values than MaxValueCount.
std::variant<OwnValues, Message> ReadOwnValues(std::string_view text);

// Own-values files are short lists; a longer file is no such list.
inline constexpr std::size_t MaxFileSize = 1 << 20;

// Paths are UTF-8 text (as Qt and the command line give them) on every system.

// The last part of `path`: the file's name as messages and the summary show it; the path as it
// is where it ends in a separator ("/", "limits.txt/").
std::string FileNameOf(const std::string& path);

// The whole content of the regular file at `path`, or a message naming `fileName` when it
// cannot be read or is longer than MaxFileSize bytes. Whatever is not a regular file (a folder,
// a named pipe, a device) and a regular file longer than that are refused before the file is
// opened, so that nothing waits for a writer or reads without end; a file that has nothing to
// give at once (ReadWithoutWaiting) cannot be read.
std::variant<std::string, Message> ReadFileText(const std::string& path, std::string_view fileName);

// The own values of the file at `path` (ReadFileText, then ReadOwnValues), or the message of the
// first that fails.
std::variant<OwnValues, Message> LoadOwnValues(const std::string& path, std::string_view fileName);

// What the tab shows after loading a file: its name, shown as a message quotes it, and how many
// values it holds ("hodnoty.txt: 12 hodnot").
std::string OwnValuesSummary(std::string_view fileName, std::size_t read);
