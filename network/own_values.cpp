#include "own_values.h"

#include <filesystem>
#include <optional>
#include <utility>

#include "file_reading.h"
#include "printable_text.h"
#include "resistance_entry.h"
#include "translation.h"
#include "value_list.h"

namespace {

std::string Printable(std::string_view text) { return PrintableText(text, QuotedCharacters); }

std::string Quoted(std::string_view text) {
    return Translated(QT_TRANSLATE_NOOP("Ohmira", "„%1“"), {Printable(text)});
}

Message LineMessage(std::size_t number, std::string_view fault, std::string_view line) {
    return {Translated(QT_TRANSLATE_NOOP("Ohmira", "Řádek %1 souboru %2: %3"),
                       {std::to_string(number), Translated(fault), Quoted(line)})};
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Whether a comma stands directly between two digits, where it may be a decimal comma or a
// separator: "2,2k", "100,220", "4k7,10k".
bool HasCommaBetweenDigits(std::string_view content) {
    for (std::size_t k = 1; k + 1 < content.size(); ++k) {
        if (content[k] == ',' && IsDigit(content[k - 1]) && IsDigit(content[k + 1])) return true;
    }
    return false;
}

// Reads the values of one line into `values`; a message for the first that fails.
std::optional<Message> ReadLine(std::string_view line, std::size_t number,
                                std::vector<double>& values) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);  // a Windows line end
    const std::string_view content = line.substr(0, line.find('#'));
    if (HasCommaBetweenDigits(content)) {
        return Message{Translated(
            QT_TRANSLATE_NOOP("Ohmira",
                              "Řádek %1 souboru má čárku mezi číslicemi: %2. Desetinnou značkou "
                              "je tečka nebo písmeno kódu (4.7k nebo 4k7), hodnoty oddělte "
                              "mezerou, středníkem nebo „, “."),
            {std::to_string(number), Quoted(line)})};
    }
    for (const std::string_view piece : Pieces(content, " \t;,")) {
        const auto ohms = ReadResistance(piece, '.', 1.0);
        if (!ohms) return LineMessage(number, QT_TRANSLATE_NOOP("Ohmira", "nelze přečíst"), line);
        if (*ohms <= 0)
            return LineMessage(
                number, QT_TRANSLATE_NOOP("Ohmira", "obsahuje hodnotu, která není větší než 0"),
                line);
        if (*ohms < LowestOwnValue || *ohms > HighestOwnValue) {
            return LineMessage(
                number, QT_TRANSLATE_NOOP("Ohmira", "obsahuje hodnotu mimo rozsah 0R01 až 100M"),
                line);
        }
        values.push_back(*ohms);
    }
    return std::nullopt;
}

// "hodnota", "hodnoty" or "hodnot" after a count.
std::string_view ValuesWord(std::size_t count) {
    if (count == 1) return QT_TRANSLATE_NOOP("Ohmira", "hodnota");
    if (count >= 2 && count <= 4) return QT_TRANSLATE_NOOP("Ohmira", "hodnoty");
    return QT_TRANSLATE_NOOP("Ohmira", "hodnot");
}

constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";

// The encoding of a text that begins with the byte-order mark of UTF-16 or UTF-32, as Windows
// editors save "Unicode" text: no value reads in it.
std::optional<std::string_view> WideEncoding(std::string_view text) {
    using namespace std::string_view_literals;
    constexpr std::pair<std::string_view, std::string_view> Marks[] = {
        {"\xFF\xFE\0\0"sv, "UTF-32"},  // before UTF-16, whose mark begins it
        {"\0\0\xFE\xFF"sv, "UTF-32"},
        {"\xFF\xFE"sv, "UTF-16"},
        {"\xFE\xFF"sv, "UTF-16"},
    };
    for (const auto& [mark, encoding] : Marks) {
        if (text.starts_with(mark)) return encoding;
    }
    return std::nullopt;
}

enum class PathKind { Unknown, Regular, Other };

// What the file system tells of a path without opening it, which for a named pipe would wait
// for a writer and for a device might never end: the one place that asks the platform.
struct PathFacts {
    PathKind kind = PathKind::Unknown;
    std::uintmax_t size = 0;  // bytes, of a regular file
};

// Windows would read a narrow path in its ANSI code page, which loses Czech letters.
std::filesystem::path Utf8Path(const std::string& path) {
    return std::filesystem::path(std::u8string(path.begin(), path.end()));
}

PathFacts LookUp(const std::filesystem::path& path) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (error || !std::filesystem::exists(status)) return {};
    if (!std::filesystem::is_regular_file(status)) return {PathKind::Other};
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) return {};
    return {PathKind::Regular, size};
}

}  // namespace

std::variant<OwnValues, Message> ReadOwnValues(std::string_view text) {
    if (const auto encoding = WideEncoding(text)) {
        return Message{Translated(
            QT_TRANSLATE_NOOP("Ohmira", "Soubor je v kódování %1, uložte ho v kódování UTF-8"),
            {*encoding})};
    }
    if (text.starts_with(Utf8Mark)) text.remove_prefix(Utf8Mark.size());
    std::vector<double> values;
    std::size_t number = 1;
    for (std::size_t start = 0; start <= text.size(); ++number) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        if (auto message = ReadLine(text.substr(start, end - start), number, values))
            return std::move(*message);
        start = end + 1;
    }
    if (values.empty()) return Message{std::string(NoOwnValueMessage)};
    OwnValues own{DistinctValues(values), values.size()};
    if (own.values.size() > MaxValueCount) {
        return Message{
            Translated(QT_TRANSLATE_NOOP("Ohmira", "Soubor obsahuje více než %1 různých hodnot"),
                       {std::to_string(MaxValueCount)})};
    }
    return own;
}

std::string FileNameOf(const std::string& path) {
    const std::u8string name = Utf8Path(path).filename().u8string();
    // "/" and "limits.txt/" have no last part to name.
    if (name.empty()) return path;
    return std::string(name.begin(), name.end());
}

std::variant<std::string, Message> ReadFileText(const std::string& path,
                                                std::string_view fileName) {
    const Message unreadable{
        Translated(QT_TRANSLATE_NOOP("Ohmira", "Soubor %1 nelze přečíst"), {Quoted(fileName)})};
    const Message tooLarge{Translated(QT_TRANSLATE_NOOP("Ohmira", "Soubor %1 je větší než 1 MiB"),
                                      {Quoted(fileName)})};
    const std::filesystem::path utf8Path = Utf8Path(path);
    const PathFacts facts = LookUp(utf8Path);
    if (facts.kind == PathKind::Unknown) return unreadable;
    if (facts.kind == PathKind::Other)
        return Message{
            Translated(QT_TRANSLATE_NOOP("Ohmira", "%1 není obyčejný soubor"), {Quoted(fileName)})};
    if (facts.size > MaxFileSize) return tooLarge;
    // The file may have grown since, or be one whose size the system does not know.
    std::optional<std::string> content = ReadWithoutWaiting(utf8Path, MaxFileSize + 1);
    if (!content) return unreadable;
    if (content->size() > MaxFileSize) return tooLarge;
    return std::move(*content);
}

std::variant<OwnValues, Message> LoadOwnValues(const std::string& path, std::string_view fileName) {
    auto text = ReadFileText(path, fileName);
    if (auto* message = std::get_if<Message>(&text)) return std::move(*message);
    return ReadOwnValues(std::get<std::string>(text));
}

std::string OwnValuesSummary(std::string_view fileName, std::size_t read) {
    return Printable(fileName) + ": " + std::to_string(read) + " " + Translated(ValuesWord(read));
}
