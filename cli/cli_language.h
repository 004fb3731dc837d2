#pragma once

#include <CLI/CLI.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "translation.h"

// The language of ohmira-cli's output: Czech, as scripts rely on, unless `--lang en` asks for
// English. Grids, messages and the help then speak it.

// The English of the program's Czech `czech`, from translations/ohmira_en.ts; `czech` itself
// when it has no translation (a number, a value).
std::string EnglishText(std::string_view czech);

// The language that `--lang CODE` or `--lang=CODE` names (LanguageCodeOf); nothing when none
// does. The help texts are made before the command line is parsed, so the language is chosen
// first.
std::optional<Language> LanguageOfArguments(int argc, const char* const* argv);

// Makes the texts of the output speak `language`.
void UseLanguage(Language language);

// Adds `--lang cs|en` to `app`, which refuses any other code with a usage error.
void AddLanguageOption(CLI::App& app);

// Makes the help of `app` and of its subcommands speak the language of the texts: CLI11's own
// words where they are left (the headings "Usage:", "Options:", "Subcommands:", the markers
// REQUIRED and Excludes:, the text of -h,--help), lined up as CLI11 lines them up. Call it once
// every option and subcommand is added.
void UseHelpLanguage(CLI::App& app);
