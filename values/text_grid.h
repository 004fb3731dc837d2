#pragma once

#include <string>
#include <vector>

// The texts of a result grid as the window shows them, row by row; row 0 is the header row
// where the grid has one. The window writes these cells, the command line prints them.
using TextRow = std::vector<std::string>;
using TextGrid = std::vector<TextRow>;
