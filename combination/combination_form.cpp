// The handlers of the "Kombinace" tab: they read the controls, run the search of
// combination_run.h and write the controls.
#include "busy_search.h"
#include "combination_run.h"
#include "main_window.h"
#include "number_entry.h"

namespace {

// The search's moments on the window: the repaired texts go back into their fields at once.
class CombinationOnWindow final : public BusySteps<CombinationSteps> {
  public:
    CombinationOnWindow(TForm1& form, BusySearch& busy) : BusySteps(busy), form_(form) {}

    void TextsRepaired(const RepairedTexts& texts) override {
        form_.EHodnota->SetText(texts.value);
        if (texts.fixedValue) form_.EHodnota2->SetText(*texts.fixedValue);
    }

  private:
    TForm1& form_;
};

}  // namespace

void TForm1::BtnNajdiKombinaciClick() {
    const CombinationFields fields{EHodnota->Text(),    CBNasobitel->ItemIndex(),
                                   EHodnota2->Text(),   CBNasobitel2->ItemIndex(),
                                   CBRady->ItemIndex(), CBKombinacePevny->isChecked()};
    BusySearch busy(*this, *PBVypocetPozice, *LblStatusPopis);
    CombinationOnWindow steps(*this, busy);
    const auto outcome = busy.Run([&] {
        return RunCombinationSearch(fields, SystemDecimalSeparator(), CombinationResults, steps);
    });

    if (const auto* message = std::get_if<Message>(&outcome)) ShowErrorMessage(this, message->text);
    if (const auto* grids = ResultOf(outcome)) {
        SGSeriove->SetRowsUnderHeader(grids->series);
        SGParalelni->SetRowsUnderHeader(grids->parallel);
        LblStatusPopis->SetText(grids->note);
    }
}

void TForm1::CBKombinacePevnyClick() {
    const bool known = CBKombinacePevny->isChecked();
    EHodnota2->setEnabled(known);
    CBNasobitel2->setEnabled(known);
    BtnNajdiKombinaciClick();
}

void TForm1::EHodnotaKeyPress(char key) {
    if (key == '\r') BtnNajdiKombinaciClick();
}
