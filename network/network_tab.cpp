#include "network_tab.h"

#include "busy_search.h"
#include "fonts.h"
#include "growth.h"
#include "handler_errors.h"
#include "network_grid.h"
#include "network_run.h"
#include "number_entry.h"
#include "own_values_dialog.h"
#include "placed_controls.h"
#include "results_watch.h"
#include "tab_host.h"
#include "tool_tips.h"

namespace {

// An item index, not a count: item 2 of "1" to "4" reads "3", and Fields adds 1 to get 3 parts.
constexpr int ThreeParts = 2;

// Pixels, one width per header: CreateControls indexes this array by the header's position, so a
// sixth header needs a sixth width. They add up to 688 of the grid's 709.
constexpr std::array<int, 5> ColumnWidths{300, 100, 95, 100, 93};

constexpr char PictureTip[] = QT_TRANSLATE_NOOP(
    "Ohmira", "Zapojení sítě vybrané v tabulce; místní nabídka ho zkopíruje jako obrázek");

// clang-format off
const ToolTipRow ToolTips[] = {
    {"ESiteHodnota", QT_TRANSLATE_NOOP("Ohmira", "Hodnota: odpor, který má síť dát, v jednotce seznamu vedle; kód jako 4k7 nebo 0R47 nese jednotku sám")},
    {"CBSiteNasobitel", QT_TRANSLATE_NOOP("Ohmira", "Jednotka hodnoty: R ohmy, k kiloohmy, M megaohmy")},
    {"CBSiteSoucastek", QT_TRANSLATE_NOOP("Ohmira", "Součástek nejvýše: nejvíce odporů, které síť smí mít (1 až 4)")},
    {"ESiteVyloucit", QT_TRANSLATE_NOOP("Ohmira", "Vyloučit: hodnoty, které nemáte, oddělené mezerou nebo středníkem (4k7; 10k)")},
    {"BtnSiteHledej", QT_TRANSLATE_NOOP("Ohmira", "Hledej: nejlepší sériově-paralelní sítě, deset pro každý počet součástek")},
    {"CBSiteRada", QT_TRANSLATE_NOOP("Ohmira", "Řada: řada normalizovaných hodnot v celém rozsahu, nebo „Vlastní…“: vaše hodnoty ze souboru")},
    {"LblSiteStatus", QT_TRANSLATE_NOOP("Ohmira", "Co hledání právě dělá")},
    {"LblSiteVlastni", QT_TRANSLATE_NOOP("Ohmira", "Soubor vlastních hodnot a kolik hodnot obsahuje")},
    {"LblSiteVysledky", ResultsLineTip},
    {"ImgSite", PictureTip},
    {"SGSite", QT_TRANSLATE_NOOP("Ohmira", "Sítě, nejlepší první pro každý počet součástek; + v sérii, ∥ paralelně. Ve větším okně se vybraná síť kreslí vedle tabulky; dvojklik nebo „Zapojení…“ v místní nabídce ji ukáže v okně")},
};
// clang-format on

const std::array<std::string_view, 5> HeaderToolTips{
    QT_TRANSLATE_NOOP(
        "Ohmira",
        "Zapojení: jak jsou odpory spojeny: + v sérii, ∥ paralelně, závorky jako v matematice"),
    QT_TRANSLATE_NOOP("Ohmira", "Výsledek [Ohm]: odpor, který síť dává, v ohmech"),
    QT_TRANSLATE_NOOP("Ohmira", "Chyba [%]: o kolik procent se výsledek liší od hledané hodnoty"),
    QT_TRANSLATE_NOOP("Ohmira", "Rozdíl [Ohm]: výsledek sítě minus hledaná hodnota, v ohmech"),
    QT_TRANSLATE_NOOP("Ohmira", "Součástek: kolik odporů síť má")};

// The search's moments on the window: the repaired texts go back into their fields at once.
class NetworkOnWindow final : public BusySteps<NetworkSteps> {
  public:
    NetworkOnWindow(NetworkTab& tab, BusySearch& busy) : BusySteps(busy), tab_(tab) {}

    void TextsRepaired(const NetworkTexts& texts) override {
        tab_.ESiteHodnota->SetText(texts.value);
        tab_.ESiteVyloucit->SetText(texts.excluded);
    }

  private:
    NetworkTab& tab_;
};

}  // namespace

NetworkTab::NetworkTab(TabHost& host) : host_(host) {
    setObjectName("TSSite");
    ChooseValuesFile = [this] { return AskForOwnValuesFile(*this); };
    CreateControls();
    BindEvents();
    ownValues_.emplace(*this, *CBSiteRada, *LblSiteVlastni, ChooseValuesFile, StartItem);
    ownValues_->Remember(host_, "TSSite/ownValues", nullptr);
}

void NetworkTab::CreateControls() {
    Caption(this, {8, 4, 63, 18}, QT_TRANSLATE_NOOP("Ohmira", "Hodnota:"));
    ESiteHodnota = Place<EditField>(this, "ESiteHodnota", {80, 4, 89, 22}, Arial11);
    CBSiteNasobitel = Place<DropDownList>(this, "CBSiteNasobitel", {176, 4, 45, 22}, Arial11);
    CBSiteNasobitel->SetItems({"R", "k", "M"});
    CBSiteNasobitel->SetItemIndex(0);
    BtnSiteHledej = Place<QPushButton>(this, "BtnSiteHledej", {236, 0, 105, 29}, Arial13Bold);
    BtnSiteHledej->setText(ShownText(QT_TRANSLATE_NOOP("Ohmira", "Hledej")));
    Caption(this, {408, 4, 38, 18}, QT_TRANSLATE_NOOP("Ohmira", "Řada"));
    CBSiteRada = Place<DropDownList>(this, "CBSiteRada", {452, 4, 77, 22}, Arial11);
    std::vector<std::string_view> seriesItems(SeriesNames.begin(), SeriesNames.end());
    seriesItems.push_back(QT_TRANSLATE_NOOP("Ohmira", "Vlastní…"));
    CBSiteRada->SetItems(seriesItems);
    CBSiteRada->SetItemIndex(StartItem);
    LblSiteStatus = Place<TextLabel>(this, "LblSiteStatus", {540, 4, 40, 19}, Arial16Bold);

    Caption(this, {8, 34, 140, 18}, QT_TRANSLATE_NOOP("Ohmira", "Součástek nejvýše:"));
    CBSiteSoucastek = Place<DropDownList>(this, "CBSiteSoucastek", {152, 32, 45, 22}, Arial11);
    CBSiteSoucastek->SetItems({"1", "2", "3", "4"});
    CBSiteSoucastek->SetItemIndex(ThreeParts);
    Caption(this, {212, 34, 62, 18}, QT_TRANSLATE_NOOP("Ohmira", "Vyloučit:"));
    ESiteVyloucit = Place<EditField>(this, "ESiteVyloucit", {280, 32, 121, 22}, Arial11);
    LblSiteVlastni = Place<TextLabel>(this, "LblSiteVlastni", {408, 35, 300, 16}, Arial13);

    SGSite = Place<StringGrid>(this, "SGSite", {4, 60, 709, 321}, Arial11);
    LblSiteVysledky = Place<TextLabel>(this, "LblSiteVysledky", {4, 384, 24, 18}, Arial13Bold);
    SGSite->SetHeaderFont(MakeFont(GridHeaderFont));
    SGSite->SetDefaultSizes(64, 24);
    SGSite->SetColumnCount(static_cast<int>(NetworkGridHeaders.size()));
    SGSite->SetRowCount(5);
    for (std::size_t column = 0; column < NetworkGridHeaders.size(); ++column) {
        SGSite->SetColumnWidth(static_cast<int>(column), ColumnWidths[column]);
        SGSite->SetCell(static_cast<int>(column), 0, NetworkGridHeaders[column]);
    }

    // The columns keep their widths: the room of a wider window goes to the picture.
    SetGrowth(*SGSite, {0, 0, 0, 1});
    ImgSite = new NetworkPicture(this);
    ImgSite->setGeometry(713, 60, 0, 321);
    ImgSite->setFont(MakeFont(Arial13));
    SetGrowth(*ImgSite, FillsPage);
    SetToolTips(*this, ToolTips);
    SetHeaderToolTips(*SGSite, HeaderToolTips);
    SetGrowth(*LblSiteVysledky, FollowsBottomLeft);

    ChainTabOrder(std::array<QWidget*, 7>{ESiteHodnota, CBSiteNasobitel, CBSiteSoucastek,
                                          ESiteVyloucit, BtnSiteHledej, CBSiteRada, SGSite});
}

void NetworkTab::BindEvents() {
    BindHandler(BtnSiteHledej, &QPushButton::clicked, this, &NetworkTab::Search);
    for (EditField* field : {ESiteHodnota, ESiteVyloucit})
        BindHandler(field, &EditField::EnterPressed, this, &NetworkTab::Search);
    BindHandler(CBSiteNasobitel, &DropDownList::Changed, this, &NetworkTab::Search);
    BindHandler(CBSiteSoucastek, &DropDownList::Changed, this, &NetworkTab::Search);
    BindHandler(CBSiteRada, &DropDownList::Changed, this, &NetworkTab::SeriesPicked);
    BindHandler(SGSite, &QTableWidget::itemSelectionChanged, this,
                &NetworkTab::ShowSelectedNetwork);
    AddPictureWindowAction();
    ShowResistanceCodeValue(*ESiteHodnota);
    results_ = new ResultsWatch(
        *LblSiteVysledky, {SGSite},
        {ESiteHodnota, CBSiteNasobitel, CBSiteSoucastek, ESiteVyloucit, CBSiteRada});
}

void NetworkTab::ShowSelectedNetwork() {
    const bool selected = SGSite->selectionModel()->hasSelection();
    const int row = SGSite->Selection().top;
    const auto sketch = selected && row >= 1 ? SketchOf(SGSite->Cell(0, row)) : std::nullopt;
    ImgSite->Show(sketch);
    if (PictureWindow) PictureWindow->Picture->Show(sketch);
}

void NetworkTab::AddPictureWindowAction() {
    auto* menuItem = new QAction(ShownText(QT_TRANSLATE_NOOP("Ohmira", "Zapojení…")), SGSite);
    connect(menuItem, &QAction::triggered, this, [this, menuItem] {
        RunHandler([this, menuItem] { OpenPictureWindow(menuItem->data().toInt()); });
    });
    SGSite->addAction(menuItem);
    connect(SGSite, &StringGrid::MenuRequested, this, [this, menuItem](int row) {
        menuItem->setData(row);
        menuItem->setEnabled(row >= 1 && SketchOf(SGSite->Cell(0, row)));
    });
    connect(SGSite, &QTableWidget::cellDoubleClicked, this, [this](int modelRow, int) {
        RunHandler([this, modelRow] { OpenPictureWindow(modelRow + 1); });
    });
}

void NetworkTab::OpenPictureWindow(int row) {
    if (row < 1) return;  // the header row names the columns
    auto sketch = SketchOf(SGSite->Cell(0, row));
    if (!sketch) return;
    // The window follows the selection, so the row it shows is the selected one.
    if (SGSite->Selection().top != row)
        SGSite->SetSelection({0, row, SGSite->columnCount() - 1, row});
    if (!PictureWindow) PictureWindow = new NetworkPictureWindow(this, ShownText(PictureTip));
    PictureWindow->Open(std::move(sketch));
}

NetworkFields NetworkTab::Fields() const {
    NetworkFields fields;
    fields.value = ESiteHodnota->Text();
    fields.multiplier = CBSiteNasobitel->ItemIndex();
    if (const std::vector<double>* own = ownValues_->Values()) {
        fields.ownValues = *own;
    } else {
        fields.series = CBSiteRada->ItemIndex();
    }
    fields.maxParts = CBSiteSoucastek->ItemIndex() + 1;
    fields.excluded = ESiteVyloucit->Text();
    return fields;
}

void NetworkTab::Search() {
    const NetworkFields fields = Fields();
    BusySearch busy(host_.BusyWindow(), host_.Bar(), *LblSiteStatus);
    NetworkOnWindow steps(*this, busy);
    const auto outcome = busy.Run(
        [&] { return RunNetworkSearch(fields, SystemDecimalSeparator(), workspace_, steps); });

    if (const auto* message = std::get_if<Message>(&outcome)) ShowErrorMessage(this, message->text);
    if (const auto* answer = ResultOf(outcome)) {
        SGSite->SetRowsUnderHeader(answer->grid);
        ShowSelectedNetwork();
        results_->Computed(answer->note);
    }
}

void NetworkTab::SeriesPicked() {
    if (ownValues_->Picked()) Search();
}
