#include "usage_error.h"

#include <numeric>
#include <optional>
#include <string_view>
#include <vector>

#include "printable_text.h"
#include "translation.h"

UsageError::UsageError(const std::string& text)
    : CLI::ParseError("UsageError", text, CLI::ExitCodes::ArgumentMismatch) {}

namespace {

// The text between `prefix` and `suffix` when `message` is exactly prefix, text, suffix.
std::optional<std::string> Between(std::string_view message, std::string_view prefix,
                                   std::string_view suffix) {
    if (message.size() < prefix.size() + suffix.size() || !message.starts_with(prefix) ||
        !message.ends_with(suffix))
        return std::nullopt;
    return std::string(
        message.substr(prefix.size(), message.size() - prefix.size() - suffix.size()));
}

// The name before ": " and the rest, as CLI11 writes an option's messages.
std::optional<std::pair<std::string, std::string>> NameAndRest(std::string_view message) {
    const std::size_t colon = message.find(": ");
    if (colon == std::string_view::npos) return std::nullopt;
    return std::pair{std::string(message.substr(0, colon)), std::string(message.substr(colon + 2))};
}

// The arguments left over, in the order they were given: CLI11 2.1 lists them the other way
// round in its message.
std::optional<std::string> ExtrasText(const CLI::App& app) {
    const std::vector<std::string> extras = app.remaining(true);
    if (extras.empty()) return std::nullopt;
    const std::string listed = std::accumulate(
        extras.begin() + 1, extras.end(), extras.front(),
        [](std::string list, const std::string& extra) { return list + " " + extra; });
    if (extras.size() == 1)
        return Translated(QT_TRANSLATE_NOOP("Ohmira", "Nečekaný argument: %1"), {listed});
    return Translated(QT_TRANSLATE_NOOP("Ohmira", "Nečekané argumenty: %1"), {listed});
}

// CLI11 finds the command missing before it looks at what was given in its place: a misspelt
// command is named as unknown, and an option it does not know as not expected.
std::optional<std::string> RequiredText(std::string_view message, const CLI::App& app) {
    if (message == "A subcommand is required") {
        const std::vector<std::string> given = app.remaining(true);
        if (given.empty()) return Translated(QT_TRANSLATE_NOOP("Ohmira", "Chybí příkaz"));
        if (given.front().starts_with('-')) return ExtrasText(app);
        return Translated(QT_TRANSLATE_NOOP("Ohmira", "Neznámý příkaz: %1"), {given.front()});
    }
    if (const auto name = Between(message, "", " is required"))
        return Translated(QT_TRANSLATE_NOOP("Ohmira", "Chybí %1"), {*name});
    return std::nullopt;
}

// "--voltage: 1 required TEXT missing", "--r1: At Most 2 required but received 3".
std::optional<std::string> MismatchText(std::string_view message) {
    const auto parts = NameAndRest(message);
    if (!parts) return std::nullopt;
    const auto& [name, rest] = *parts;
    const std::size_t required = rest.find(" required ");
    if (required != std::string::npos && rest.ends_with(" missing")) {
        const std::string type = rest.substr(
            required + 10, rest.size() - required - 10 - std::string(" missing").size());
        return Translated(QT_TRANSLATE_NOOP("Ohmira", "%1: chybí %2"), {name, type});
    }
    if (rest.starts_with("At Most "))
        return Translated(QT_TRANSLATE_NOOP("Ohmira", "%1: příliš mnoho hodnot"), {name});
    if (rest.starts_with("At least "))
        return Translated(QT_TRANSLATE_NOOP("Ohmira", "%1: chybí hodnota"), {name});
    return std::nullopt;
}

std::optional<std::string> ExcludesText(std::string_view message) {
    const std::size_t joint = message.find(" excludes ");
    if (joint == std::string_view::npos) return std::nullopt;
    return Translated(QT_TRANSLATE_NOOP("Ohmira", "%1 nelze zadat spolu s %2"),
                      {message.substr(0, joint), message.substr(joint + 10)});
}

std::optional<std::string> ConversionText(std::string_view message) {
    const auto parts = Between(message, "Could not convert: ", "");
    if (!parts) return std::nullopt;
    const std::size_t equals = parts->find(" = ");
    if (equals == std::string::npos) return std::nullopt;
    return Translated(QT_TRANSLATE_NOOP("Ohmira", "%1: nelze přečíst %2"),
                      {parts->substr(0, equals), parts->substr(equals + 3)});
}

template <typename Kind>
bool Is(const CLI::ParseError& error) {
    return dynamic_cast<const Kind*>(&error) != nullptr;
}

// CLI11's message in the program's language; nothing for one it has no words for. By the kind
// of error, as some are named after the subcommand that meets them.
std::optional<std::string> TranslatedText(const CLI::ParseError& error, const CLI::App& app) {
    const std::string_view message = error.what();
    if (Is<UsageError>(error) || Is<CLI::ValidationError>(error)) return std::string(message);
    if (Is<CLI::RequiredError>(error)) return RequiredText(message, app);
    if (Is<CLI::ExtrasError>(error)) return ExtrasText(app);
    if (Is<CLI::ArgumentMismatch>(error)) return MismatchText(message);
    if (Is<CLI::ExcludesError>(error)) return ExcludesText(message);
    if (Is<CLI::ConversionError>(error)) return ConversionText(message);
    return std::nullopt;
}

// The texts of the command line that a message may show: each argument, and the value of each
// `--option=value`.
std::vector<std::string_view> ShownPieces(std::span<const std::string> arguments) {
    std::vector<std::string_view> pieces(arguments.begin(), arguments.end());
    for (const std::string_view argument : arguments) {
        const std::size_t equals = argument.find('=');
        if (argument.starts_with("--") && equals != std::string_view::npos)
            pieces.push_back(argument.substr(equals + 1));
    }
    return pieces;
}

// `text` with every long piece of the command line in it cut as messages cut what they quote:
// an argument of 100 000 characters would fill the terminal.
std::string WithArgumentsCut(std::string text, std::span<const std::string> arguments) {
    for (const std::string_view piece : ShownPieces(arguments)) {
        const std::string cut = PrintableText(piece, QuotedCharacters);
        if (cut == PrintableText(piece)) continue;
        for (std::size_t at = text.find(piece); at != std::string::npos;
             at = text.find(piece, at + cut.size()))
            text.replace(at, piece.size(), cut);
    }
    return text;
}

}  // namespace

std::string UsageErrorText(const CLI::ParseError& error, const CLI::App& app,
                           std::span<const std::string> arguments) {
    return PrintableText(
        WithArgumentsCut(TranslatedText(error, app).value_or(error.what()), arguments));
}

std::string HelpHint() {
    return Translated(QT_TRANSLATE_NOOP("Ohmira", "Nápovědu vypíše volba --help."));
}
