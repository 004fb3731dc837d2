#pragma once

#include <CLI/CLI.hpp>
#include <span>
#include <string>

// Usage errors as ohmira-cli words them: in the program's language, every argument of the
// command line shown as messages show text.

// A usage error whose text is already in the program's language, "--known: ...".
class UsageError : public CLI::ParseError {
  public:
    explicit UsageError(const std::string& text);
};

// The first line of a usage error that `app` met reading `arguments`, the command line: the text
// of a UsageError or of a validator of ohmira-cli (a CLI::ValidationError, which they throw in
// the program's language), and CLI11's own messages translated; every byte that a terminal
// would take for a command shown as PrintableText does, and every argument longer than
// QuotedCharacters cut there.
std::string UsageErrorText(const CLI::ParseError& error, const CLI::App& app,
                           std::span<const std::string> arguments);

// The line after it: how to see the help.
std::string HelpHint();
