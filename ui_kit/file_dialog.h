#pragma once

#include <QString>
#include <string_view>

class QWidget;

// The window's file dialogs over `parent`, titled `title` and offering the files of `filter`
// first (both Czech, shown in the window's language). They tell files apart by their names
// alone: to read a file in order to describe it could wait for ever on one that has nothing to
// give (as /proc/kmsg does for root). Empty when the user cancels.
QString AskForFileToOpen(QWidget& parent, std::string_view title, std::string_view filter);
// Also: a name typed without a suffix gets `suffix`, before the dialog asks whether to replace a
// file of that name.
QString AskForFileToSave(QWidget& parent, std::string_view title, std::string_view filter,
                         const QString& suffix);
