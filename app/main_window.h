#pragma once

#include <QWidget>

// The one window of Ohmira.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);

    void FormCreate();
};
