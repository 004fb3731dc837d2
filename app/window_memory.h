#pragma once

#include <QObject>
#include <QSettings>
#include <memory>
#include <optional>

#include "translation.h"

class TForm1;

// What the window remembers between runs, in the platform's usual place (QSettings: a file
// under ~/.config on Linux, the user's registry on Windows): every named field's text, list's
// choice and check box of every page, what the pages remember besides (TabHost::Remember: the
// own-values files in use), the chosen tab, the window's size and place, and the language
// chosen last with --lang.
class WindowMemory : public QObject {
    Q_OBJECT

  public:
    // The program's own settings in the platform's usual place.
    static std::unique_ptr<QSettings> UserSettings();

    // Restores `form` from `settings` at once, quietly: no handler and no search runs; the
    // pages then show what their inputs give (TabHost::Restored). Saves it there when it closes.
    WindowMemory(TForm1& form, QSettings& settings);

    // The language chosen last with --lang; none on a first start.
    static std::optional<Language> RememberedLanguage(const QSettings& settings);
    static void RememberLanguage(QSettings& settings, Language language);

    // Writes what `form` holds now.
    void Save();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Restore();

    TForm1& form_;
    QSettings& settings_;
};
