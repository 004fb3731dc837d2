#include "usage_error.h"

#include <optional>
#include <string_view>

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

std::optional<std::string> RequiredText(std::string_view message) {
    if (message == "A subcommand is required")
        return Translated(QT_TRANSLATE_NOOP("Ohmira", "Chybí příkaz"));
    if (const auto name = Between(message, "", " is required"))
        return Translated(QT_TRANSLATE_NOOP("Ohmira", "Chybí %1"), {*name});
    return std::nullopt;
}

std::optional<std::string> ExtrasText(std::string_view message) {
    if (const auto extra = Between(message, "The following argument was not expected: ", ""))
        return Translated(QT_TRANSLATE_NOOP("Ohmira", "Nečekaný argument: %1"), {*extra});
    if (const auto extras = Between(message, "The following arguments were not expected: ", ""))
        return Translated(QT_TRANSLATE_NOOP("Ohmira", "Nečekané argumenty: %1"), {*extras});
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
std::optional<std::string> TranslatedText(const CLI::ParseError& error) {
    const std::string_view message = error.what();
    if (Is<UsageError>(error) || Is<CLI::ValidationError>(error)) return std::string(message);
    if (Is<CLI::RequiredError>(error)) return RequiredText(message);
    if (Is<CLI::ExtrasError>(error)) return ExtrasText(message);
    if (Is<CLI::ArgumentMismatch>(error)) return MismatchText(message);
    if (Is<CLI::ExcludesError>(error)) return ExcludesText(message);
    if (Is<CLI::ConversionError>(error)) return ConversionText(message);
    return std::nullopt;
}

}  // namespace

std::string UsageErrorText(const CLI::ParseError& error) {
    return PrintableText(TranslatedText(error).value_or(error.what()));
}

std::string HelpHint() {
    return Translated(QT_TRANSLATE_NOOP("Ohmira", "Nápovědu vypíše volba --help."));
}
