// The "Dělič Návrh" tab: its controls, and its handlers, which read the controls, run the design
// of divider_tab.h and write the controls.
#include "divider_design_tab.h"

#include <QAction>
#include <vector>

#include "assets.h"
#include "busy_search.h"
#include "control_table.h"
#include "divider_grid.h"
#include "growth.h"
#include "handler_errors.h"
#include "number_entry.h"
#include "results_watch.h"
#include "tab_host.h"
#include "tool_tips.h"

namespace {

// What the current limit limits: the grid's column I1, which many would take "the divider's
// current" for the current through R2.
constexpr std::string_view CurrentLimitTip = QT_TRANSLATE_NOOP(
    "Ohmira",
    "I1 je proud odporem R1, ze vstupu do děliče: I1 = IOUT + I2, sloupec „I1 [A]“. Hledají se "
    "jen návrhy, jejichž I1 není větší. Prázdné pole: bez omezení.");

// The ninth item, empty, stands for the decade from 10 Mohm up.
constexpr char DecadeItems[] =
    "0R1 - 1R|1R - 10R|10R - 100R|100R - 1k|1k - 10k|10k - 100k|100k - 1M|1M - 10M|";

// The table keeps a control to a line.
// clang-format off
const ControlRow<DividerDesignTab> Controls[] = {
    {NAMED(DividerDesignTab, Label9), {8, 4, 29, 18}, "UIN:", Arial16, NoTabStop},
    {NAMED(DividerDesignTab, EDelicUIN), {80, 4, 113, 22}, "", Arial11, 0},
    {NAMED(DividerDesignTab, Label16), {195, 6, 11, 18}, "V", Arial16, NoTabStop},
    {NAMED(DividerDesignTab, BtnDelicVypocti), {280, 0, 97, 25}, QT_TRANSLATE_NOOP("Ohmira", "Hledej"), {"Arial", 11, true}, 6},
    {NAMED(DividerDesignTab, Label6), {392, 4, 39, 20}, QT_TRANSLATE_NOOP("Ohmira", "Řada"), SansSerif16, NoTabStop},
    {NAMED(DividerDesignTab, CBDRady), {436, 4, 77, 22}, SeriesItems, Arial11, 8},
    {NAMED(DividerDesignTab, LblDStatusPopis), {540, 4, 51, 20}, TenSpaces, SansSerif16Bold, NoTabStop},
    {NAMED(DividerDesignTab, Image1), {520, 0, 197, 113}, DividerPictureI1, NoFont, NoTabStop},
    {NAMED(DividerDesignTab, Label10), {8, 28, 47, 18}, "UOUT:", Arial16, NoTabStop},
    {NAMED(DividerDesignTab, EDelicUOUT), {80, 28, 113, 22}, "", Arial11, 1},
    {NAMED(DividerDesignTab, Label15), {196, 28, 11, 18}, "V", Arial16, NoTabStop},
    {NAMED(DividerDesignTab, Label13), {8, 52, 39, 18}, "IOUT:", Arial16, NoTabStop},
    {NAMED(DividerDesignTab, EDelicIOUT), {80, 52, 113, 22}, "", Arial11, 2},
    {NAMED(DividerDesignTab, Label14), {196, 52, 19, 18}, "uA", Arial16, NoTabStop},
    {NAMED(DividerDesignTab, Label12), {8, 76, 57, 18}, QT_TRANSLATE_NOOP("Ohmira", "Zadané:"), Arial16, NoTabStop},
    {NAMED(DividerDesignTab, CBDelicZadane), {80, 76, 113, 22}, QT_TRANSLATE_NOOP("Ohmira", "Nic|R1|R2|R1 dekáda|R2 dekáda"), Arial11, 3},
    {NAMED(DividerDesignTab, Label11), {8, 100, 24, 18}, "R1:", Arial16, NoTabStop},
    {NAMED(DividerDesignTab, EDelicParametr), {80, 100, 113, 22}, "", Arial11, 4},
    {NAMED(DividerDesignTab, CBDParametrDekada), {80, 100, 113, 22}, DecadeItems, Arial11, 10},
    {NAMED(DividerDesignTab, CBDNasobitel), {200, 100, 45, 22}, ResistanceUnits, Arial11, 5},
    {NAMED(DividerDesignTab, LblDPresna), {259, 102, 24, 18}, "R1:", Arial16, NoTabStop},
    {NAMED(DividerDesignTab, BtnDSestav), {392, 99, 125, 25}, QT_TRANSLATE_NOOP("Ohmira", "Sestav z kombinace"), {"Arial", 11, true}, 7},
    {NAMED(DividerDesignTab, Label8), {3, 124, 66, 19}, QT_TRANSLATE_NOOP("Ohmira", "Hodnoty"), Arial16Bold, NoTabStop},
    {NAMED(DividerDesignTab, Label7), {583, 120, 133, 16}, ManualLinkText, LinkFont, NoTabStop},
    {NAMED(DividerDesignTab, SGDelic), {4, 144, 709, 257}, "", Arial11, 13},
    {NAMED(DividerDesignTab, Label46), {300, 52, 60, 18}, QT_TRANSLATE_NOOP("Ohmira", "I1 do:"), Arial16, NoTabStop},
    {NAMED(DividerDesignTab, EDelicProud), {364, 52, 89, 22}, "", Arial11, 11},
    {NAMED(DividerDesignTab, CBDelicProudNasobitel), {460, 52, 45, 22}, CurrentUnits, Arial11, 12},
    {NAMED(DividerDesignTab, LblDVysledky), {80, 124, 24, 18}, "", Arial13Bold, NoTabStop},
};
// clang-format on

// clang-format off
const ToolTipRow ToolTips[] = {
    {"EDelicUIN", QT_TRANSLATE_NOOP("Ohmira", "UIN: napětí na vstupu děliče, ve voltech")},
    {"EDelicUOUT", QT_TRANSLATE_NOOP("Ohmira", "UOUT: požadované napětí na výstupu děliče při zátěži IOUT, ve voltech")},
    {"EDelicIOUT", QT_TRANSLATE_NOOP("Ohmira", "IOUT: proud, který zátěž odebírá z výstupu, v mikroampérech; prázdné pole: bez zátěže")},
    {"CBDelicZadane", QT_TRANSLATE_NOOP("Ohmira", "Zadané: co je kromě napětí pevně dáno: nic, R1, R2, nebo dekáda R1 či R2")},
    {"EDelicParametr", QT_TRANSLATE_NOOP("Ohmira", "Zadaný odpor (R1 nebo R2 podle „Zadané“), v jednotce seznamu vedle; kód jako 4k7 nese jednotku sám")},
    {"CBDParametrDekada", QT_TRANSLATE_NOOP("Ohmira", "Dekáda, ve které zadaný odpor leží, v ohmech")},
    {"CBDNasobitel", QT_TRANSLATE_NOOP("Ohmira", "Jednotka zadaného odporu: R ohmy, k kiloohmy, M megaohmy")},
    {"BtnDelicVypocti", QT_TRANSLATE_NOOP("Ohmira", "Hledej: navrhne dělič z hodnot řady, nejlepší návrh první")},
    {"CBDRady", QT_TRANSLATE_NOOP("Ohmira", "Řada: řada normalizovaných hodnot (IEC 60063), ze které se odpory berou")},
    {"LblDStatusPopis", QT_TRANSLATE_NOOP("Ohmira", "Co hledání právě dělá")},
    {"LblDPresna", QT_TRANSLATE_NOOP("Ohmira", "Přesná hodnota chybějícího odporu, se kterou dělič dává právě UOUT, v ohmech")},
    {"BtnDSestav", QT_TRANSLATE_NOOP("Ohmira", "Sestav z kombinace: sestaví přesnou hodnotu ze dvou odporů řady na kartě „Kombinace“")},
    {"SGDelic", QT_TRANSLATE_NOOP("Ohmira", "Návrhy děliče, nejlepší první; dvojklik nebo místní nabídka návrh předá dál")},
    {"CBDelicProudNasobitel", QT_TRANSLATE_NOOP("Ohmira", "Jednotka proudu: n nanoampéry, u mikroampéry, m miliampéry, A ampéry")},
    {"Image1", QT_TRANSLATE_NOOP("Ohmira", "Zatížený dělič: R1 ze vstupu na výstup, R2 z výstupu na zem, zátěž odebírá IOUT")},
    {"Label7", ManualLinkTip},
    {"LblDVysledky", ResultsLineTip},
};
// clang-format on

const std::array<std::string_view, 9> HeaderToolTips{
    QT_TRANSLATE_NOOP(
        "Ohmira", "UOUT korig [V]: výstupní napětí, které návrh dává při zátěži IOUT, ve voltech"),
    QT_TRANSLATE_NOOP(
        "Ohmira", "UIN korig [V]: vstupní napětí, při kterém návrh dává přesně UOUT, ve voltech"),
    QT_TRANSLATE_NOOP("Ohmira", "R1 [Ohm]: horní odpor, ze vstupu na výstup, v ohmech"),
    QT_TRANSLATE_NOOP("Ohmira", "R2 [Ohm]: dolní odpor, z výstupu na zem, v ohmech"),
    QT_TRANSLATE_NOOP("Ohmira", "I1 [A]: proud horním odporem R1, v ampérech"),
    QT_TRANSLATE_NOOP("Ohmira", "I2 [A]: proud dolním odporem R2, v ampérech"),
    QT_TRANSLATE_NOOP("Ohmira", "Chyba UOUT [%]: o kolik procent se UOUT korig liší od UOUT"),
    QT_TRANSLATE_NOOP("Ohmira", "Rozdíl UOUT [V]: UOUT korig minus UOUT, ve voltech"),
    QT_TRANSLATE_NOOP("Ohmira", "Rozdíl UIN [V]: UIN korig minus UIN, ve voltech")};

const GridRow<DividerDesignTab> Grids[] = {
    {&DividerDesignTab::SGDelic, true, GridHeaderFont, 9, 5, 64, 24},
};

// The design's moments on the window: the repaired texts and the exact value are shown as soon
// as they are known, before the search paints its first stage.
class DividerDesignOnWindow final : public BusySteps<DividerDesignSteps> {
  public:
    DividerDesignOnWindow(DividerDesignTab& tab, BusySearch& busy) : BusySteps(busy), tab_(tab) {}

    void TextsRepaired(const DividerFieldTexts& texts) override {
        tab_.EDelicUIN->SetText(texts.uin);
        tab_.EDelicUOUT->SetText(texts.uout);
        tab_.EDelicParametr->SetText(texts.parameter);
        tab_.EDelicIOUT->SetText(texts.iout);
        tab_.EDelicProud->SetText(texts.maxCurrent);
    }
    void ExactValueFound(std::string_view label) override {
        tab_.LblDPresna->SetText(label);
        tab_.LblDPresna->setVisible(true);
        tab_.BtnDSestav->setVisible(true);
    }

  private:
    DividerDesignTab& tab_;
};

}  // namespace

DividerDesignTab::DividerDesignTab(TabHost& host) : host_(host) {
    setObjectName("TSDelic");
    CreateControls<DividerDesignTab>(*this, Controls);
    // The search status is written over the corner of the circuit picture.
    LblDStatusPopis->raise();
    SetUpGrids<DividerDesignTab>(*this, Grids);
    SetGrowth(*SGDelic, FillsPage);
    ChainTabOrder<DividerDesignTab>(*this, Controls);
    for (QWidget* limit : std::initializer_list<QWidget*>{Label46, EDelicProud})
        limit->setToolTip(ShownText(CurrentLimitTip));
    BindEvents();
    RunHandler([this] { FormCreate(); });
    SetToolTips(*this, ToolTips);
    SetHeaderToolTips(*SGDelic, HeaderToolTips);
    results_ = new ResultsWatch(
        *LblDVysledky, {SGDelic},
        {EDelicUIN, EDelicUOUT, EDelicIOUT, CBDelicZadane, EDelicParametr, CBDParametrDekada,
         CBDNasobitel, CBDRady, EDelicProud, CBDelicProudNasobitel});
    host_.WhenRestored([this] { CBDelicZadaneChange(); });
    host_.WatchReceivers<ShownDesign>(
        [this](std::string_view caption, std::size_t index) { AddDesignAction(caption, index); });
}

void DividerDesignTab::BindEvents() {
    // The Enter key and a new unit search again, as a new series does.
    BindHandler(EDelicParametr, &EditField::EnterPressed, this,
                &DividerDesignTab::BtnDelicVypoctiClick);
    BindHandler(CBDNasobitel, &DropDownList::Changed, this,
                &DividerDesignTab::BtnDelicVypoctiClick);
    BindHandler(EDelicProud, &EditField::EnterPressed, this,
                &DividerDesignTab::BtnDelicVypoctiClick);
    BindHandler(CBDelicProudNasobitel, &DropDownList::Changed, this,
                &DividerDesignTab::BtnDelicVypoctiClick);
    BindHandler(BtnDelicVypocti, &QPushButton::clicked, this,
                &DividerDesignTab::BtnDelicVypoctiClick);
    BindHandler(CBDRady, &DropDownList::Changed, this, &DividerDesignTab::BtnDelicVypoctiClick);
    BindHandler(CBDelicZadane, &DropDownList::Changed, this,
                &DividerDesignTab::CBDelicZadaneChange);
    BindHandler(BtnDSestav, &QPushButton::clicked, this, &DividerDesignTab::BtnDSestavClick);
    OpenManualOnClick(*Label7, host_);
    ShowResistanceCodeValue(*EDelicParametr);
}

void DividerDesignTab::FormCreate() {
    WriteHeader(*SGDelic, DividerGridHeaders, DividerGridColumnWidths);
    CBDRady->SetItemIndex(1);
    CBDNasobitel->SetItemIndex(1);
    EDelicUIN->SetText("");
    EDelicUOUT->SetText("");
    EDelicIOUT->SetText("0");
    EDelicParametr->SetText("");
    CBDelicZadane->SetItemIndex(0);
    EDelicParametr->setEnabled(false);
    Label11->setEnabled(false);
    CBDNasobitel->setEnabled(false);
    LblDPresna->setVisible(false);
    BtnDSestav->setVisible(false);
    CBDParametrDekada->setVisible(false);
    CBDParametrDekada->SetItemIndex(4);
    EDelicProud->SetText("");
    CBDelicProudNasobitel->SetItemIndex(DividerChoices{}.maxCurrentUnit);
}

void DividerDesignTab::BtnDelicVypoctiClick() {
    const DividerFieldTexts typed{EDelicUIN->Text(), EDelicUOUT->Text(), EDelicParametr->Text(),
                                  EDelicIOUT->Text(), EDelicProud->Text()};
    const DividerChoices choices{CBDRady->ItemIndex(), DividerModeOf(CBDelicZadane->ItemIndex()),
                                 CBDNasobitel->ItemIndex(), CBDParametrDekada->ItemIndex(),
                                 CBDelicProudNasobitel->ItemIndex()};
    BusySearch busy(host_.BusyWindow(), host_.Bar(), *LblDStatusPopis);
    DividerDesignOnWindow steps(*this, busy);
    const auto outcome = busy.Run([&] {
        return RunDividerDesign(typed, choices, SystemDecimalSeparator(), DividerDesign, steps);
    });

    if (const auto* message = std::get_if<Message>(&outcome)) ShowErrorMessage(this, message->text);
    if (const auto* shown = ResultOf(outcome)) {
        SGDelic->SetRowsUnderHeader(shown->grid);
        results_->Computed(shown->status);
    }
}

void DividerDesignTab::CBDelicZadaneChange() {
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

void DividerDesignTab::BtnDSestavClick() {
    const auto composed = ComposeExactResistance(DividerDesign);
    if (const auto* refusal = std::get_if<Message>(&composed)) {
        ShowErrorMessage(this, refusal->text);
        return;
    }
    host_.HandOver(std::get<ComposeValues>(composed));
}

void DividerDesignTab::AddDesignAction(std::string_view text, std::size_t index) {
    auto* menuItem = new QAction(ShownText(text), SGDelic);
    connect(menuItem, &QAction::triggered, this, [this, index, menuItem] {
        RunHandler(
            [this, index, menuItem] { SGDelicDesignAction(index, menuItem->data().toInt()); });
    });
    SGDelic->addAction(menuItem);
    if (index > 0) return;
    connect(SGDelic, &StringGrid::MenuRequested, this, [this](int row) {
        const bool design =
            row >= 1 && static_cast<std::size_t>(row) <= DividerDesign.shownDesigns.size();
        for (QAction* item : SGDelic->actions()) {
            item->setData(row);
            item->setEnabled(design);
        }
    });
    connect(SGDelic, &QTableWidget::cellDoubleClicked, this, [this](int modelRow, int) {
        RunHandler([this, modelRow] { SGDelicDesignAction(0, modelRow + 1); });
    });
}

void DividerDesignTab::SGDelicDesignAction(std::size_t index, int row) {
    const std::vector<ShownDesign>& shown = DividerDesign.shownDesigns;
    if (row < 1 || static_cast<std::size_t>(row) > shown.size()) return;
    host_.HandOver(shown[static_cast<std::size_t>(row) - 1], index);
}
