#include <QIcon>
#include <cstring>
#include <exception>
#include <memory>

#include "assets.h"
#include "handler_errors.h"
#include "main_window.h"
#include "ohmira_application.h"
#include "window_memory.h"

namespace {

bool Given(int argc, char** argv, const char* option) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], option) == 0) return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    // --reset: a start as the first one, which forgets what earlier runs remembered.
    const std::unique_ptr<QSettings> settings = WindowMemory::UserSettings();
    if (Given(argc, argv, "--reset")) settings->clear();
    OhmiraApplication application(argc, argv, WindowMemory::RememberedLanguage(*settings));
    application.setWindowIcon(QIcon(ProgramIcon));
    if (const auto named = application.NamedLanguage())
        WindowMemory::RememberLanguage(*settings, *named);
    try {
        TForm1 Form1;
        const WindowMemory memory(Form1, *settings);
        Form1.show();
        application.exec();
    } catch (const std::exception& error) {
        ShowUncaughtError(error.what());
    }
    return 0;
}
