/*
 * Chooses a language from a command-line option or the desktop's settings, and turns Czech texts
 * into the shown language. The choosing functions keep no state. Translated reads the one shared
 * lookup that SetTextLookup replaces, so texts fetched earlier keep their old language.
 */
#include "translation.h"

#include <utility>
#include <vector>

namespace {

TextLookup textLookup;

// The language part of a locale or language name: "cs" of "cs_CZ.UTF-8", "en" of "en-US".
std::string_view LanguagePart(std::string_view name) {
    // Without a separator, find_first_of gives npos and substr keeps the whole name.
    return name.substr(0, name.find_first_of("_-.@"));
}

}  // namespace

std::optional<Language> LanguageNamed(std::string_view code) {
    if (code == "cs") return Language::Czech;
    if (code == "en") return Language::English;
    return std::nullopt;
}

std::optional<std::string_view> LanguageCodeOf(std::span<const std::string_view> arguments) {
    constexpr std::string_view option = "--lang";
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--") break;
        // The next argument is taken whatever it is, even "--".
        if (argument == option) return i + 1 < arguments.size() ? arguments[i + 1] : "";
        // The "=" test lets "--language" pass by; "--lang=" gives an empty code.
        if (argument.starts_with(option) && argument.substr(option.size()).starts_with('='))
            return argument.substr(option.size() + 1);
    }
    return std::nullopt;
}

Language DesktopLanguage(std::string_view messagesLocale,
                         std::span<const std::string> uiLanguages) {
    const std::string_view locale = LanguagePart(messagesLocale);
    if (locale.empty() || locale == "C" || locale == "POSIX") return Language::Czech;
    // Must precede front(), which needs a non-empty span.
    if (uiLanguages.empty()) return Language::Czech;
    const std::string_view first = LanguagePart(uiLanguages.front());
    return first == "cs" || first == "sk" || first == "C" ? Language::Czech : Language::English;
}

void SetTextLookup(TextLookup lookup) { textLookup = std::move(lookup); }

std::string Translated(std::string_view czech) {
    // Calling an empty std::function would throw, hence the test.
    return textLookup ? textLookup(czech) : std::string(czech);
}

std::string Translated(std::string_view czech, std::initializer_list<std::string_view> arguments) {
    // The lookup gets the pattern with its %1 still in place, so one translation serves all
    // arguments.
    return Filled(Translated(czech), arguments);
}

std::string Filled(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
    const std::vector<std::string_view> values(arguments);
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        // A character below '1' wraps to a huge index; with two arguments "%3" gives index 2 and
        // stays as written.
        const std::size_t index = static_cast<std::size_t>(next - '1');
        if (pattern[i] == '%' && next >= '1' && next <= '9' && index < values.size()) {
            // Inserted text is not scanned again, so a "%1" inside an argument survives.
            text += values[index];
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}
