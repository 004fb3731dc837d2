#pragma once

#include <QPushButton>
#include <QSvgWidget>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "own_values_choice.h"
#include "series.h"
#include "widgets.h"
#include "yield_run.h"

class ResultsWatch;
class TabHost;

// The "Výtěžnost" tab: the standard pairs that keep a circuit's output inside its window on the
// most boards. Its handlers read the controls, run RunYieldSearch and write the controls; the
// search shows the window's busy state. A double-click on a pair, or "Tolerance…" of its context
// menu, hands the design to every tab that takes circuit designs over.
class YieldTab : public QWidget {
    Q_OBJECT

  public:
    explicit YieldTab(TabHost& host);

    // The controls, in keyboard order; labels after them.
    DropDownList* CBVytZapojeni;  // CircuitNames
    EditField* EVytZdroj;         // UIN or VREF
    EditField* EVytZdrojTol;
    EditField* EVytProud;  // IOUT, IFB or IADJ; hidden for the divider into RL
    DropDownList* CBVytProudJednotka;
    EditField* EVytProudTol;
    EditField* EVytZatez;  // RL; shown for the divider into RL only
    DropDownList* CBVytZatezJednotka;
    EditField* EVytZatezTol;
    EditField* EVytOknoOd;
    EditField* EVytOknoDo;
    DropDownList* CBVytTrida;  // ResistorClasses
    DropDownList* CBVytRozdeleni;
    EditField* EVytI1Od;
    EditField* EVytI1Do;
    DropDownList* CBVytI1Jednotka;
    QPushButton* BtnVytHledej;
    DropDownList* CBVytRada;  // E6 .. E192, "Vlastní…"
    StringGrid* SGVyt;
    TextLabel* LblVytZdroj;  // "UIN:" or "VREF:"
    TextLabel* LblVytProud;  // "IOUT:", "IFB:", "IADJ:" or "RL:"
    TextLabel* LblVytStatus;
    TextLabel* LblVytVlastni;   // the own-values file's name and how many values it holds
    TextLabel* LblVytVysledky;  // how many pairs touch the window, or why none does
    QSvgWidget* ImgVytZapojeni;

    static constexpr int OwnValuesItem = OwnValuesChoice::Item;

    // Asks for the path of an own-values file; empty when the user cancels. A file dialog by
    // default; tests put in their own.
    std::function<std::string()> ChooseValuesFile;

    // What the controls hold for a search.
    YieldFields Fields() const;
    // Writes the texts into their fields.
    void ShowTexts(const YieldTexts& texts);

    // "Hledej", Enter in a field: one search.
    void Search();
    // A new circuit: its captions, fields and picture.
    void CircuitPicked();
    // The "Řada" list: a series, or own values from a file.
    void SeriesPicked();
    // Hands the design of grid row `row` (1 is the first pair) to receiver `index`; nothing
    // outside the pairs shown.
    void HandOverRow(std::size_t index, int row);

  private:
    void CreateControls();
    void BindEvents();
    void AddRowAction(std::string_view caption, std::size_t index);

    TabHost& host_;
    ResultsWatch* results_ = nullptr;
    std::vector<CircuitDesign> designs_;  // the designs of the rows shown
    static constexpr int StartItem = 4;   // E96
    std::optional<OwnValuesChoice> ownValues_;
};
