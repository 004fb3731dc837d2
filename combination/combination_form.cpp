// The handlers of the "Kombinace" tab: they read the controls, run the search of
// combination_run.h and write the controls.
#include <QPointer>
#include <optional>
#include <string_view>

#include "combination_run.h"
#include "main_window.h"
#include "number_entry.h"

namespace {

// The search stage counts its nine decades against a maximum of 8, so the bar is full from the
// eighth decade on.
constexpr int SearchProgressMax = 8;

// While it lives the window takes no input, the only guard against a second search starting
// during the first; the window is enabled again however the search ends, with the keyboard
// focus back where the user left it.
class BusyWindow {
  public:
    explicit BusyWindow(QWidget& window) : window_(window), focus_(window.focusWidget()) {
        window_.setEnabled(false);
    }
    ~BusyWindow() {
        window_.setEnabled(true);
        if (focus_) focus_->setFocus();
    }
    BusyWindow(const BusyWindow&) = delete;
    BusyWindow& operator=(const BusyWindow&) = delete;

  private:
    QWidget& window_;
    QPointer<QWidget> focus_;
};

// A new stage of the search: its own bar from 0 to `maximum` and its status text, painted at once.
void StartStage(ProgressBar& bar, TextLabel& status, int maximum, std::string_view text) {
    bar.SetMax(maximum);
    bar.SetPosition(0);
    status.SetText(text);
    ProcessMessages();
}

std::string_view SortStageText(CombinationSortStage stage) {
    return stage == CombinationSortStage::Series ? "Třídění sériové..." : "Třídění paralelní...";
}

// Writes the result rows under the header row, which the grid keeps from start-up.
void ShowCombinations(StringGrid& grid, const TextGrid& texts) {
    grid.SetRowCount(static_cast<int>(texts.size()));
    grid.SetCells(TextGrid(texts.begin() + 1, texts.end()), 1);
}

}  // namespace

void TForm1::BtnNajdiKombinaciClick() {
    const CombinationFields fields{EHodnota->Text(),    CBNasobitel->ItemIndex(),
                                   EHodnota2->Text(),   CBNasobitel2->ItemIndex(),
                                   CBRady->ItemIndex(), CBKombinacePevny->isChecked()};
    std::optional<BusyWindow> busy;
    const CombinationSearchSteps steps{
        .textsRepaired =
            [this](const RepairedTexts& texts) {
                EHodnota->SetText(texts.value);
                if (texts.fixedValue) EHodnota2->SetText(*texts.fixedValue);
            },
        .searchStarting =
            [this, &busy] {
                busy.emplace(*this);
                StartStage(*PBVypocetPozice, *LblStatusPopis, SearchProgressMax, "Hledání...");
            },
        .decade = [this] { PBVypocetPozice->Advance(); },
        .sortStarting =
            [this](CombinationSortStage stage, std::size_t count) {
                StartStage(*PBVypocetPozice, *LblStatusPopis, static_cast<int>(count),
                           SortStageText(stage));
            },
        .sortPass = [this] { PBVypocetPozice->Advance(); },
    };
    const CombinationOutcome outcome =
        RunCombinationSearch(fields, SystemDecimalSeparator(), CombinationResults, steps);

    if (const auto* error = std::get_if<CombinationInputError>(&outcome))
        ShowErrorMessage(this, error->message);
    if (const auto* grids = std::get_if<CombinationGrids>(&outcome)) {
        LblStatusPopis->SetText("");
        PBVypocetPozice->SetPosition(PBVypocetPozice->Max());
        ShowCombinations(*SGSeriove, grids->series);
        ShowCombinations(*SGParalelni, grids->parallel);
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
