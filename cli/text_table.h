#pragma once

#include <span>
#include <string_view>

// A text of the program in Czech and its translation.
struct TextTranslation {
    std::string_view source;
    std::string_view translation;
};

// The finished translations of translations/ohmira_en.ts, made into code by the build
// (cmake/TranslationTable.cmake), for ohmira-cli, which has no Qt.
extern const std::span<const TextTranslation> EnglishTexts;
