#pragma once

#include <QApplication>
#include <optional>

#include "translation.h"

// The application object of the window program. An error that escapes the handling of an
// event is reported in a message box titled "Ohmira" with the error's text, and the program
// goes on with the next event. The window and Qt's own texts speak the language that
// ChosenLanguage picks, given the language `remembered` from the run before.
class OhmiraApplication : public QApplication {
    Q_OBJECT

  public:
    OhmiraApplication(int& argc, char** argv, std::optional<Language> remembered = std::nullopt);

    bool notify(QObject* receiver, QEvent* event) override;

    // The language that --lang named, if it named one.
    std::optional<Language> NamedLanguage() const { return named_; }

  private:
    // Makes the window's texts and those that Qt itself shows speak `language`.
    void LoadTranslations(Language language);

    std::optional<Language> named_;
};

// The language that `--lang cs|en` of the command line names; none for another code, which the
// command line reports (ReadWindowCommandLine).
std::optional<Language> CommandLineLanguage(const QStringList& arguments);

// The window's language: the one of the command line, otherwise `remembered`, otherwise the
// desktop's (DesktopLanguage).
Language ChosenLanguage(const QStringList& arguments, std::optional<Language> remembered);
