#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The program's texts are written in Czech, its own language. A text that a user sees is marked
// where it is written, so that Qt's lupdate collects it into translations/ohmira_<language>.ts:
//
//     constexpr char Caption[] = QT_TRANSLATE_NOOP("Ohmira", "Hledej");
//
// and it is translated where it is shown (Translated). The plain libraries stay without Qt, so
// the marker is defined here as Qt defines it: it gives the text unchanged.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

// The languages the program speaks. Czech is its own; every other text comes from a translation.
enum class Language { Czech, English };

// The language of a code as `--lang` takes it ("cs", "en"); nothing for any other.
std::optional<Language> LanguageNamed(std::string_view code);

// The code that `--lang CODE` or `--lang=CODE` gives among a program's `arguments` (its name
// first) before a `--`: empty for a `--lang` that ends them; nothing without the option.
std::optional<std::string_view> LanguageCodeOf(std::span<const std::string_view> arguments);

// The language of the window on a desktop whose message locale is `messagesLocale` ("C",
// "cs_CZ", ...) and whose user-interface languages are `uiLanguages`, the preferred first ("en-US",
// "sk", ...): Czech under the C or POSIX locale and when the first language is Czech or Slovak,
// English otherwise.
Language DesktopLanguage(std::string_view messagesLocale, std::span<const std::string> uiLanguages);

// Gives the text in the chosen language for a Czech text, or the text itself when it has no
// translation.
using TextLookup = std::function<std::string(std::string_view czech)>;

// Makes Translated use `lookup`; an empty lookup shows the Czech texts as written.
void SetTextLookup(TextLookup lookup);

// `czech` in the program's language: as written until SetTextLookup installs a lookup.
std::string Translated(std::string_view czech);
// The text `czech` in the program's language, its %1 .. %9 then replaced by the arguments
// (Filled): the words of a message stay together, in the order of its language.
std::string Translated(std::string_view czech, std::initializer_list<std::string_view> arguments);

// `pattern` with %1 .. %9 replaced by the arguments in order; any other "%" stays.
std::string Filled(std::string_view pattern, std::initializer_list<std::string_view> arguments);
