#include "own_values_dialog.h"

#include <QFileDialog>

#include "widgets.h"

std::string AskForOwnValuesFile(QWidget& parent) {
    const QString path = QFileDialog::getOpenFileName(
        &parent, ShownText(QT_TRANSLATE_NOOP("Ohmira", "Vlastní hodnoty")), QString(),
        ShownText(QT_TRANSLATE_NOOP("Ohmira", "Textové soubory (*.txt);;Všechny soubory (*)")));
    return path.toStdString();
}
