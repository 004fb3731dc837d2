#include "ohmira_application.h"

#include <exception>

#include "handler_errors.h"
#include "widgets.h"

OhmiraApplication::OhmiraApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName("Ohmira");
    setDesktopFileName("ohmira");
}

bool OhmiraApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowUncaughtError(error.what());
        return false;
    }
}
