#include <QIcon>
#include <exception>
#include <iostream>
#include <memory>

#include "assets.h"
#include "handler_errors.h"
#include "main_window.h"
#include "ohmira_application.h"
#include "start_without_display.h"
#include "starting_console.h"
#include "window_command_line.h"
#include "window_memory.h"

int main(int argc, char** argv) {
    const std::unique_ptr<QSettings> settings = WindowMemory::UserSettings();
    const std::optional<Language> remembered = WindowMemory::RememberedLanguage(*settings);
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    const WindowCommand command =
        ReadWindowCommandLine(argc, argv, ChosenLanguage(arguments, remembered));
    if (command.action != WindowCommand::Action::Open) UseStartingConsole();
    switch (command.action) {
        case WindowCommand::Action::UsageError:
            std::cerr << command.text;
            return 2;
        case WindowCommand::Action::Help:
            std::cout << command.text;
            return 0;
        case WindowCommand::Action::Version:
            std::cout << WindowVersionText();
            return 0;
        case WindowCommand::Action::Open:
            break;
    }
    // --reset: a start as the first one, which forgets what earlier runs remembered.
    if (command.reset) settings->clear();
    const std::unique_ptr<OhmiraApplication> application = [&] {
        const StartWithoutDisplay guard(Translated(QT_TRANSLATE_NOOP(
            "Ohmira", "ohmira: nenalezen žádný displej; bez něj pracuje ohmira-cli")));
        return std::make_unique<OhmiraApplication>(argc, argv,
                                                   command.reset ? std::nullopt : remembered);
    }();
    application->setWindowIcon(QIcon(ProgramIcon));
    if (command.language) WindowMemory::RememberLanguage(*settings, *command.language);
    try {
        TForm1 Form1;
        const WindowMemory memory(Form1, *settings);
        if (command.placeGiven) Form1.KeepPlaceGiven();
        Form1.show();
        application->exec();
    } catch (const std::exception& error) {
        ShowUncaughtError(error.what());
    }
    return 0;
}
