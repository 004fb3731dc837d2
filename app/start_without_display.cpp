#include "start_without_display.h"

#include <QString>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

struct HeldMessage {
    QtMsgType type;
    QString text;
};

std::string noDisplayLine;
std::vector<HeldMessage> held;

}  // namespace

StartWithoutDisplay::StartWithoutDisplay(std::string line)
    : previous_(qInstallMessageHandler(Handle)) {
    noDisplayLine = std::move(line);
}

StartWithoutDisplay::~StartWithoutDisplay() {
    qInstallMessageHandler(previous_);
    for (const HeldMessage& message : std::exchange(held, {}))
        qt_message_output(message.type, QMessageLogContext(), message.text);
}

void StartWithoutDisplay::Handle(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type != QtFatalMsg) {
        held.push_back({type, text});
        return;
    }
    std::fputs((noDisplayLine + '\n').c_str(), stderr);
    std::fflush(stderr);
    // Qt is half made: nothing of it may run its destructors now.
    std::_Exit(1);
}
