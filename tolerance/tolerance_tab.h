#pragma once

#include <QLabel>
#include <QSvgWidget>
#include <QWidget>
#include <vector>

#include "divider_tab.h"
#include "tolerance_chart.h"
#include "tolerance_inputs.h"
#include "tolerance_update.h"
#include "widgets.h"

class QAreaSeries;
class QChartView;
class QLineSeries;
class QValueAxis;
class TabHost;

// The "Tolerance" tab: how far the output of a circuit moves with real parts. Every
// change of a field or a list updates the grid, the window share, the message and the histogram
// at once; the design tab hands its designs over through "Tolerance…" and a double-click. The
// histogram's chart is made when the tab is first shown, so that it costs nothing at start-up.
class ToleranceTab : public QWidget {
    Q_OBJECT

  public:
    explicit ToleranceTab(TabHost& host);

    // The controls, in keyboard order.
    DropDownList* CBCircuit;
    EditField* EUin;
    EditField* EUinTolerance;
    EditField* ER1;
    DropDownList* CBR1Unit;
    EditField* ER1Tolerance;
    EditField* ER2;
    DropDownList* CBR2Unit;
    EditField* ER2Tolerance;
    EditField* EIout;
    DropDownList* CBIoutUnit;
    EditField* EIoutTolerance;
    EditField* ELoad;  // RL, in the place of IOUT for the divider into a load resistor
    DropDownList* CBLoadUnit;
    EditField* ELoadTolerance;
    DropDownList* CBPreset;
    DropDownList* CBDistribution;
    EditField* EWindowLow;
    EditField* EWindowHigh;
    StringGrid* SGTolerance;
    // What the tab shows besides the grid.
    TextLabel* LblShare;
    QLabel* LblMessage;
    // The captions that follow the circuit ("UIN:" or "VREF:", "IOUT:", "IFB:", "IADJ:" or
    // "RL:"), and its picture.
    TextLabel* LblSource = nullptr;
    TextLabel* LblCurrent = nullptr;
    QSvgWidget* ImgCircuit = nullptr;
    QChartView* HistogramChart = nullptr;  // made when the tab is first shown

    // Reads the fields and lists and shows what they give.
    void Recalculate();
    // A preset was picked: both resistor tolerances take it.
    void CBPresetChange();
    // A circuit was picked: its captions, fields and picture, then an update.
    void CircuitPicked();
    // Takes a design of "Dělič Návrh" over and shows this tab.
    void TakeOver(const ShownDesign& design);
    // Takes a design of "Výtěžnost" over and shows this tab.
    void TakeOverCircuit(const CircuitDesign& design);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void CreateControls();
    void CreateChart();
    void SetStartTexts();
    void BindEvents();

    ToleranceTexts Texts() const;
    ToleranceChoices Choices() const;
    void Show(const ToleranceTexts& texts, const ToleranceChoices& choices);
    // The captions, fields and picture of the circuit picked.
    void ShowCircuit();
    void DrawChart();
    void HideSecondLimitFromLegend();

    TabHost& host_;
    std::vector<double> samples_;  // the Monte Carlo buffer, kept between updates
    ToleranceChart chart_;         // what the histogram shows, drawn once the chart exists
    QLineSeries* outline_ = nullptr;
    QAreaSeries* bins_ = nullptr;
    QLineSeries* nominal_ = nullptr;
    QLineSeries* worstLow_ = nullptr;
    QLineSeries* worstHigh_ = nullptr;
    QValueAxis* voltsAxis_ = nullptr;
    QValueAxis* samplesAxis_ = nullptr;
};
