#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QPainter>
#include <QPushButton>
#include <QSvgWidget>
#include <QTabWidget>
#include <QWidget>
#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "combination_search.h"
#include "divider_tab.h"
#include "handler_errors.h"
#include "widgets.h"

// The controls of one calculator group of the "Dělič výpočet" tab, in keyboard order.
struct DividerCalculatorControls {
    QGroupBox* box;
    EditField* voltage;
    EditField* r1;
    DropDownList* r1Unit;
    EditField* r2;
    DropDownList* r2Unit;
    EditField* current;
    DropDownList* currentUnit;
    TextLabel* voltageResult;
    TextLabel* currentResult;
};

// The one window of Ohmira, Form1: four tabs and a progress bar along the bottom edge.
// The handlers are plain member functions; each tab's handlers live in that tab's folder.
class TForm1 : public QWidget {
    Q_OBJECT

  public:
    explicit TForm1(QWidget* parent = nullptr);

    // Window
    ProgressBar* PBVypocetPozice;
    QTabWidget* PageControl1;

    // Tab "Kombinace"
    QWidget* TSKombinace;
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

    // Tab "Dělič Návrh"
    QWidget* TSDelic;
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

    // Tab "Dělič výpočet"
    QWidget* TSDelic2;
    QGroupBox* GroupBox1;
    EditField* EDelic2Uin1;
    EditField* EDelic2R1_1;
    DropDownList* CBDelic2R1Nasobitel1;
    EditField* EDelic2R2_1;
    DropDownList* CBDelic2R2Nasobitel1;
    EditField* EDelic2IOUT1;
    DropDownList* CBDelic2IOUT1Nasobitel;
    TextLabel* LblDelic2Uout1;
    TextLabel* LblDelic2Iin1;
    QGroupBox* GroupBox2;
    EditField* EDelic2Uin2;
    EditField* EDelic2R1_2;
    DropDownList* CBDelic2R1Nasobitel2;
    EditField* EDelic2R2_2;
    DropDownList* CBDelic2R2Nasobitel2;
    EditField* EDelic2Iin2;
    DropDownList* CBDelic2Iin2Nasobitel;
    TextLabel* LblDelic2Uout2;
    TextLabel* LblDelic2Iout2;
    QGroupBox* GroupBox3;
    EditField* EDelic2Uout3;
    EditField* EDelic2R1_3;
    DropDownList* CBDelic2R1Nasobitel3;
    EditField* EDelic2R2_3;
    DropDownList* CBDelic2R2Nasobitel3;
    EditField* EDelic2IOUT3;
    DropDownList* CBDelic2IOUT3Nasobitel;
    TextLabel* LblDelic2Uin3;
    TextLabel* LblDelic2Iin3;
    QGroupBox* GroupBox4;
    EditField* EDelic2Uout4;
    EditField* EDelic2R1_4;
    DropDownList* CBDelic2R1Nasobitel4;
    EditField* EDelic2R2_4;
    DropDownList* CBDelic2R2Nasobitel4;
    EditField* EDelic2Iin4;
    DropDownList* CBDelic2Iin4Nasobitel;
    TextLabel* LblDelic2Uin4;
    TextLabel* LblDelic2Iout4;
    QSvgWidget* Image2;
    LinkLabel* Label44;

    // Tab "Odporové řady"
    QWidget* TabSheet1;
    TextLabel* Label17;
    DropDownList* CBRadyRada;
    LinkLabel* Label45;
    StringGrid* SGRady;

    // The four calculator groups, group 1 first.
    std::array<DividerCalculatorControls, 4> DividerCalculators() const;

    // Shell (app/main_window.cpp)
    void FormCreate();
    void Label5Click();

    // "Kombinace" (combination/combination_form.cpp)
    void BtnNajdiKombinaciClick();
    void CBKombinacePevnyClick();
    void EHodnotaKeyPress(char key);
    // The search's two result lists, allocated once for the life of the window.
    CombinationLists CombinationResults;

    // "Dělič Návrh" (divider_design/divider_design_form.cpp)
    void BtnDelicVypoctiClick();
    void CBDelicZadaneChange();
    void BtnDSestavClick();
    // The result list and the exact resistor value, kept for the life of the window.
    DividerTabState DividerDesign;
    // Offers `action` on the designs of SGDelic, as an item `text` of the grid's context menu;
    // a double-click on a design runs the first action offered.
    using DesignAction = std::function<void(const ShownDesign&)>;
    void AddDesignAction(std::string_view text, DesignAction action);
    // Runs the action `index` on the design in grid row `row`; nothing outside the designs shown.
    void SGDelicDesignAction(std::size_t index, int row);

    // "Dělič výpočet" (divider_calc/divider_calc_form.cpp)
    void BtnDelic2_1Click();
    void EDelic2Uin2Change();
    void EDelic2Uout3Change();
    void EDelic2Uout4Change();

    // "Odporové řady" (series_view/series_view_form.cpp)
    void CBRadyRadaChange();
    void SGRadyDrawCell(QPainter& canvas, int column, int row, const QRect& cell);
    void SGRadyExit();

  private:
    std::vector<DesignAction> designActions_;

    void CreateControls();
    void CreateOwnPages();
    void CreateDividerCalculators();
    void SetTabOrder();
    void BindEvents();
    void PlaceOnScreen();

    // Connects `signal` of `sender` to `handler`, reporting any error that escapes it.
    template <typename Sender, typename Signal>
    void Bind(Sender* sender, Signal signal, void (TForm1::*handler)()) {
        BindHandler(sender, signal, this, handler);
    }
};
