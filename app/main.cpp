#include <QApplication>

#include "main_window.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("Ohmira");
    TForm1 form;
    form.show();
    application.exec();
    return 0;
}
