#pragma once

#include <string>

class QWidget;

// Asks for the path of an own-values file, as "Vlastní…" of a series list does: a file dialog
// over `parent` that offers text files first. Empty when the user cancels.
std::string AskForOwnValuesFile(QWidget& parent);
