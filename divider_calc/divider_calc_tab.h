#pragma once

#include <QGroupBox>
#include <QSvgWidget>
#include <QWidget>
#include <array>

#include "widgets.h"

class TabHost;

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

// The "Dělič výpočet" tab: four calculators of a loaded divider that update as the user types.
class DividerCalcTab : public QWidget {
    Q_OBJECT

  public:
    explicit DividerCalcTab(TabHost& host);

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

    // The four calculator groups, group 1 first.
    std::array<DividerCalculatorControls, 4> DividerCalculators() const;

    void BtnDelic2_1Click();
    void EDelic2Uin2Change();
    void EDelic2Uout3Change();
    void EDelic2Uout4Change();

  private:
    void CreateDividerCalculators();
    void SetTabOrder();
    void BindEvents();
    void FormCreate();
};
