#pragma once

#include <QPushButton>
#include <QSvgWidget>
#include <QWidget>
#include <cstddef>
#include <string_view>

#include "divider_tab.h"
#include "widgets.h"

class ResultsWatch;
class TabHost;

// The "Dělič Návrh" tab: a loaded voltage divider designed from standard values. It hands the
// exact missing resistor to "Kombinace" and its designs to every tab that takes designs over
// (ShownDesign), from the grid's context menu and a double-click.
class DividerDesignTab : public QWidget {
    Q_OBJECT

  public:
    explicit DividerDesignTab(TabHost& host);

    TextLabel* Label9;
    EditField* EDelicUIN;
    TextLabel* Label16;
    QPushButton* BtnDelicVypocti;
    TextLabel* Label6;
    DropDownList* CBDRady;
    TextLabel* LblDStatusPopis;
    QSvgWidget* Image1;
    TextLabel* Label10;
    EditField* EDelicUOUT;
    TextLabel* Label15;
    TextLabel* Label13;
    EditField* EDelicIOUT;
    TextLabel* Label14;
    TextLabel* Label12;
    DropDownList* CBDelicZadane;
    TextLabel* Label11;
    EditField* EDelicParametr;
    DropDownList* CBDParametrDekada;
    DropDownList* CBDNasobitel;
    TextLabel* LblDPresna;
    QPushButton* BtnDSestav;
    TextLabel* Label8;
    LinkLabel* Label7;
    StringGrid* SGDelic;
    TextLabel* Label46;
    EditField* EDelicProud;
    DropDownList* CBDelicProudNasobitel;
    TextLabel* LblDVysledky;  // whether the grid answers the fields, or why it shows no design

    void BtnDelicVypoctiClick();
    void CBDelicZadaneChange();
    void BtnDSestavClick();
    // The result list and the exact resistor value, kept for the life of the window.
    DividerTabState DividerDesign;
    // Hands the design in grid row `row` to the receiver `index` of designs; nothing outside the
    // designs shown.
    void SGDelicDesignAction(std::size_t index, int row);

  private:
    void BindEvents();
    void FormCreate();
    // Offers the receiver `index` of designs as an item `text` of the grid's context menu; a
    // double-click on a design hands it to the first.
    void AddDesignAction(std::string_view text, std::size_t index);

    TabHost& host_;
    ResultsWatch* results_;
};
