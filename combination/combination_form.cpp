// The handlers of the "Kombinace" tab: they read the controls, run the search of
// combination_run.h and write the controls.
#include <string_view>

#include "busy_search.h"
#include "combination_run.h"
#include "main_window.h"
#include "number_entry.h"

namespace {

std::string_view SortStageText(CombinationSortStage stage) {
    return stage == CombinationSortStage::Series ? "Třídění sériové..." : "Třídění paralelní...";
}

}  // namespace

void TForm1::BtnNajdiKombinaciClick() {
    const CombinationFields fields{EHodnota->Text(),    CBNasobitel->ItemIndex(),
                                   EHodnota2->Text(),   CBNasobitel2->ItemIndex(),
                                   CBRady->ItemIndex(), CBKombinacePevny->isChecked()};
    BusySearch busy(*this, *PBVypocetPozice, *LblStatusPopis);
    const CombinationSearchSteps steps{
        .textsRepaired =
            [this](const RepairedTexts& texts) {
                EHodnota->SetText(texts.value);
                if (texts.fixedValue) EHodnota2->SetText(*texts.fixedValue);
            },
        .searchStarting = [&busy] { busy.StartStage(DecadeSearchProgressMax, "Hledání..."); },
        .decade = [&busy] { busy.Advance(); },
        .sortStarting =
            [&busy](CombinationSortStage stage, std::size_t count) {
                busy.StartStage(static_cast<int>(count), SortStageText(stage));
            },
        .sortPass = [&busy] { busy.Advance(); },
    };
    const CombinationOutcome outcome = busy.Run([&] {
        return RunCombinationSearch(fields, SystemDecimalSeparator(), CombinationResults, steps);
    });

    if (const auto* error = std::get_if<CombinationInputError>(&outcome))
        ShowErrorMessage(this, error->message);
    if (const auto* grids = std::get_if<CombinationGrids>(&outcome)) {
        SGSeriove->SetRowsUnderHeader(grids->series);
        SGParalelni->SetRowsUnderHeader(grids->parallel);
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
