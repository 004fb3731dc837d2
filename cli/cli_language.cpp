#include "cli_language.h"

#include <algorithm>
#include <array>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "text_table.h"

std::string EnglishText(std::string_view czech) {
    // Built once, at the first lookup. The keys are views, so the table's texts must outlive it; a
    // repeated source keeps its first translation.
    static const std::unordered_map<std::string_view, std::string_view> english = [] {
        std::unordered_map<std::string_view, std::string_view> table;
        for (const TextTranslation& row : EnglishTexts) table.emplace(row.source, row.translation);
        return table;
    }();
    const auto found = english.find(czech);
    return std::string(found == english.end() ? czech : found->second);
}

std::optional<Language> LanguageOfArguments(int argc, const char* const* argv) {
    const std::vector<std::string_view> arguments(argv, argv + argc);
    const std::optional<std::string_view> code = LanguageCodeOf(arguments);
    return code ? LanguageNamed(*code) : std::nullopt;
}

void UseLanguage(Language language) {
    SetTextLookup(language == Language::English ? TextLookup(EnglishText) : TextLookup());
}

void AddLanguageOption(CLI::App& app) {
    app.add_option_function<std::string>(
           "--lang",
           [](const std::string& code) {
               if (!LanguageNamed(code))
                   throw CLI::ValidationError(
                       "--lang",
                       Translated(QT_TRANSLATE_NOOP("Ohmira", "jazyk musí být cs nebo en, ne „%1“"),
                                  {code}));
           },
           Translated(QT_TRANSLATE_NOOP("Ohmira", "Jazyk výstupu: cs (výchozí) nebo en")))
        ->type_name("cs|en");
}

namespace {

// The columns that `text` takes on a terminal: one a character, whatever its UTF-8 bytes.
std::size_t Columns(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// CLI11's formatter, lining descriptions up by characters where CLI11 counts bytes: a Czech type
// name such as NÁZEV would push its description a column to the left.
class HelpFormatter final : public CLI::Formatter {
  public:
    std::string make_option(const CLI::Option* option, bool positional) const override {
        const std::string entry =
            "  " + make_option_name(option, positional) + make_option_opts(option);
        const std::size_t width = get_column_width();
        const std::size_t columns = Columns(entry);
        std::string text = entry + std::string(columns < width ? width - columns : 0, ' ');
        const std::string description = make_option_desc(option);
        if (!description.empty() && columns >= width) text += '\n' + std::string(width, ' ');
        for (const char c : description) {
            text += c;
            if (c == '\n') text += std::string(width, ' ');
        }
        return text + '\n';
    }
};

// CLI11's own words, by the keys under which its formatter looks them up.
constexpr std::array<std::pair<const char*, const char*>, 8> HelpLabels{{
    {"Usage", QT_TRANSLATE_NOOP("Ohmira", "Použití")},
    {"OPTIONS", QT_TRANSLATE_NOOP("Ohmira", "VOLBY")},
    {"SUBCOMMAND", QT_TRANSLATE_NOOP("Ohmira", "PŘÍKAZ")},
    {"SUBCOMMANDS", QT_TRANSLATE_NOOP("Ohmira", "PŘÍKAZY")},
    {"Positionals", QT_TRANSLATE_NOOP("Ohmira", "Argumenty")},
    {"REQUIRED", QT_TRANSLATE_NOOP("Ohmira", "POVINNÉ")},
    {"Needs", QT_TRANSLATE_NOOP("Ohmira", "Vyžaduje")},
    {"Excludes", QT_TRANSLATE_NOOP("Ohmira", "Vylučuje")},
}};

// The headings and the help option that CLI11 gives every command, in the program's language.
void UseHelpLanguage(CLI::App& command, const std::shared_ptr<CLI::Formatter>& formatter) {
    command.formatter(formatter);
    if (command.get_group() == "Subcommands")
        command.group(Translated(QT_TRANSLATE_NOOP("Ohmira", "Příkazy")));
    for (CLI::Option* option : command.get_options()) {
        if (option->get_group() == "Options")
            option->group(Translated(QT_TRANSLATE_NOOP("Ohmira", "Volby")));
    }
    CLI::Option* help = command.get_help_ptr();
    if (help != nullptr && help->get_description() == "Print this help message and exit")
        help->description(Translated(QT_TRANSLATE_NOOP("Ohmira", "Vypíše tuto nápovědu a skončí")));
    for (CLI::App* subcommand : command.get_subcommands({}))
        UseHelpLanguage(*subcommand, formatter);
}

}  // namespace

void UseHelpLanguage(CLI::App& app) {
    auto formatter = std::make_shared<HelpFormatter>();
    for (const auto& [key, czech] : HelpLabels) formatter->label(key, Translated(czech));
    UseHelpLanguage(app, formatter);
}
