#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

// How every action of a tab and every subcommand of ohmira-cli ends: silently (a required
// field is empty), with a message for the error box, or with its result.

struct SilentEnd {};

struct Message {
    std::string text;
};

template <typename Result>
using Outcome = std::variant<SilentEnd, Message, Result>;

// What reading a tab's fields gives: the field texts after repair (the decimal separator, an
// empty optional field filled in), which the fields show from then on, and the checked inputs.
template <typename Texts, typename Inputs>
struct Reading {
    std::optional<Texts> repaired;  // absent when the reading ended before repairing
    Outcome<Inputs> outcome;
};

// The result of `outcome`, or nothing after a silent end or a message.
template <typename Result>
const Result* ResultOf(const Outcome<Result>& outcome) {
    return std::get_if<Result>(&outcome);
}

// Passes a silent end or a message on; otherwise the outcome of `next` on the result.
template <typename Result, typename Next>
auto Then(Outcome<Result>&& outcome, Next&& next) -> std::invoke_result_t<Next, Result&&> {
    if (auto* result = std::get_if<Result>(&outcome)) return next(std::move(*result));
    if (auto* message = std::get_if<Message>(&outcome)) return std::move(*message);
    return SilentEnd{};
}
