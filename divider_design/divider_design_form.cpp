// The handlers of the "Dělič Návrh" tab: they read the controls, run the design of
// divider_tab.h and write the controls.
#include <optional>
#include <string_view>
#include <variant>

#include "main_window.h"
#include "number_entry.h"

namespace {

// The search stage counts its nine decades against a maximum of 8, so the bar is full from the
// eighth decade on.
constexpr int SearchProgressMax = 8;

// While it lives the window takes no input, the only guard against a second search starting
// during the first. However the design ends, the status text is emptied, the bar stands at its
// end and the window takes input again.
class BusyDivider {
  public:
    BusyDivider(QWidget& window, ProgressBar& bar, TextLabel& status)
        : window_(window), bar_(bar), status_(status) {
        window_.setEnabled(false);
    }
    ~BusyDivider() {
        status_.SetText("");
        bar_.SetPosition(bar_.Max());
        window_.setEnabled(true);
    }
    BusyDivider(const BusyDivider&) = delete;
    BusyDivider& operator=(const BusyDivider&) = delete;

  private:
    QWidget& window_;
    ProgressBar& bar_;
    TextLabel& status_;
};

// A new stage of the design: its own bar from 0 to `maximum` and its status text, painted at once.
void StartStage(ProgressBar& bar, TextLabel& status, int maximum, std::string_view text) {
    bar.SetMax(maximum);
    bar.SetPosition(0);
    status.SetText(text);
    ProcessMessages();
}

// Writes the designs under the header row, which the grid keeps from start-up.
void ShowDesigns(StringGrid& grid, const TextGrid& texts) {
    grid.SetRowCount(static_cast<int>(texts.size()));
    grid.SetCells(TextGrid(texts.begin() + 1, texts.end()), 1);
}

}  // namespace

void TForm1::BtnDelicVypoctiClick() {
    const DividerFieldTexts typed{EDelicUIN->Text(), EDelicUOUT->Text(), EDelicParametr->Text(),
                                  EDelicIOUT->Text()};
    const DividerChoices choices{CBDRady->ItemIndex(), DividerModeOf(CBDelicZadane->ItemIndex()),
                                 CBDNasobitel->ItemIndex(), CBDParametrDekada->ItemIndex()};
    std::optional<DividerDesignOutcome> outcome;
    {
        std::optional<BusyDivider> busy;
        const DividerDesignProgress progress{
            .searching =
                [&] {
                    busy.emplace(*this, *PBVypocetPozice, *LblDStatusPopis);
                    StartStage(*PBVypocetPozice, *LblDStatusPopis, SearchProgressMax, "Hledání...");
                },
            .search = {
                .searchStep = [this] { PBVypocetPozice->Advance(); },
                .sorting =
                    [this](std::size_t count) {
                        StartStage(*PBVypocetPozice, *LblDStatusPopis, static_cast<int>(count),
                                   "Třídění ...");
                    },
                .sortPass = [this] { PBVypocetPozice->Advance(); },
            }};
        outcome =
            RunDividerDesign(typed, choices, SystemDecimalSeparator(), DividerDesign, progress);
    }

    if (const auto& texts = outcome->repaired) {
        EDelicUIN->SetText(texts->uin);
        EDelicUOUT->SetText(texts->uout);
        EDelicParametr->SetText(texts->parameter);
        EDelicIOUT->SetText(texts->iout);
    }
    if (outcome->message) ShowErrorMessage(this, *outcome->message);
    if (outcome->grid) ShowDesigns(*SGDelic, *outcome->grid);
    if (outcome->exactLabel) {
        LblDPresna->SetText(*outcome->exactLabel);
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
