#include "own_values.h"

#include <filesystem>
#include <fstream>

#include "resistance_entry.h"
#include "value_list.h"

namespace {

// A line is quoted in full up to this many characters.
constexpr std::size_t QuotedLineLength = 60;

// At most QuotedLineLength characters of `line`, cut where a UTF-8 character begins.
std::string Quoted(std::string_view line) {
    std::size_t end = 0;
    std::size_t characters = 0;
    while (end < line.size() && characters < QuotedLineLength) {
        ++end;
        while (end < line.size() && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80) ++end;
        ++characters;
    }
    std::string quoted = "„" + std::string(line.substr(0, end));
    if (end < line.size()) quoted += "…";
    return quoted + "“";
}

Message LineMessage(std::size_t number, std::string_view fault, std::string_view line) {
    return {"Řádek " + std::to_string(number) + " souboru " + std::string(fault) + ": " +
            Quoted(line)};
}

// Reads the values of one line into `values`; a message for the first that fails.
std::optional<Message> ReadLine(std::string_view line, std::size_t number, char separator,
                                std::vector<double>& values) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);  // a Windows line end
    const std::string_view content = line.substr(0, line.find('#'));
    const std::string_view delimiters = separator == ',' ? " \t;" : " \t;,";
    for (const std::string_view piece : Pieces(content, delimiters)) {
        const auto ohms = ReadResistance(piece, separator, 1.0);
        if (!ohms) return LineMessage(number, "nelze přečíst", line);
        if (*ohms <= 0)
            return LineMessage(number, "obsahuje hodnotu, která není větší než 0", line);
        if (*ohms < LowestOwnValue || *ohms > HighestOwnValue) {
            return LineMessage(number, "obsahuje hodnotu mimo rozsah 0R01 až 100M", line);
        }
        values.push_back(*ohms);
    }
    return std::nullopt;
}

// "hodnota", "hodnoty" or "hodnot" after a count.
std::string_view ValuesWord(std::size_t count) {
    if (count == 1) return "hodnota";
    if (count >= 2 && count <= 4) return "hodnoty";
    return "hodnot";
}

}  // namespace

std::variant<OwnValues, Message> ReadOwnValues(std::string_view text, char separator) {
    std::vector<double> values;
    std::size_t number = 1;
    for (std::size_t start = 0; start <= text.size(); ++number) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        if (auto message = ReadLine(text.substr(start, end - start), number, separator, values))
            return std::move(*message);
        start = end + 1;
    }
    if (values.empty()) return Message{std::string(NoOwnValueMessage)};
    OwnValues own{DistinctValues(values), values.size()};
    if (own.values.size() > MaxValueCount) {
        return Message{"Soubor obsahuje více než " + std::to_string(MaxValueCount) +
                       " různých hodnot"};
    }
    return own;
}

std::variant<std::string, Message> ReadFileText(const std::string& path,
                                                std::string_view fileName) {
    // The path is UTF-8 (Qt's and the command line's); Windows would read it in its ANSI code
    // page, which loses Czech letters, unless it goes in as UTF-8.
    const std::filesystem::path utf8Path(std::u8string(path.begin(), path.end()));
    std::error_code error;
    const bool regular = std::filesystem::is_regular_file(utf8Path, error);
    std::ifstream file(utf8Path, std::ios::binary);
    if (!regular || !file) return Message{"Soubor " + Quoted(fileName) + " nelze přečíst"};
    std::string content(MaxFileSize + 1, '\0');
    file.read(content.data(), static_cast<std::streamsize>(content.size()));
    if (file.bad()) return Message{"Soubor " + Quoted(fileName) + " nelze přečíst"};
    content.resize(static_cast<std::size_t>(file.gcount()));
    if (content.size() > MaxFileSize) {
        return Message{"Soubor " + Quoted(fileName) + " je větší než 1 MB"};
    }
    return content;
}

std::variant<OwnValues, Message> LoadOwnValues(const std::string& path, std::string_view fileName,
                                               char separator) {
    auto text = ReadFileText(path, fileName);
    if (auto* message = std::get_if<Message>(&text)) return std::move(*message);
    return ReadOwnValues(std::get<std::string>(text), separator);
}

std::string OwnValuesSummary(std::string_view fileName, std::size_t read) {
    return std::string(fileName) + ": " + std::to_string(read) + " " +
           std::string(ValuesWord(read));
}
