#pragma once

#include <QApplication>

#include "translation.h"

// The application object of the window program. An error that escapes the handling of an
// event is reported in a message box titled "Ohmira" with the error's text, and the program
// goes on with the next event. The window and Qt's own texts speak the language that
// ChosenLanguage picks.
class OhmiraApplication : public QApplication {
    Q_OBJECT

  public:
    OhmiraApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

  private:
    // Makes the window's texts and those that Qt itself shows speak `language`.
    void LoadTranslations(Language language);
};

// The window's language: the one `--lang cs|en` of the command line names, otherwise the
// desktop's (DesktopLanguage). A `--lang` with another code is reported on standard error and
// leaves the desktop's choice.
Language ChosenLanguage(const QStringList& arguments);
