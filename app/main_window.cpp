#include "main_window.h"

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
    setObjectName("Form1");
    setWindowTitle("Ohmira - v1.3");
    setFixedSize(726, 452);
    FormCreate();
}

void TForm1::FormCreate() {}
