#include "ohmira_application.h"

#include <QLibraryInfo>
#include <QTranslator>
#include <exception>

#include "handler_errors.h"
#include "widgets.h"

namespace {

// The language of the window's texts, whatever the system's: Czech.
constexpr char WindowLanguage[] = "cs";

}  // namespace

OhmiraApplication::OhmiraApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName("Ohmira");
    setDesktopFileName("ohmira");
    LoadTranslations(WindowLanguage);
}

void OhmiraApplication::LoadTranslations(const QString& language) {
    // Qt's own texts (buttons of message boxes, the file dialog, the fields' context menu) in
    // the window's language, from Qt's translations (Debian: qt6-translations-l10n). Without
    // them Qt speaks English, and the program works on.
    auto* qtTexts = new QTranslator(this);
    if (qtTexts->load("qtbase_" + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(qtTexts);
    else
        delete qtTexts;
}

bool OhmiraApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowUncaughtError(error.what());
        return false;
    }
}
