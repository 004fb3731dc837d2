#pragma once

#include <QCheckBox>
#include <QPushButton>
#include <QWidget>

#include "combination_search.h"
#include "widgets.h"

class ResultsWatch;
class TabHost;

// The "Kombinace" tab: two standard resistors in series or in parallel that come closest to a
// wanted value, or the standard partner of a known resistor. It takes over the exact resistor
// value of "Dělič Návrh" and searches it in the design's series, without a known resistor.
class CombinationTab : public QWidget {
    Q_OBJECT

  public:
    explicit CombinationTab(TabHost& host);

    TextLabel* Label2;
    EditField* EHodnota;
    DropDownList* CBNasobitel;
    QPushButton* BtnNajdiKombinaci;
    TextLabel* Label1;
    DropDownList* CBRady;
    TextLabel* LblStatusPopis;
    QCheckBox* CBKombinacePevny;
    EditField* EHodnota2;
    DropDownList* CBNasobitel2;
    TextLabel* Label3;
    TextLabel* Label4;
    StringGrid* SGSeriove;
    StringGrid* SGParalelni;
    LinkLabel* Label5;
    TextLabel* LblVysledky;  // whether the grids answer the fields (ResultsWatch)

    void BtnNajdiKombinaciClick();
    void CBKombinacePevnyClick();
    void EHodnotaKeyPress(char key);
    // The search's two result lists, allocated once for the life of the window.
    CombinationLists CombinationResults;

  private:
    void BindEvents();
    // The known resistor's field and list take input while "Známý odpor" is checked.
    void ShowKnownResistor();
    void FormCreate();

    TabHost& host_;
    ResultsWatch* results_;
};
