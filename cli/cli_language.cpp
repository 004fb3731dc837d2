#include "cli_language.h"

#include <unordered_map>
#include <vector>

#include "text_table.h"

std::string EnglishText(std::string_view czech) {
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
           "The language of the output: cs (default) or en")
        ->type_name("cs|en");
}
