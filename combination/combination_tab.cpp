// The "Kombinace" tab: its controls, and its handlers, which read the controls, run the search
// of combination_run.h and write the controls.
#include "combination_tab.h"

#include "busy_search.h"
#include "combination_grid.h"
#include "combination_run.h"
#include "control_table.h"
#include "divider_tab.h"
#include "growth.h"
#include "handler_errors.h"
#include "number_entry.h"
#include "results_watch.h"
#include "tab_host.h"
#include "tool_tips.h"

namespace {

// The table keeps a control to a line.
// clang-format off
const ControlRow<CombinationTab> Controls[] = {
    {NAMED(CombinationTab, Label2), {8, 4, 63, 18}, QT_TRANSLATE_NOOP("Ohmira", "Hodnota:"), Arial16, NoTabStop},
    {NAMED(CombinationTab, EHodnota), {80, 4, 89, 22}, "", Arial11, 0},
    {NAMED(CombinationTab, CBNasobitel), {176, 4, 45, 22}, ResistanceUnits, Arial11, 1},
    {NAMED(CombinationTab, BtnNajdiKombinaci), {236, 0, 105, 29}, QT_TRANSLATE_NOOP("Ohmira", "Hledej"), Arial13Bold, 5},
    {NAMED(CombinationTab, Label1), {408, 4, 38, 18}, QT_TRANSLATE_NOOP("Ohmira", "Řada"), Arial16, NoTabStop},
    {NAMED(CombinationTab, CBRady), {452, 4, 77, 22}, SeriesItems, Arial11, 6},
    {NAMED(CombinationTab, LblStatusPopis), {540, 4, 40, 19}, TenSpaces, Arial16Bold, NoTabStop},
    {NAMED(CombinationTab, CBKombinacePevny), {8, 32, 105, 17}, QT_TRANSLATE_NOOP("Ohmira", "Známý odpor"), Arial13, 2},
    {NAMED(CombinationTab, EHodnota2), {80, 52, 89, 22}, "", Arial11, 3},
    {NAMED(CombinationTab, CBNasobitel2), {176, 52, 45, 22}, ResistanceUnits, Arial11, 4},
    {NAMED(CombinationTab, Label3), {4, 76, 146, 19}, QT_TRANSLATE_NOOP("Ohmira", "Sériová kombinace"), Arial16Bold, NoTabStop},
    {NAMED(CombinationTab, Label4), {360, 76, 154, 19}, QT_TRANSLATE_NOOP("Ohmira", "Paralelní kombinace"), Arial16Bold, NoTabStop},
    {NAMED(CombinationTab, SGSeriove), {4, 100, 353, 281}, "", Arial11, 7},
    {NAMED(CombinationTab, SGParalelni), {360, 100, 353, 281}, "", Arial11, 8},
    {NAMED(CombinationTab, Label5), {575, 384, 133, 16}, ManualLinkText, LinkFont, NoTabStop},
    {NAMED(CombinationTab, LblVysledky), {4, 384, 24, 18}, "", Arial13Bold, NoTabStop},
};
// clang-format on

const GridRow<CombinationTab> Grids[] = {
    {&CombinationTab::SGSeriove, true, GridHeaderFont, 5, 5, 64, 24},
    {&CombinationTab::SGParalelni, true, GridHeaderFont, 5, 5, 64, 24},
};

// clang-format off
const ToolTipRow ToolTips[] = {
    {"EHodnota", QT_TRANSLATE_NOOP("Ohmira", "Hodnota: odpor, který má dvojice dát, v jednotce seznamu vedle; kód jako 4k7 nebo 0R47 nese jednotku sám")},
    {"CBNasobitel", QT_TRANSLATE_NOOP("Ohmira", "Jednotka hodnoty: R ohmy, k kiloohmy, M megaohmy")},
    {"BtnNajdiKombinaci", QT_TRANSLATE_NOOP("Ohmira", "Hledej: dva odpory řady, jejichž sériové a paralelní spojení se hodnotě blíží nejvíce")},
    {"CBRady", QT_TRANSLATE_NOOP("Ohmira", "Řada: řada normalizovaných hodnot (IEC 60063), ze které se odpory berou")},
    {"LblStatusPopis", QT_TRANSLATE_NOOP("Ohmira", "Co hledání právě dělá")},
    {"CBKombinacePevny", QT_TRANSLATE_NOOP("Ohmira", "Známý odpor: jeden odpor dvojice je dán (pole pod ním); hledá se jen jeho partner z řady")},
    {"EHodnota2", QT_TRANSLATE_NOOP("Ohmira", "Známý odpor: odpor, který už máte, v jednotce seznamu vedle")},
    {"CBNasobitel2", QT_TRANSLATE_NOOP("Ohmira", "Jednotka známého odporu: R ohmy, k kiloohmy, M megaohmy")},
    {"SGSeriove", QT_TRANSLATE_NOOP("Ohmira", "R1 a R2 v sérii (Výsledek = R1 + R2), nejbližší první")},
    {"SGParalelni", QT_TRANSLATE_NOOP("Ohmira", "R1 a R2 paralelně (Výsledek = R1 × R2 / (R1 + R2)), nejbližší první")},
    {"Label5", ManualLinkTip},
    {"LblVysledky", ResultsLineTip},
};
// clang-format on

const std::array<std::string_view, 5> HeaderToolTips{
    QT_TRANSLATE_NOOP("Ohmira", "Výsledek [Ohm]: odpor, který dvojice dává, v ohmech"),
    QT_TRANSLATE_NOOP("Ohmira", "R1 [Ohm]: první odpor dvojice, v ohmech"),
    QT_TRANSLATE_NOOP("Ohmira", "R2 [Ohm]: druhý odpor dvojice, v ohmech"),
    QT_TRANSLATE_NOOP("Ohmira", "Chyba [%]: o kolik procent se výsledek liší od hledané hodnoty"),
    QT_TRANSLATE_NOOP("Ohmira", "Rozdíl [Ohm]: výsledek minus hledaná hodnota, v ohmech")};

// The search's moments on the window: the repaired texts go back into their fields at once.
class CombinationOnWindow final : public BusySteps<CombinationSteps> {
  public:
    CombinationOnWindow(CombinationTab& tab, BusySearch& busy) : BusySteps(busy), tab_(tab) {}

    void TextsRepaired(const RepairedTexts& texts) override {
        tab_.EHodnota->SetText(texts.value);
        if (texts.fixedValue) tab_.EHodnota2->SetText(*texts.fixedValue);
    }

  private:
    CombinationTab& tab_;
};

}  // namespace

CombinationTab::CombinationTab(TabHost& host) : host_(host) {
    setObjectName("TSKombinace");
    CreateControls<CombinationTab>(*this, Controls);
    SetUpGrids<CombinationTab>(*this, Grids);
    SetGrowth(*SGSeriove, FillsLeftHalf);
    SetGrowth(*SGParalelni, FillsRightHalf);
    SetGrowth(*Label4, FollowsRightHalf);
    SetGrowth(*Label5, FollowsBottomRight);
    SetGrowth(*LblVysledky, FollowsBottomLeft);
    ShowKnownResistor();
    ChainTabOrder<CombinationTab>(*this, Controls);
    BindEvents();
    RunHandler([this] { FormCreate(); });
    SetToolTips(*this, ToolTips);
    for (StringGrid* grid : {SGSeriove, SGParalelni}) SetHeaderToolTips(*grid, HeaderToolTips);
    host_.WhenRestored([this] { ShowKnownResistor(); });
    results_ = new ResultsWatch(
        *LblVysledky, {SGSeriove, SGParalelni},
        {EHodnota, CBNasobitel, EHodnota2, CBNasobitel2, CBRady, CBKombinacePevny});
    // "Sestav z kombinace" of "Dělič Návrh": the exact resistor, built from the design's series
    // alone.
    host_.Receive<ComposeValues>("", [this](const ComposeValues& values) {
        CBNasobitel->SetItemIndex(values.multiplier);
        EHodnota->SetText(values.text);
        CBRady->SetItemIndex(values.series);
        CBKombinacePevny->setChecked(false);
        ShowKnownResistor();
        host_.ShowPage(*this);
        BtnNajdiKombinaciClick();
    });
}

void CombinationTab::BindEvents() {
    BindHandler(BtnNajdiKombinaci, &QPushButton::clicked, this,
                &CombinationTab::BtnNajdiKombinaciClick);
    for (DropDownList* list : {CBRady, CBNasobitel, CBNasobitel2}) {
        BindHandler(list, &DropDownList::Changed, this, &CombinationTab::BtnNajdiKombinaciClick);
    }
    BindHandler(CBKombinacePevny, &QCheckBox::clicked, this,
                &CombinationTab::CBKombinacePevnyClick);
    for (EditField* field : {EHodnota, EHodnota2}) {
        connect(field, &EditField::EnterPressed, this,
                [this] { RunHandler([this] { EHodnotaKeyPress('\r'); }); });
    }
    OpenManualOnClick(*Label5, host_);
    for (EditField* field : {EHodnota, EHodnota2}) ShowResistanceCodeValue(*field);
}

void CombinationTab::FormCreate() {
    WriteHeader(*SGSeriove, CombinationGridHeaders, CombinationGridColumnWidths);
    WriteHeader(*SGParalelni, CombinationGridHeaders, CombinationGridColumnWidths);
    CBRady->SetItemIndex(1);
    CBNasobitel->SetItemIndex(1);
    EHodnota->SetText("");
    CBNasobitel2->SetItemIndex(1);
    EHodnota2->SetText("");
}

void CombinationTab::BtnNajdiKombinaciClick() {
    const CombinationFields fields{EHodnota->Text(),    CBNasobitel->ItemIndex(),
                                   EHodnota2->Text(),   CBNasobitel2->ItemIndex(),
                                   CBRady->ItemIndex(), CBKombinacePevny->isChecked()};
    BusySearch busy(host_.BusyWindow(), host_.Bar(), *LblStatusPopis);
    CombinationOnWindow steps(*this, busy);
    const auto outcome = busy.Run([&] {
        return RunCombinationSearch(fields, SystemDecimalSeparator(), CombinationResults, steps);
    });

    if (const auto* message = std::get_if<Message>(&outcome)) ShowErrorMessage(this, message->text);
    if (const auto* grids = ResultOf(outcome)) {
        SGSeriove->SetRowsUnderHeader(grids->series);
        SGParalelni->SetRowsUnderHeader(grids->parallel);
        results_->Computed(grids->note);
    }
}

void CombinationTab::CBKombinacePevnyClick() {
    ShowKnownResistor();
    BtnNajdiKombinaciClick();
}

void CombinationTab::ShowKnownResistor() {
    const bool known = CBKombinacePevny->isChecked();
    EHodnota2->setEnabled(known);
    CBNasobitel2->setEnabled(known);
}

void CombinationTab::EHodnotaKeyPress(char key) {
    if (key == '\r') BtnNajdiKombinaciClick();
}
