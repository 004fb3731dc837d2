#pragma once

#include <QApplication>

// The application object of the window program. An error that escapes the handling of an
// event is reported in a message box titled "Ohmira" with the error's text, and the program
// goes on with the next event. Qt's own texts speak the window's language.
class OhmiraApplication : public QApplication {
    Q_OBJECT

  public:
    OhmiraApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

  private:
    // Makes the texts that Qt itself shows speak `language` ("cs").
    void LoadTranslations(const QString& language);
};
