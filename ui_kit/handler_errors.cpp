/*
 * Decides where an exception from an event handler ends up: kept in a scope or shown as a message
 * box. Scopes form a stack linked through one global pointer, so they must be destroyed in reverse
 * order of creation. RunHandler consults the top scope when it catches something.
 */
#include "handler_errors.h"

#include <QApplication>
#include <QMessageBox>
#include <utility>

#include "widgets.h"

namespace {

MessageSink messageSink;

HandlerErrorScope* innermostScope = nullptr;

void ShowMessage(QWidget* owner, const char* caption, std::string_view text) {
    if (messageSink) {
        // The sink gets the translated texts, and nothing waits for a user.
        messageSink(ShownMessage{Translated(caption), Translated(text)});
        return;
    }
    QMessageBox box(QMessageBox::Critical, ShownText(caption), ShownText(text), QMessageBox::Ok,
                    owner ? owner->window() : QApplication::activeWindow());
    box.exec();
}

void ReportUncaught(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        ShowUncaughtError(e.what());
    } catch (...) {
        ShowUncaughtError(QT_TRANSLATE_NOOP("Ohmira", "Neočekávaná chyba"));
    }
}

}  // namespace

void SetMessageSink(MessageSink sink) { messageSink = std::move(sink); }

void ShowErrorMessage(QWidget* owner, std::string_view text) {
    ShowMessage(owner, QT_TRANSLATE_NOOP("Ohmira", "Chyba"), text);
}

void ShowUncaughtError(std::string_view text) { ShowMessage(nullptr, "Ohmira", text); }

HandlerErrorScope::HandlerErrorScope(Kind kind)
    : kind_(kind), outer_(std::exchange(innermostScope, this)) {}

// An error still held here is dropped, so RethrowCollected must be called before the scope ends.
HandlerErrorScope::~HandlerErrorScope() { innermostScope = outer_; }

void HandlerErrorScope::RethrowCollected() const {
    if (collected_) std::rethrow_exception(collected_);
}

void RunHandler(const std::function<void()>& handler) {
    try {
        handler();
    } catch (...) {
        HandlerErrorScope* const scope = innermostScope;
        // A second error in the same scope fails this test and is reported at once.
        if (scope && scope->kind_ == HandlerErrorScope::Kind::Collect && !scope->collected_) {
            scope->collected_ = std::current_exception();
            return;
        }
        ReportUncaught(std::current_exception());
    }
}
