// The handlers of the "Dělič Návrh" tab: they read the controls, run the design of
// divider_tab.h and write the controls.
#include <QAction>
#include <QMenu>
#include <utility>

#include "busy_search.h"
#include "main_window.h"
#include "number_entry.h"

namespace {

// The design's moments on the window: the repaired texts and the exact value are shown as soon
// as they are known, before the search paints its first stage.
class DividerDesignOnWindow final : public BusySteps<DividerDesignSteps> {
  public:
    DividerDesignOnWindow(TForm1& form, BusySearch& busy) : BusySteps(busy), form_(form) {}

    // All five fields are rewritten, so an empty IOUT shows as "0" and the user sees the very
    // texts that are converted.
    void TextsRepaired(const DividerFieldTexts& texts) override {
        form_.EDelicUIN->SetText(texts.uin);
        form_.EDelicUOUT->SetText(texts.uout);
        form_.EDelicParametr->SetText(texts.parameter);
        form_.EDelicIOUT->SetText(texts.iout);
        form_.EDelicProud->SetText(texts.maxCurrent);
    }
    void ExactValueFound(std::string_view label) override {
        form_.LblDPresna->SetText(label);
        form_.LblDPresna->setVisible(true);
        form_.BtnDSestav->setVisible(true);
    }

  private:
    TForm1& form_;
};

}  // namespace

// Reads every control before the run starts, so the design works on one fixed set of inputs, and
// writes the grid only once the outcome is known.
void TForm1::BtnDelicVypoctiClick() {
    const DividerFieldTexts typed{EDelicUIN->Text(), EDelicUOUT->Text(), EDelicParametr->Text(),
                                  EDelicIOUT->Text(), EDelicProud->Text()};
    const DividerChoices choices{CBDRady->ItemIndex(), DividerModeOf(CBDelicZadane->ItemIndex()),
                                 CBDNasobitel->ItemIndex(), CBDParametrDekada->ItemIndex(),
                                 CBDelicProudNasobitel->ItemIndex()};
    // Must outlive `steps`, which is constructed on it and reports the progress through it.
    BusySearch busy(*this, *PBVypocetPozice, *LblDStatusPopis);
    DividerDesignOnWindow steps(*this, busy);
    const auto outcome = busy.Run([&] {
        return RunDividerDesign(typed, choices, SystemDecimalSeparator(), DividerDesign, steps);
    });

    // A silent end shows no message and fills no grid. After a message the old rows stay too,
    // still matching DividerDesign.shownDesigns.
    if (const auto* message = std::get_if<Message>(&outcome)) ShowErrorMessage(this, message->text);
    if (const auto* grid = ResultOf(outcome)) SGDelic->SetRowsUnderHeader(*grid);
}

void TForm1::CBDelicZadaneChange() {
    const DividerEntryControls entry = EntryControlsFor(DividerModeOf(CBDelicZadane->ItemIndex()));
    Label11->setEnabled(entry.labelEnabled);
    // An empty optional leaves the control as it was; NothingGiven, for example, disables the
    // label but keeps its last text.
    if (entry.labelText) Label11->SetText(*entry.labelText);
    EDelicParametr->setVisible(entry.parameterVisible);
    if (entry.parameterEnabled) EDelicParametr->setEnabled(*entry.parameterEnabled);
    CBDNasobitel->setVisible(entry.multiplierVisible);
    CBDNasobitel->setEnabled(entry.multiplierEnabled);
    CBDParametrDekada->setVisible(entry.decadeVisible);
    // The label and button belong to a search made before the change. They stay hidden until
    // ExactValueFound shows them again, while the value itself remains in DividerDesign.
    LblDPresna->setVisible(false);
    BtnDSestav->setVisible(false);
}

void TForm1::BtnDSestavClick() {
    const auto composed = ComposeExactResistance(DividerDesign);
    if (const auto* refusal = std::get_if<Message>(&composed)) {
        ShowErrorMessage(this, refusal->text);
        return;
    }
    const ComposeValues& values = std::get<ComposeValues>(composed);
    // Unit and text only make sense together: 4700 ohms arrives as item 1 ("k") and "4.70000".
    // Both are set before the handler of the combination tab is called below.
    CBNasobitel->SetItemIndex(values.multiplier);
    EHodnota->SetText(values.text);
    PageControl1->setCurrentWidget(TSKombinace);
    BtnNajdiKombinaciClick();
}

// Registers one more thing to do with a shown design, as a menu item of the grid. The first one
// registered also becomes the double-click action.
void TForm1::AddDesignAction(std::string_view text, DesignAction action) {
    designActions_.push_back(std::move(action));
    // The lambdas keep the index, not a reference to the action, because a later push_back may
    // move the vector's elements.
    const std::size_t index = designActions_.size() - 1;
    auto* menuItem = new QAction(ShownText(text), SGDelic);
    connect(menuItem, &QAction::triggered, this, [this, index, menuItem] {
        RunHandler(
            [this, index, menuItem] { SGDelicDesignAction(index, menuItem->data().toInt()); });
    });
    SGDelic->addAction(menuItem);
    // The grid's own signals are connected once, with the first action; connecting them again
    // would open the menu several times for one click.
    if (index > 0) return;
    SGDelic->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(SGDelic, &QWidget::customContextMenuRequested, this, [this](const QPoint& place) {
        // rowAt gives -1 below the last row, which becomes 0 here and opens no menu.
        const int row = SGDelic->rowAt(place.y()) + 1;  // the header row is row 0
        if (row < 1) return;
        // Any item may be chosen, so each carries the clicked row; its triggered handler reads it
        // back from data().
        for (QAction* item : SGDelic->actions()) item->setData(row);
        QMenu::exec(SGDelic->actions(), SGDelic->viewport()->mapToGlobal(place), nullptr, SGDelic);
    });
    connect(SGDelic, &QTableWidget::cellDoubleClicked, this, [this](int modelRow, int) {
        RunHandler([this, modelRow] { SGDelicDesignAction(0, modelRow + 1); });
    });
}

void TForm1::SGDelicDesignAction(std::size_t index, int row) {
    const std::vector<ShownDesign>& shown = DividerDesign.shownDesigns;
    // The "NA" row of an empty result is row 1 while shownDesigns is empty, so a click on it ends
    // here. Otherwise row 3 means shown[2].
    if (row < 1 || static_cast<std::size_t>(row) > shown.size()) return;
    designActions_.at(index)(shown[static_cast<std::size_t>(row) - 1]);
}
