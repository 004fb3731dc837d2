#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

// How many characters of a text from outside a message shows in full.
inline constexpr std::size_t QuotedCharacters = 40;

// Text from outside (a file's line, a file name, an argument of the command line) as a message
// shows it, so that no byte of it reaches a terminal or a message box as it is: every byte that
// begins no valid UTF-8 character and every character that would move or hide the text around
// it (the control characters, the line and paragraph separators, the marks of writing
// direction) as "?", a tab as the space it separates like, cut after `maxCharacters` characters
// with "…".
std::string PrintableText(std::string_view text,
                          std::size_t maxCharacters = std::numeric_limits<std::size_t>::max());
