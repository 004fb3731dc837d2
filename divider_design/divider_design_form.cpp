// The handlers of the "Dělič Návrh" tab: they read the controls, run the design of
// divider_tab.h and write the controls.
#include <variant>

#include "busy_search.h"
#include "main_window.h"
#include "number_entry.h"

void TForm1::BtnDelicVypoctiClick() {
    const DividerFieldTexts typed{EDelicUIN->Text(), EDelicUOUT->Text(), EDelicParametr->Text(),
                                  EDelicIOUT->Text()};
    const DividerChoices choices{CBDRady->ItemIndex(), DividerModeOf(CBDelicZadane->ItemIndex()),
                                 CBDNasobitel->ItemIndex(), CBDParametrDekada->ItemIndex()};
    BusySearch busy(*this, *PBVypocetPozice, *LblDStatusPopis);
    const DividerDesignProgress progress{
        .searching = [&busy] { busy.StartStage(DecadeSearchProgressMax, "Hledání..."); },
        .search = {
            .searchStep = [&busy] { busy.Advance(); },
            .sorting =
                [&busy](std::size_t count) {
                    busy.StartStage(static_cast<int>(count), "Třídění ...");
                },
            .sortPass = [&busy] { busy.Advance(); },
        }};
    const DividerDesignOutcome outcome = busy.Run([&] {
        return RunDividerDesign(typed, choices, SystemDecimalSeparator(), DividerDesign, progress);
    });

    if (const auto& texts = outcome.repaired) {
        EDelicUIN->SetText(texts->uin);
        EDelicUOUT->SetText(texts->uout);
        EDelicParametr->SetText(texts->parameter);
        EDelicIOUT->SetText(texts->iout);
    }
    if (outcome.message) ShowErrorMessage(this, *outcome.message);
    if (outcome.grid) SGDelic->SetRowsUnderHeader(*outcome.grid);
    if (outcome.exactLabel) {
        LblDPresna->SetText(*outcome.exactLabel);
        LblDPresna->setVisible(true);
        BtnDSestav->setVisible(true);
    }
}

void TForm1::CBDelicZadaneChange() {
    const DividerEntryControls entry = EntryControlsFor(DividerModeOf(CBDelicZadane->ItemIndex()));
    Label11->setEnabled(entry.labelEnabled);
    if (entry.labelText) Label11->SetText(*entry.labelText);
    EDelicParametr->setVisible(entry.parameterVisible);
    if (entry.parameterEnabled) EDelicParametr->setEnabled(*entry.parameterEnabled);
    CBDNasobitel->setVisible(entry.multiplierVisible);
    CBDNasobitel->setEnabled(entry.multiplierEnabled);
    CBDParametrDekada->setVisible(entry.decadeVisible);
    LblDPresna->setVisible(false);
    BtnDSestav->setVisible(false);
}

void TForm1::BtnDSestavClick() {
    const auto composed = ComposeExactResistance(DividerDesign);
    if (const auto* refusal = std::get_if<DividerInputError>(&composed)) {
        ShowErrorMessage(this, refusal->message);
        return;
    }
    const ComposeValues& values = std::get<ComposeValues>(composed);
    CBNasobitel->SetItemIndex(values.multiplier);
    EHodnota->SetText(values.text);
    PageControl1->setCurrentWidget(TSKombinace);
    BtnNajdiKombinaciClick();
}
