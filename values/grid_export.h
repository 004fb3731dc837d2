#pragma once

#include <string>

#include "text_grid.h"

// A whole grid as it leaves the window: on the clipboard and in a CSV file. Both take the rows
// as the grid shows them, the header row first; a row whose every cell is empty (a grid's room
// for results still to come) is left out, and every cell loses the blanks that pad it.

// The rows without padding and without empty rows.
TextGrid TrimmedRows(const TextGrid& rows);

// One line per row, cells separated by tabs, each line ending in "\n", as a spreadsheet pastes it.
std::string TabSeparated(const TextGrid& rows);

// Comma-separated values (RFC 4180): cells separated by commas, lines ending in "\r\n", and a
// cell holding a comma, a quote or a line break quoted, its quotes doubled. The texts are UTF-8,
// numbers keep the grid's decimal point.
std::string CommaSeparated(const TextGrid& rows);
