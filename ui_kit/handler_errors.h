#pragma once

#include <QObject>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

class QWidget;

// How the window shows what goes wrong in its handlers: the error box of a handler, and the
// report of an error that escaped one.

// A message box as the user would see it.
struct ShownMessage {
    std::string caption;
    std::string text;
};

// Receives every message box instead of the screen; tests install one to record them.
using MessageSink = std::function<void(const ShownMessage&)>;

// Routes message boxes to `sink`; an empty sink restores the modal boxes on the screen.
void SetMessageSink(MessageSink sink);

// The handlers' error box: caption "Chyba", error icon, one OK button, modal over `owner`.
// Returns when the user closes it.
void ShowErrorMessage(QWidget* owner, std::string_view text);

// Reports an error that escaped a handler: caption "Ohmira", error icon, the error's text.
void ShowUncaughtError(std::string_view text);

// Runs `handler` as an event handler. An exception that escapes it is reported by
// ShowUncaughtError and the program goes on, unless a Collect scope keeps it: a handler raised
// by EditField::SetText passes its exception on to that SetText call, so the outer handler ends
// as well and the user sees one report.
void RunHandler(const std::function<void()>& handler);

// Decides, while it lives, where RunHandler puts an error that escapes a handler. Scopes nest;
// the innermost one decides.
class HandlerErrorScope {
  public:
    enum class Kind {
        // Kept for RethrowCollected: a handler raised by EditField::SetText belongs to the code
        // that set the text, as if it had been called directly. Only the first error is kept.
        Collect,
        // Reported by the handler itself: the handlers that ProcessMessages runs are nested in
        // no SetText.
        Report,
    };

    explicit HandlerErrorScope(Kind kind);
    ~HandlerErrorScope();
    HandlerErrorScope(const HandlerErrorScope&) = delete;
    HandlerErrorScope& operator=(const HandlerErrorScope&) = delete;

    // Throws the error a handler left in a Collect scope, if any.
    void RethrowCollected() const;

  private:
    friend void RunHandler(const std::function<void()>& handler);

    Kind kind_;
    std::exception_ptr collected_;
    HandlerErrorScope* outer_;
};

// Connects `signal` of `sender` to the handler `handler` of `receiver`, run by RunHandler.
template <typename Sender, typename Signal, typename Receiver>
void BindHandler(Sender* sender, Signal signal, Receiver* receiver, void (Receiver::*handler)()) {
    QObject::connect(sender, signal, receiver, [receiver, handler] {
        RunHandler([receiver, handler] { (receiver->*handler)(); });
    });
}
