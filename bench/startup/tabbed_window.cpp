// The second yardstick of the window's start-up: the least that a window of tabs with text needs.
// It is the bare window with the six tab captions and, on the first tab, a caption, a field, a
// list and a button, in the window's fonts; the other tabs are empty. What the window takes
// beyond this is what its own controls cost.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QWidget>

#include "fonts.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(726, 452);
    window.setWindowTitle("Ohmira - v1.3");
    window.setFont(MakeFont(Arial11));

    auto* tabs = new QTabWidget(&window);
    tabs->setGeometry(0, 0, 725, 433);
    tabs->setFont(MakeFont(Arial13Bold));
    auto* first = new QWidget;
    tabs->addTab(first, "Kombinace");
    for (const char* caption :
         {"Dělič Návrh", "Dělič výpočet", "Odporové řady", "Sítě", "Tolerance"}) {
        tabs->addTab(new QWidget, QString::fromUtf8(caption));
    }

    auto* caption = new QLabel("Hodnota:", first);
    caption->setFont(MakeFont(Arial16));
    caption->setGeometry(8, 4, 63, 18);
    (new QLineEdit(first))->setGeometry(80, 4, 89, 22);
    auto* unit = new QComboBox(first);
    unit->addItems({"R", "k", "M"});
    unit->setGeometry(176, 4, 45, 22);
    auto* search = new QPushButton("Hledej", first);
    search->setFont(MakeFont(Arial13Bold));
    search->setGeometry(236, 0, 105, 29);

    window.show();
    return QApplication::exec();
}
