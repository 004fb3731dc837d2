#include "busy_search.h"

#include <QScopeGuard>

BusySearch::BusySearch(QWidget& window, ProgressBar& bar, TextLabel& status)
    : window_(window), bar_(bar), status_(status) {}

void BusySearch::StartStage(int maximum, std::string_view text) {
    if (!busy_) {
        focus_ = window_.focusWidget();
        window_.setEnabled(false);
        busy_ = true;
    }
    bar_.SetMax(maximum);
    bar_.SetPosition(0);
    status_.SetText(text);
    ProcessMessages();
}

void BusySearch::Advance() { bar_.Advance(); }

void BusySearch::End() {
    if (!busy_) return;
    busy_ = false;
    // Even when a listener of the label or the bar throws, the window must take input again.
    const auto enable = qScopeGuard([this] {
        window_.setEnabled(true);
        if (focus_) focus_->setFocus();
    });
    status_.SetText("");
    bar_.SetPosition(bar_.Max());
}
