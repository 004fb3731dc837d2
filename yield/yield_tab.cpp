#include "yield_tab.h"

#include <QAction>

#include "assets.h"
#include "busy_search.h"
#include "fonts.h"
#include "growth.h"
#include "handler_errors.h"
#include "number_entry.h"
#include "own_values_dialog.h"
#include "placed_controls.h"
#include "results_watch.h"
#include "tab_host.h"
#include "tool_tips.h"
#include "unit_names.h"
#include "yield_grid.h"

namespace {

template <std::size_t Count>
std::vector<std::string_view> Items(const std::array<std::string_view, Count>& names) {
    return {names.begin(), names.end()};
}

constexpr std::array<int, 10> ColumnWidths{68, 68, 70, 70, 70, 92, 76, 56, 56, 56};
constexpr int E96Item = 4;
constexpr int OnePercent = 3;

// clang-format off
const ToolTipRow ToolTips[] = {
    {"CBVytZapojeni", QT_TRANSLATE_NOOP("Ohmira", "Zapojení: zatížený dělič, dělič do zátěže RL, nebo zpětná vazba regulátoru; R1 je vždy horní odpor, R2 dolní")},
    {"EVytZdroj", QT_TRANSLATE_NOOP("Ohmira", "UIN nebo VREF: jmenovité vstupní nebo referenční napětí, ve voltech")},
    {"EVytZdrojTol", QT_TRANSLATE_NOOP("Ohmira", "Tolerance napětí, ± v procentech")},
    {"EVytProud", QT_TRANSLATE_NOOP("Ohmira", "IOUT: proud odebíraný z výstupu; IFB: proud do vývodu FB; IADJ: proud z vývodu ADJ; v jednotce seznamu vedle")},
    {"CBVytProudJednotka", QT_TRANSLATE_NOOP("Ohmira", "Jednotka proudu: n nanoampéry, u mikroampéry, m miliampéry, A ampéry")},
    {"EVytProudTol", QT_TRANSLATE_NOOP("Ohmira", "Tolerance proudu, ± v procentech, nejvýše 100 (50 nA ± 100 % je 0 až 100 nA)")},
    {"EVytZatez", QT_TRANSLATE_NOOP("Ohmira", "RL: odpor zátěže z výstupu na zem, v jednotce seznamu vedle; kód jako 4k7 nese jednotku sám")},
    {"CBVytZatezJednotka", QT_TRANSLATE_NOOP("Ohmira", "Jednotka odporu: R ohmy, k kiloohmy, M megaohmy")},
    {"EVytZatezTol", QT_TRANSLATE_NOOP("Ohmira", "Tolerance RL, ± v procentech")},
    {"EVytOknoOd", QT_TRANSLATE_NOOP("Ohmira", "UOUT od: dolní mez okna výstupního napětí, ve voltech")},
    {"EVytOknoDo", QT_TRANSLATE_NOOP("Ohmira", "do: horní mez okna výstupního napětí, ve voltech")},
    {"CBVytTrida", QT_TRANSLATE_NOOP("Ohmira", "Tolerance R1 a R2, ± v procentech: třída odporů, které použijete")},
    {"CBVytRozdeleni", QT_TRANSLATE_NOOP("Ohmira", "Rozdělení: normální (σ třetina tolerance, oříznuté na toleranci) nebo rovnoměrné, pro všechny vstupy")},
    {"EVytI1Od", QT_TRANSLATE_NOOP("Ohmira", "I1 od: nejmenší proud odporem R1 při jmenovitých hodnotách (smí zůstat prázdné)")},
    {"EVytI1Do", QT_TRANSLATE_NOOP("Ohmira", "do: největší proud odporem R1 při jmenovitých hodnotách (smí zůstat prázdné)")},
    {"CBVytI1Jednotka", QT_TRANSLATE_NOOP("Ohmira", "Jednotka proudu I1: n nanoampéry, u mikroampéry, m miliampéry, A ampéry")},
    {"BtnVytHledej", QT_TRANSLATE_NOOP("Ohmira", "Hledej: sto dvojic řady, které udrží výstup v okně na nejvíce deskách")},
    {"CBVytRada", QT_TRANSLATE_NOOP("Ohmira", "Řada: řada normalizovaných hodnot v celém rozsahu, nebo „Vlastní…“: vaše hodnoty ze souboru")},
    {"LblVytStatus", QT_TRANSLATE_NOOP("Ohmira", "Co hledání právě dělá")},
    {"LblVytVlastni", QT_TRANSLATE_NOOP("Ohmira", "Soubor vlastních hodnot a kolik hodnot obsahuje")},
    {"LblVytVysledky", QT_TRANSLATE_NOOP("Ohmira", "Kolik dvojic zasahuje okno, nebo proč žádná; zda výsledky patří k zadání na obrazovce")},
    {"ImgVytZapojeni", QT_TRANSLATE_NOOP("Ohmira", "Zapojení: R1 horní odpor, R2 dolní")},
    {"SGVyt", QT_TRANSLATE_NOOP("Ohmira", "Dvojice, nejvyšší výtěžnost první; dvojklik nebo místní nabídka otevře dvojici na kartě Tolerance")},
};
// clang-format on

const std::array<std::string_view, 10> HeaderToolTips{
    QT_TRANSLATE_NOOP("Ohmira", "R1 [Ohm]: horní odpor"),
    QT_TRANSLATE_NOOP("Ohmira", "R2 [Ohm]: dolní odpor"),
    QT_TRANSLATE_NOOP("Ohmira", "UOUT [V]: výstupní napětí při jmenovitých hodnotách"),
    QT_TRANSLATE_NOOP("Ohmira", "Min [V]: nejnižší výstupní napětí v mezích všech tolerancí"),
    QT_TRANSLATE_NOOP("Ohmira", "Max [V]: nejvyšší výstupní napětí v mezích všech tolerancí"),
    QT_TRANSLATE_NOOP("Ohmira",
                      "Výtěžnost [%]: podíl desek, na nichž UOUT leží v okně, spočtený přesně; "
                      "100 jen tehdy, leží-li v okně i Min a Max"),
    QT_TRANSLATE_NOOP("Ohmira",
                      "Stačí [%]: nejvolnější třída odporů, s níž Min a Max leží v okně; NA, "
                      "nestačí-li ani 0,1 %"),
    QT_TRANSLATE_NOOP("Ohmira", "I1 [A]: proud odporem R1 při jmenovitých hodnotách"),
    QT_TRANSLATE_NOOP("Ohmira", "P1 [W]: výkon v R1 při jmenovitých hodnotách"),
    QT_TRANSLATE_NOOP("Ohmira", "P2 [W]: výkon v R2 při jmenovitých hodnotách")};

class YieldOnWindow final : public BusySteps<YieldSteps> {
  public:
    YieldOnWindow(YieldTab& tab, BusySearch& busy) : BusySteps(busy), tab_(tab) {}

    void TextsRepaired(const YieldTexts& texts) override { tab_.ShowTexts(texts); }

  private:
    YieldTab& tab_;
};

}  // namespace

YieldTab::YieldTab(TabHost& host) : host_(host) {
    setObjectName("TSVyteznost");
    ChooseValuesFile = [this] { return AskForOwnValuesFile(*this); };
    CreateControls();
    BindEvents();
    CircuitPicked();
    ownValues_.emplace(*this, *CBVytRada, *LblVytVlastni, ChooseValuesFile, StartItem);
    ownValues_->Remember(host_, "TSVyteznost/ownValues", [this] { CircuitPicked(); });
    host_.WatchReceivers<CircuitDesign>(
        [this](std::string_view caption, std::size_t index) { AddRowAction(caption, index); });
}

void YieldTab::CreateControls() {
    Caption(this, {8, 4, 80, 18}, QT_TRANSLATE_NOOP("Ohmira", "Zapojení:"));
    CBVytZapojeni = Place<DropDownList>(this, "CBVytZapojeni", {88, 2, 230, 22}, Arial11);
    CBVytZapojeni->SetItems(Items(CircuitNames));
    CBVytZapojeni->SetItemIndex(0);

    LblVytZdroj = Caption(this, {8, 30, 70, 18}, "UIN:");
    EVytZdroj = Place<EditField>(this, "EVytZdroj", {88, 28, 105, 22}, Arial11);
    Caption(this, {198, 30, 14, 18}, "V");
    Caption(this, {248, 30, 12, 18}, "±");
    EVytZdrojTol = Place<EditField>(this, "EVytZdrojTol", {262, 28, 44, 22}, Arial11);
    Caption(this, {309, 30, 16, 18}, "%");

    LblVytProud = Caption(this, {8, 54, 70, 18}, "IOUT:");
    EVytProud = Place<EditField>(this, "EVytProud", {88, 52, 105, 22}, Arial11);
    CBVytProudJednotka =
        Place<DropDownList>(this, "CBVytProudJednotka", {198, 52, 45, 22}, Arial11);
    CBVytProudJednotka->SetItems(Items(CurrentUnitNames));
    CBVytProudJednotka->SetItemIndex(2);
    EVytProudTol = Place<EditField>(this, "EVytProudTol", {262, 52, 44, 22}, Arial11);
    EVytZatez = Place<EditField>(this, "EVytZatez", {88, 52, 105, 22}, Arial11);
    CBVytZatezJednotka =
        Place<DropDownList>(this, "CBVytZatezJednotka", {198, 52, 45, 22}, Arial11);
    CBVytZatezJednotka->SetItems(Items(ResistanceUnitNames));
    CBVytZatezJednotka->SetItemIndex(1);
    EVytZatezTol = Place<EditField>(this, "EVytZatezTol", {262, 52, 44, 22}, Arial11);
    Caption(this, {248, 54, 12, 18}, "±");
    Caption(this, {309, 54, 16, 18}, "%");

    Caption(this, {8, 78, 78, 18}, QT_TRANSLATE_NOOP("Ohmira", "UOUT od:"));
    EVytOknoOd = Place<EditField>(this, "EVytOknoOd", {88, 76, 80, 22}, Arial11);
    Caption(this, {172, 78, 30, 18}, QT_TRANSLATE_NOOP("Ohmira", "do:"));
    EVytOknoDo = Place<EditField>(this, "EVytOknoDo", {206, 76, 86, 22}, Arial11);
    Caption(this, {296, 78, 14, 18}, "V");

    Caption(this, {8, 102, 78, 18}, QT_TRANSLATE_NOOP("Ohmira", "R1, R2 ±"));
    CBVytTrida = Place<DropDownList>(this, "CBVytTrida", {88, 100, 60, 22}, Arial11);
    CBVytTrida->SetItems(Items(ResistorClasses));
    CBVytTrida->SetItemIndex(OnePercent);
    Caption(this, {152, 102, 16, 18}, "%");
    Caption(this, {172, 102, 84, 18}, QT_TRANSLATE_NOOP("Ohmira", "Rozdělení:"));
    CBVytRozdeleni = Place<DropDownList>(this, "CBVytRozdeleni", {262, 100, 100, 22}, Arial11);
    CBVytRozdeleni->SetItems(Items(DistributionNames));
    CBVytRozdeleni->SetItemIndex(0);

    Caption(this, {8, 126, 78, 18}, QT_TRANSLATE_NOOP("Ohmira", "I1 od:"));
    EVytI1Od = Place<EditField>(this, "EVytI1Od", {88, 124, 80, 22}, Arial11);
    Caption(this, {172, 126, 30, 18}, QT_TRANSLATE_NOOP("Ohmira", "do:"));
    EVytI1Do = Place<EditField>(this, "EVytI1Do", {206, 124, 86, 22}, Arial11);
    CBVytI1Jednotka = Place<DropDownList>(this, "CBVytI1Jednotka", {296, 124, 45, 22}, Arial11);
    CBVytI1Jednotka->SetItems(Items(CurrentUnitNames));
    CBVytI1Jednotka->SetItemIndex(2);

    BtnVytHledej = Place<QPushButton>(this, "BtnVytHledej", {336, 0, 105, 29}, Arial13Bold);
    BtnVytHledej->setText(ShownText(QT_TRANSLATE_NOOP("Ohmira", "Hledej")));
    Caption(this, {452, 4, 38, 18}, QT_TRANSLATE_NOOP("Ohmira", "Řada"));
    CBVytRada = Place<DropDownList>(this, "CBVytRada", {494, 2, 77, 22}, Arial11);
    std::vector<std::string_view> seriesItems(SeriesNames.begin(), SeriesNames.end());
    seriesItems.push_back(QT_TRANSLATE_NOOP("Ohmira", "Vlastní…"));
    CBVytRada->SetItems(seriesItems);
    CBVytRada->SetItemIndex(StartItem);
    LblVytStatus = Place<TextLabel>(this, "LblVytStatus", {580, 4, 40, 19}, Arial16Bold);
    LblVytVlastni = Place<TextLabel>(this, "LblVytVlastni", {352, 30, 300, 16}, Arial13);

    ImgVytZapojeni = Place<QSvgWidget>(this, "ImgVytZapojeni", {420, 48, 225, 100}, Arial11);

    SGVyt = Place<StringGrid>(this, "SGVyt", {4, 152, 709, 226}, Arial11);
    SGVyt->SetHeaderFont(MakeFont(GridHeaderFont));
    SGVyt->SetDefaultSizes(64, 24);
    SGVyt->SetColumnCount(static_cast<int>(YieldGridHeaders.size()));
    SGVyt->SetRowCount(2);
    for (std::size_t column = 0; column < YieldGridHeaders.size(); ++column) {
        SGVyt->SetColumnWidth(static_cast<int>(column), ColumnWidths[column]);
        SGVyt->SetCell(static_cast<int>(column), 0, YieldGridHeaders[column]);
    }
    LblVytVysledky = Place<TextLabel>(this, "LblVytVysledky", {4, 384, 24, 18}, Arial13Bold);
    // No tolerance and no current until typed, as "Tolerance" starts.
    ShowTexts(DefaultYieldTexts);

    SetGrowth(*SGVyt, FillsPage);
    SetGrowth(*LblVytVysledky, FollowsBottomLeft);
    SetToolTips(*this, ToolTips);
    SetHeaderToolTips(*SGVyt, HeaderToolTips);
    ChainTabOrder(std::array<QWidget*, 19>{
        CBVytZapojeni, EVytZdroj, EVytZdrojTol, EVytProud, CBVytProudJednotka, EVytProudTol,
        EVytZatez, CBVytZatezJednotka, EVytZatezTol, EVytOknoOd, EVytOknoDo, CBVytTrida,
        CBVytRozdeleni, EVytI1Od, EVytI1Do, CBVytI1Jednotka, BtnVytHledej, CBVytRada, SGVyt});
}

void YieldTab::BindEvents() {
    BindHandler(BtnVytHledej, &QPushButton::clicked, this, &YieldTab::Search);
    for (EditField* field : {EVytZdroj, EVytZdrojTol, EVytProud, EVytProudTol, EVytZatez,
                             EVytZatezTol, EVytOknoOd, EVytOknoDo, EVytI1Od, EVytI1Do})
        BindHandler(field, &EditField::EnterPressed, this, &YieldTab::Search);
    BindHandler(CBVytZapojeni, &DropDownList::Changed, this, &YieldTab::CircuitPicked);
    BindHandler(CBVytRada, &DropDownList::Changed, this, &YieldTab::SeriesPicked);
    ShowResistanceCodeValue(*EVytZatez);
    results_ = new ResultsWatch(
        *LblVytVysledky, {SGVyt},
        {CBVytZapojeni, EVytZdroj, EVytZdrojTol, EVytProud, CBVytProudJednotka, EVytProudTol,
         EVytZatez, CBVytZatezJednotka, EVytZatezTol, EVytOknoOd, EVytOknoDo, CBVytTrida,
         CBVytRozdeleni, EVytI1Od, EVytI1Do, CBVytI1Jednotka, CBVytRada});
}

YieldFields YieldTab::Fields() const {
    YieldFields fields;
    fields.texts = {EVytZdroj->Text(),    EVytZdrojTol->Text(), EVytProud->Text(),
                    EVytProudTol->Text(), EVytZatez->Text(),    EVytZatezTol->Text(),
                    EVytOknoOd->Text(),   EVytOknoDo->Text(),   EVytI1Od->Text(),
                    EVytI1Do->Text()};
    fields.choices = {CBVytZapojeni->ItemIndex(),      CBVytProudJednotka->ItemIndex(),
                      CBVytZatezJednotka->ItemIndex(), CBVytTrida->ItemIndex(),
                      CBVytRozdeleni->ItemIndex(),     E96Item,
                      CBVytI1Jednotka->ItemIndex()};
    if (const std::vector<double>* own = ownValues_->Values()) {
        fields.ownValues = *own;
    } else {
        fields.choices.series = CBVytRada->ItemIndex();
    }
    return fields;
}

void YieldTab::ShowTexts(const YieldTexts& texts) {
    EVytZdroj->SetText(texts.source);
    EVytZdrojTol->SetText(texts.sourceTolerance);
    EVytProud->SetText(texts.current);
    EVytProudTol->SetText(texts.currentTolerance);
    EVytZatez->SetText(texts.load);
    EVytZatezTol->SetText(texts.loadTolerance);
    EVytOknoOd->SetText(texts.windowLow);
    EVytOknoDo->SetText(texts.windowHigh);
    EVytI1Od->SetText(texts.i1Low);
    EVytI1Do->SetText(texts.i1High);
}

void YieldTab::Search() {
    const YieldFields fields = Fields();
    BusySearch busy(host_.BusyWindow(), host_.Bar(), *LblVytStatus);
    YieldOnWindow steps(*this, busy);
    const auto outcome =
        busy.Run([&] { return RunYieldSearch(fields, SystemDecimalSeparator(), steps); });
    if (const auto* message = std::get_if<Message>(&outcome)) ShowErrorMessage(this, message->text);
    if (const auto* view = ResultOf(outcome)) {
        SGVyt->SetRowsUnderHeader(view->grid);
        designs_ = view->designs;
        results_->Computed(view->status);
    }
}

void YieldTab::CircuitPicked() {
    const Circuit circuit = CircuitOf(CBVytZapojeni->ItemIndex());
    const bool load = circuit == Circuit::LoadResistor;
    LblVytZdroj->SetText(SourceCaption(circuit));
    LblVytProud->SetText(load ? "RL:" : CurrentCaption(circuit));
    for (QWidget* control :
         std::initializer_list<QWidget*>{EVytProud, CBVytProudJednotka, EVytProudTol})
        control->setVisible(!load);
    for (QWidget* control :
         std::initializer_list<QWidget*>{EVytZatez, CBVytZatezJednotka, EVytZatezTol})
        control->setVisible(load);
    ImgVytZapojeni->load(QString::fromUtf8(CircuitPictures[static_cast<std::size_t>(circuit)]));
}

void YieldTab::SeriesPicked() {
    // The list may show "Vlastní…" as before, while the values are new.
    if (ownValues_->Picked() && CBVytRada->ItemIndex() == OwnValuesItem)
        results_->UnseenInputChanged();
}

void YieldTab::AddRowAction(std::string_view caption, std::size_t index) {
    auto* menuItem = new QAction(ShownText(caption), SGVyt);
    connect(menuItem, &QAction::triggered, this, [this, index, menuItem] {
        RunHandler([this, index, menuItem] { HandOverRow(index, menuItem->data().toInt()); });
    });
    SGVyt->addAction(menuItem);
    if (index > 0) return;
    connect(SGVyt, &StringGrid::MenuRequested, this, [this](int row) {
        const bool pair = row >= 1 && static_cast<std::size_t>(row) <= designs_.size();
        for (QAction* item : SGVyt->actions()) {
            item->setData(row);
            item->setEnabled(pair);
        }
    });
    connect(SGVyt, &QTableWidget::cellDoubleClicked, this, [this](int modelRow, int) {
        RunHandler([this, modelRow] { HandOverRow(0, modelRow + 1); });
    });
}

void YieldTab::HandOverRow(std::size_t index, int row) {
    if (row < 1 || static_cast<std::size_t>(row) > designs_.size()) return;
    host_.HandOver(designs_[static_cast<std::size_t>(row) - 1], index);
}
