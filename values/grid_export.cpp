#include "grid_export.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr std::string_view Blanks = " \t";

std::string WithoutPadding(std::string_view cell) {
    const std::size_t first = cell.find_first_not_of(Blanks);
    if (first == std::string_view::npos) return {};
    const std::size_t last = cell.find_last_not_of(Blanks);
    return std::string(cell.substr(first, last - first + 1));
}

std::string Quoted(const std::string& cell) {
    if (cell.find_first_of(",\"\r\n") == std::string::npos) return cell;
    std::string quoted = "\"";
    for (const char c : cell) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

std::string Joined(const TextGrid& rows, char separator, std::string_view lineEnd,
                   std::string (*cellText)(const std::string&)) {
    std::string text;
    for (const TextRow& row : TrimmedRows(rows)) {
        for (std::size_t column = 0; column < row.size(); ++column) {
            if (column > 0) text += separator;
            text += cellText(row[column]);
        }
        text += lineEnd;
    }
    return text;
}

std::string AsIs(const std::string& cell) { return cell; }

}  // namespace

TextGrid TrimmedRows(const TextGrid& rows) {
    TextGrid trimmed;
    for (const TextRow& row : rows) {
        TextRow cells;
        for (const std::string& cell : row) cells.push_back(WithoutPadding(cell));
        if (std::any_of(cells.begin(), cells.end(), [](const auto& cell) { return !cell.empty(); }))
            trimmed.push_back(std::move(cells));
    }
    return trimmed;
}

std::string TabSeparated(const TextGrid& rows) { return Joined(rows, '\t', "\n", AsIs); }

std::string CommaSeparated(const TextGrid& rows) { return Joined(rows, ',', "\r\n", Quoted); }
