// The yardstick of the window's start-up: a bare Qt window of Ohmira's size, shown at once.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(726, 452);
    window.setWindowTitle("Ohmira - v1.3");
    window.show();
    return QApplication::exec();
}
