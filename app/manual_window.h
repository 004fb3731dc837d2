#pragma once

#include <QTextBrowser>
#include <QWidget>

// The program's manual in a window of its own: the README with its pictures, as the program
// carries them, in Qt's text browser. Links to other places open in the system's browser.
class ManualWindow : public QWidget {
    Q_OBJECT

  public:
    explicit ManualWindow(QWidget* owner);

    QTextBrowser* Browser;
};
