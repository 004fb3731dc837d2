#pragma once

#include <QtGlobal>
#include <string>
#include <vector>

// While it lives, a fatal error of Qt (no display to connect to, a platform plugin that is
// missing or cannot start) ends the program with status 1 and the one line `line` on standard
// error, in place of Qt's abort and its advice; Qt's other messages of that time are held back
// and written when it ends. Made around the construction of the application object.
class StartWithoutDisplay {
  public:
    explicit StartWithoutDisplay(std::string line);
    ~StartWithoutDisplay();

    StartWithoutDisplay(const StartWithoutDisplay&) = delete;
    StartWithoutDisplay& operator=(const StartWithoutDisplay&) = delete;

  private:
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text);

    QtMessageHandler previous_;
};
