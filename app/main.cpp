#include <QIcon>
#include <exception>

#include "assets.h"
#include "handler_errors.h"
#include "main_window.h"
#include "ohmira_application.h"

int main(int argc, char** argv) {
    OhmiraApplication application(argc, argv);
    application.setWindowIcon(QIcon(ProgramIcon));
    try {
        TForm1 Form1;
        Form1.show();
        application.exec();
    } catch (const std::exception& error) {
        ShowUncaughtError(error.what());
    }
    return 0;
}
