#pragma once

#include <QPainter>
#include <QWidget>

#include "widgets.h"

class TabHost;

// The "Odporové řady" tab: the values of one series as a table.
class SeriesViewTab : public QWidget {
    Q_OBJECT

  public:
    explicit SeriesViewTab(TabHost& host);

    TextLabel* Label17;
    DropDownList* CBRadyRada;
    LinkLabel* Label45;
    StringGrid* SGRady;

    void CBRadyRadaChange();
    void SGRadyDrawCell(QPainter& canvas, int column, int row, const QRect& cell);
    void SGRadyExit();

  private:
    void BindEvents();
};
