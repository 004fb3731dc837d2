#include "ohmira_application.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "handler_errors.h"
#include "widgets.h"

namespace {

// Where the build embeds the compiled translations of the window's texts.
constexpr char TranslationsFolder[] = ":/ohmira/translations";

// The locale of messages as the C library takes it from the environment.
QString MessagesLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty()) return value;
    }
    return QLocale::system().name();
}

Language EnvironmentLanguage() {
    std::vector<std::string> uiLanguages;
    for (const QString& language : QLocale::system().uiLanguages())
        uiLanguages.push_back(language.toStdString());
    return DesktopLanguage(MessagesLocale().toStdString(), uiLanguages);
}

// Installs a translator of `file` in `folder`; false when it cannot be read.
bool InstallTranslator(QCoreApplication& application, const QString& file, const QString& folder) {
    auto* translator = new QTranslator(&application);
    if (translator->load(file, folder)) return QCoreApplication::installTranslator(translator);
    delete translator;
    return false;
}

}  // namespace

std::optional<Language> CommandLineLanguage(const QStringList& arguments) {
    std::vector<std::string> texts;
    for (const QString& argument : arguments) texts.push_back(argument.toStdString());
    const std::vector<std::string_view> views(texts.begin(), texts.end());
    const std::optional<std::string_view> code = LanguageCodeOf(views);
    if (!code) return std::nullopt;
    return LanguageNamed(*code);
}

Language ChosenLanguage(const QStringList& arguments, std::optional<Language> remembered) {
    if (const auto named = CommandLineLanguage(arguments)) return *named;
    return remembered ? *remembered : EnvironmentLanguage();
}

OhmiraApplication::OhmiraApplication(int& argc, char** argv, std::optional<Language> remembered)
    : QApplication(argc, argv) {
    setApplicationName("Ohmira");
    setDesktopFileName("ohmira");
    named_ = CommandLineLanguage(arguments());
    LoadTranslations(named_ ? *named_ : ChosenLanguage({}, remembered));
}

void OhmiraApplication::LoadTranslations(Language language) {
    if (language == Language::Czech) {
        // Qt's own texts (buttons of message boxes, the file dialog, the fields' context menu)
        // in Czech: embedded where Qt is linked in (Windows), else from Qt's translations
        // (Debian: qt6-translations-l10n). Without them Qt speaks English, and the program
        // works on. English is Qt's own language.
        if (!InstallTranslator(*this, "qtbase_cs", TranslationsFolder))
            InstallTranslator(*this, "qtbase_cs",
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        SetTextLookup({});
        return;
    }
    if (!InstallTranslator(*this, "ohmira_en", TranslationsFolder)) return;
    SetTextLookup([](std::string_view czech) {
        const std::string source(czech);
        return QCoreApplication::translate("Ohmira", source.c_str()).toStdString();
    });
}

bool OhmiraApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowUncaughtError(error.what());
        return false;
    }
}
