#include "own_values_dialog.h"

#include "file_dialog.h"
#include "translation.h"

std::string AskForOwnValuesFile(QWidget& parent) {
    return AskForFileToOpen(
               parent, QT_TRANSLATE_NOOP("Ohmira", "Vlastní hodnoty"),
               QT_TRANSLATE_NOOP("Ohmira", "Textové soubory (*.txt);;Všechny soubory (*)"))
        .toStdString();
}
