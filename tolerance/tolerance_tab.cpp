#include "tolerance_tab.h"

#include <QAreaSeries>
#include <QChartView>
#include <QLegendMarker>
#include <QLineSeries>
#include <QSignalBlocker>
#include <QValueAxis>
#include <span>
#include <string_view>
#include <variant>

#include "assets.h"
#include "divider_calc_update.h"
#include "fonts.h"
#include "growth.h"
#include "handler_errors.h"
#include "number_entry.h"
#include "tab_host.h"
#include "tool_tips.h"

namespace {

// The fonts of the other tabs: captions, fields and lists, results; and the chart's.
constexpr FontStyle CaptionFont = Arial16;
constexpr FontStyle FieldFont = Arial11;
constexpr FontStyle ResultFont = Arial16Bold;
constexpr FontStyle MessageFont = Arial13Bold;
constexpr FontStyle ChartFont = Arial11;

struct CaptionRow {
    const char* text;
    QPoint at;
};

// Captions as on the divider tabs: a caption at x 8, the value field after it with its unit or
// unit list, then the tolerance in percent.
// The circuit list first, then the captions of the circuit's inputs (the first and the fourth
// follow the circuit).
// clang-format off
const CaptionRow Captions[] = {
    {QT_TRANSLATE_NOOP("Ohmira", "Zapojení:"), {8, 4}},
    {"UIN:", {8, 28}},  {"V", {196, 30}}, {"±", {248, 30}}, {"%", {309, 30}},
    {"R1:", {8, 52}},                     {"±", {248, 54}}, {"%", {309, 54}},
    {"R2:", {8, 76}},                     {"±", {248, 78}}, {"%", {309, 78}},
    {"IOUT:", {8, 100}},                  {"±", {248, 102}}, {"%", {309, 102}},
    {QT_TRANSLATE_NOOP("Ohmira", "Řada:"), {8, 128}},
    {QT_TRANSLATE_NOOP("Ohmira", "Rozdělení:"), {8, 152}},
    {QT_TRANSLATE_NOOP("Ohmira", "UOUT od:"), {8, 180}}, {QT_TRANSLATE_NOOP("Ohmira", "do:"), {172, 180}}, {"V", {296, 182}},
};
// clang-format on
constexpr std::size_t SourceCaption = 1;
constexpr std::size_t CurrentCaption = 11;

using ControlMember = std::variant<EditField * ToleranceTab::*, DropDownList * ToleranceTab::*>;

// One field or list, in keyboard order; a list's items follow it.
struct ControlRow {
    // The variant's alternative tells which class to create and which signal to bind. A new field
    // or list needs a row in Controls besides its place in Texts or Choices and in Show.
    ControlMember member;
    const char* name;
    QRect place;
    std::vector<std::string_view> items = {};
};

// The order is that of ResistorTolerancePresets, so an item's index is also its index in that
// table; Recalculate and CBPresetChange rely on it.
std::vector<std::string_view> PresetItems() {
    std::vector<std::string_view> items;
    for (const TolerancePreset& preset : ResistorTolerancePresets) items.push_back(preset.item);
    return items;
}

template <std::size_t Count>
std::vector<std::string_view> Items(const std::array<std::string_view, Count>& names) {
    return {names.begin(), names.end()};
}

// clang-format off
const ControlRow Controls[] = {
    {&ToleranceTab::CBCircuit,      "CBCircuit",      {88, 2, 232, 22}, Items(CircuitNames)},
    {&ToleranceTab::EUin,           "EUin",           {88, 28, 105, 22}},
    {&ToleranceTab::EUinTolerance,  "EUinTolerance",  {262, 28, 44, 22}},
    {&ToleranceTab::ER1,            "ER1",            {88, 52, 105, 22}},
    {&ToleranceTab::CBR1Unit,       "CBR1Unit",       {198, 52, 45, 22}, Items(ResistanceUnitNames)},
    {&ToleranceTab::ER1Tolerance,   "ER1Tolerance",   {262, 52, 44, 22}},
    {&ToleranceTab::ER2,            "ER2",            {88, 76, 105, 22}},
    {&ToleranceTab::CBR2Unit,       "CBR2Unit",       {198, 76, 45, 22}, Items(ResistanceUnitNames)},
    {&ToleranceTab::ER2Tolerance,   "ER2Tolerance",   {262, 76, 44, 22}},
    {&ToleranceTab::EIout,          "EIout",          {88, 100, 105, 22}},
    {&ToleranceTab::CBIoutUnit,     "CBIoutUnit",     {198, 100, 45, 22}, Items(CurrentUnitNames)},
    {&ToleranceTab::EIoutTolerance, "EIoutTolerance", {262, 100, 44, 22}},
    {&ToleranceTab::ELoad,          "ELoad",          {88, 100, 105, 22}},
    {&ToleranceTab::CBLoadUnit,     "CBLoadUnit",     {198, 100, 45, 22}, Items(ResistanceUnitNames)},
    {&ToleranceTab::ELoadTolerance, "ELoadTolerance", {262, 100, 44, 22}},
    {&ToleranceTab::CBPreset,       "CBPreset",       {88, 128, 105, 22}, PresetItems()},
    {&ToleranceTab::CBDistribution, "CBDistribution", {88, 152, 105, 22}, Items(DistributionNames)},
    {&ToleranceTab::EWindowLow,     "EWindowLow",     {88, 180, 80, 22}},
    {&ToleranceTab::EWindowHigh,    "EWindowHigh",    {206, 180, 86, 22}},
};
// clang-format on

// clang-format off
const ToolTipRow ToolTips[] = {
    {"CBCircuit", QT_TRANSLATE_NOOP("Ohmira", "Zapojení: zatížený dělič, dělič do zátěže RL, nebo zpětná vazba regulátoru; R1 je vždy horní odpor, R2 dolní")},
    {"ELoad", QT_TRANSLATE_NOOP("Ohmira", "RL: odpor zátěže z výstupu na zem, v jednotce seznamu vedle; kód jako 4k7 nese jednotku sám")},
    {"CBLoadUnit", QT_TRANSLATE_NOOP("Ohmira", "Jednotka odporu: R ohmy, k kiloohmy, M megaohmy")},
    {"ELoadTolerance", QT_TRANSLATE_NOOP("Ohmira", "Tolerance RL, ± v procentech")},
    {"ImgCircuit", QT_TRANSLATE_NOOP("Ohmira", "Zapojení: R1 horní odpor, R2 dolní")},
    {"EUin", QT_TRANSLATE_NOOP("Ohmira", "UIN: jmenovité napětí na vstupu děliče, ve voltech")},
    {"EUinTolerance", QT_TRANSLATE_NOOP("Ohmira", "Tolerance UIN, ± v procentech")},
    {"ER1", QT_TRANSLATE_NOOP("Ohmira", "R1: jmenovitý horní odpor, ze vstupu na výstup, v jednotce seznamu vedle; kód jako 4k7 nese jednotku sám")},
    {"CBR1Unit", QT_TRANSLATE_NOOP("Ohmira", "Jednotka odporu: R ohmy, k kiloohmy, M megaohmy")},
    {"ER1Tolerance", QT_TRANSLATE_NOOP("Ohmira", "Tolerance R1, ± v procentech")},
    {"ER2", QT_TRANSLATE_NOOP("Ohmira", "R2: jmenovitý dolní odpor, z výstupu na zem, v jednotce seznamu vedle; kód jako 4k7 nese jednotku sám")},
    {"CBR2Unit", QT_TRANSLATE_NOOP("Ohmira", "Jednotka odporu: R ohmy, k kiloohmy, M megaohmy")},
    {"ER2Tolerance", QT_TRANSLATE_NOOP("Ohmira", "Tolerance R2, ± v procentech")},
    {"EIout", QT_TRANSLATE_NOOP("Ohmira", "IOUT: jmenovitý proud, který zátěž odebírá z výstupu, v jednotce seznamu vedle")},
    {"CBIoutUnit", QT_TRANSLATE_NOOP("Ohmira", "Jednotka proudu: n nanoampéry, u mikroampéry, m miliampéry, A ampéry")},
    {"EIoutTolerance", QT_TRANSLATE_NOOP("Ohmira", "Tolerance IOUT, ± v procentech")},
    {"CBPreset", QT_TRANSLATE_NOOP("Ohmira", "Řada: obvyklá tolerance odporů dané řady; nastaví tolerance R1 i R2")},
    {"CBDistribution", QT_TRANSLATE_NOOP("Ohmira", "Rozdělení: jak se hodnoty součástek rozptylují v mezích tolerance (pro Monte Carlo)")},
    {"EWindowLow", QT_TRANSLATE_NOOP("Ohmira", "UOUT od: dolní mez okna výstupního napětí, ve voltech")},
    {"EWindowHigh", QT_TRANSLATE_NOOP("Ohmira", "do: horní mez okna výstupního napětí, ve voltech")},
    {"SGTolerance", QT_TRANSLATE_NOOP("Ohmira", "Meze výstupního napětí podle tří metod")},
    {"LblShare", QT_TRANSLATE_NOOP("Ohmira", "Podíl vzorků Monte Carlo, jejichž UOUT leží v okně, v procentech")},
    {"LblMessage", QT_TRANSLATE_NOOP("Ohmira", "Proč nelze počítat")},
};
// clang-format on

const std::array<std::string_view, 5> HeaderToolTips{
    QT_TRANSLATE_NOOP("Ohmira", "Metoda: jak jsou meze spočteny"),
    QT_TRANSLATE_NOOP("Ohmira", "Min [V]: nejnižší výstupní napětí podle metody, ve voltech"),
    QT_TRANSLATE_NOOP(
        "Ohmira",
        "Jmenovitě [V]: výstupní napětí se všemi součástkami na jmenovité hodnotě, ve voltech"),
    QT_TRANSLATE_NOOP("Ohmira", "Max [V]: nejvyšší výstupní napětí podle metody, ve voltech"),
    QT_TRANSLATE_NOOP("Ohmira",
                      "Odchylka [%]: o kolik procent leží Min nebo Max od jmenovité hodnoty, "
                      "vzdálenější z obou")};

constexpr QRect SharePlace{8, 208, 0, 19};
constexpr QRect MessagePlace{8, 232, 312, 64};
constexpr QRect PicturePlace{204, 128, 112, 48};
constexpr QRect ChartPlace{328, 0, 388, 298};
constexpr QRect GridPlace{4, 302, 709, 100};
constexpr int GridRowHeight = 24;
// The widths add up to 705 of the grid's 709 pixels. The scroll bars are off, so a column beyond
// that would be cut off.
constexpr std::array<int, 5> GridColumnWidths{185, 130, 130, 130, 130};

// Writes a text without the change notification: the tab updates once, after all its writes.
void WriteQuietly(EditField& field, std::string_view text) {
    const QSignalBlocker quiet(field);
    field.SetText(text);
}

// Recalculate sets the preset list through this: a Changed signal from it would run
// CBPresetChange, which calls Recalculate again.
void SelectQuietly(DropDownList& list, int index) {
    const QSignalBlocker quiet(list);
    list.SetItemIndex(index);
}

QList<QPointF> VerticalLine(double volts, double top) { return {{volts, 0}, {volts, top}}; }

void SetAxis(QValueAxis& axis, const ChartAxis& shown) {
    axis.setRange(shown.low, shown.high);
    // Both ends count as ticks: five of them over 0 .. 1 stand 0.25 apart.
    axis.setTickCount(shown.ticks);
    axis.setLabelFormat(QString::fromStdString(shown.labelFormat));
}

}  // namespace

ToleranceTab::ToleranceTab(TabHost& host) : host_(host) {
    setObjectName("TSTolerance");
    CreateControls();
    SetStartTexts();
    BindEvents();
    host_.Receive<ShownDesign>(QT_TRANSLATE_NOOP("Ohmira", "Tolerance…"),
                               [this](const ShownDesign& design) { TakeOver(design); });
    host_.Receive<CircuitDesign>(QT_TRANSLATE_NOOP("Ohmira", "Tolerance…"),
                                 [this](const CircuitDesign& design) { TakeOverCircuit(design); });
    RunHandler([this] { Recalculate(); });
    SetToolTips(*this, ToolTips);
    SetHeaderToolTips(*SGTolerance, HeaderToolTips);
    host_.WhenRestored([this] { Recalculate(); });
}

void ToleranceTab::CreateControls() {
    for (std::size_t index = 0; index < std::size(Captions); ++index) {
        const CaptionRow& row = Captions[index];
        auto* caption = new TextLabel(this);
        caption->setFont(MakeFont(CaptionFont));
        caption->setGeometry(QRect(row.at, QSize(0, 18)));
        caption->SetText(row.text);
        if (index == SourceCaption) LblSource = caption;
        if (index == CurrentCaption) LblCurrent = caption;
    }
    ImgCircuit = new QSvgWidget(this);
    ImgCircuit->setObjectName("ImgCircuit");
    ImgCircuit->setGeometry(PicturePlace);
    QWidget* previous = nullptr;
    for (const ControlRow& row : Controls) {
        std::visit(
            [&](auto member) {
                using Control =
                    std::remove_pointer_t<std::remove_reference_t<decltype(this->*member)>>;
                auto* control = new Control(this);
                control->setObjectName(row.name);
                control->setFont(MakeFont(FieldFont));
                control->setGeometry(row.place);
                if constexpr (std::is_same_v<Control, DropDownList>) control->SetItems(row.items);
                this->*member = control;
                if (previous != nullptr) QWidget::setTabOrder(previous, control);
                previous = control;
            },
            row.member);
    }
    LblShare = new TextLabel(this);
    LblShare->setObjectName("LblShare");
    LblShare->setFont(MakeFont(ResultFont));
    LblShare->setGeometry(SharePlace);

    LblMessage = new QLabel(this);
    LblMessage->setObjectName("LblMessage");
    LblMessage->setFont(MakeFont(MessageFont));
    LblMessage->setGeometry(MessagePlace);
    LblMessage->setTextFormat(Qt::PlainText);
    LblMessage->setWordWrap(true);
    LblMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LblMessage->setStyleSheet("color: #c00000");

    SGTolerance = new StringGrid(this);
    SGTolerance->setObjectName("SGTolerance");
    SGTolerance->setFont(MakeFont(FieldFont));
    SGTolerance->SetHeaderFont(MakeFont(GridHeaderFont));
    SGTolerance->setGeometry(GridPlace);
    SGTolerance->SetDefaultSizes(GridColumnWidths[0], GridRowHeight);
    SGTolerance->SetColumnCount(static_cast<int>(ToleranceGridHeaders.size()));
    SGTolerance->SetRowCount(static_cast<int>(ToleranceMethods.size()) + 1);
    for (std::size_t column = 0; column < GridColumnWidths.size(); ++column)
        SGTolerance->SetColumnWidth(static_cast<int>(column), GridColumnWidths[column]);
    SGTolerance->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SGTolerance->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QWidget::setTabOrder(previous, SGTolerance);
    // The grid's rows are the methods, one each: it grows wider only, under the histogram.
    SetGrowth(*SGTolerance, {0, 1, 1, 0});
}

void ToleranceTab::CreateChart() {
    auto* chart = new QChart();
    chart->setMargins(QMargins(0, 0, 0, 0));
    chart->setBackgroundRoundness(0);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->setFont(MakeFont(ChartFont));

    outline_ = new QLineSeries(chart);
    bins_ = new QAreaSeries(outline_);
    bins_->setName("Monte Carlo");
    bins_->setPen(QPen(QColor(0x1f, 0x5f, 0xa8), 1));
    bins_->setBrush(QColor(0x9c, 0xc3, 0xe6));
    nominal_ = new QLineSeries();
    nominal_->setName(ShownText(QT_TRANSLATE_NOOP("Ohmira", "Jmenovitě")));
    nominal_->setPen(QPen(QColor(0x1b, 0x7f, 0x2a), 2));
    worstLow_ = new QLineSeries();
    worstLow_->setName(ShownText(QT_TRANSLATE_NOOP("Ohmira", "Nejhorší případ")));
    worstHigh_ = new QLineSeries();
    for (QLineSeries* limit : {worstLow_, worstHigh_})
        limit->setPen(QPen(QColor(0xc0, 0x00, 0x00), 2, Qt::DashLine));

    voltsAxis_ = new QValueAxis();
    voltsAxis_->setTitleText("UOUT [V]");
    samplesAxis_ = new QValueAxis();
    samplesAxis_->setTitleText(ShownText(QT_TRANSLATE_NOOP("Ohmira", "Vzorky")));
    for (QValueAxis* axis : {voltsAxis_, samplesAxis_}) {
        axis->setLabelsFont(MakeFont(ChartFont));
        axis->setTitleFont(MakeFont(ChartFont));
    }
    chart->addAxis(voltsAxis_, Qt::AlignBottom);
    chart->addAxis(samplesAxis_, Qt::AlignLeft);
    for (QAbstractSeries* series :
         std::initializer_list<QAbstractSeries*>{bins_, nominal_, worstLow_, worstHigh_}) {
        chart->addSeries(series);
        series->attachAxis(voltsAxis_);
        series->attachAxis(samplesAxis_);
    }
    HistogramChart = new QChartView(chart, this);
    HistogramChart->setObjectName("HistogramChart");
    HistogramChart->setRenderHint(QPainter::Antialiasing);
    HistogramChart->setGeometry(ChartPlace);
    SetGrowth(*HistogramChart, {0, 1, 0, 1});
    HistogramChart->setToolTip(
        ShownText(QT_TRANSLATE_NOOP("Ohmira",
                                    "Histogram 100 000 vzorků Monte Carlo, jmenovité výstupní "
                                    "napětí a meze nejhoršího případu")));
    // A picture to read, not a control: the Tab key goes through the fields and lists only.
    HistogramChart->setFocusPolicy(Qt::NoFocus);
    HistogramChart->show();
}

void ToleranceTab::showEvent(QShowEvent* event) {
    if (HistogramChart == nullptr) {
        CreateChart();
        // Recalculate has skipped the drawing until now, so the chart catches up with the latest
        // chart_.
        DrawChart();
    }
    QWidget::showEvent(event);
}

void ToleranceTab::SetStartTexts() { Show(DefaultToleranceTexts, DefaultToleranceChoices); }

void ToleranceTab::BindEvents() {
    for (const ControlRow& row : Controls) {
        std::visit(
            [&](auto member) {
                auto* control = this->*member;
                if constexpr (std::is_same_v<decltype(control), DropDownList*>) {
                    BindHandler(control, &DropDownList::Changed, this,
                                control == CBPreset    ? &ToleranceTab::CBPresetChange
                                : control == CBCircuit ? &ToleranceTab::CircuitPicked
                                                       : &ToleranceTab::Recalculate);
                } else {
                    BindHandler(control, &EditField::Changed, this, &ToleranceTab::Recalculate);
                }
            },
            row.member);
    }
    for (EditField* resistance : {ER1, ER2, ELoad}) ShowResistanceCodeValue(*resistance);
}

ToleranceTexts ToleranceTab::Texts() const {
    return {EUin->Text(),       EUinTolerance->Text(), ER1->Text(),   ER1Tolerance->Text(),
            ER2->Text(),        ER2Tolerance->Text(),  EIout->Text(), EIoutTolerance->Text(),
            EWindowLow->Text(), EWindowHigh->Text(),   ELoad->Text(), ELoadTolerance->Text()};
}

ToleranceChoices ToleranceTab::Choices() const {
    return {CBR1Unit->ItemIndex(),       CBR2Unit->ItemIndex(),  CBIoutUnit->ItemIndex(),
            CBDistribution->ItemIndex(), CBCircuit->ItemIndex(), CBLoadUnit->ItemIndex()};
}

void ToleranceTab::Show(const ToleranceTexts& texts, const ToleranceChoices& choices) {
    WriteQuietly(*EUin, texts.uin);
    WriteQuietly(*EUinTolerance, texts.uinTolerance);
    WriteQuietly(*ER1, texts.r1);
    WriteQuietly(*ER1Tolerance, texts.r1Tolerance);
    WriteQuietly(*ER2, texts.r2);
    WriteQuietly(*ER2Tolerance, texts.r2Tolerance);
    WriteQuietly(*EIout, texts.iout);
    WriteQuietly(*EIoutTolerance, texts.ioutTolerance);
    WriteQuietly(*EWindowLow, texts.windowLow);
    WriteQuietly(*EWindowHigh, texts.windowHigh);
    WriteQuietly(*ELoad, texts.load);
    WriteQuietly(*ELoadTolerance, texts.loadTolerance);
    SelectQuietly(*CBCircuit, choices.circuit);
    SelectQuietly(*CBLoadUnit, choices.loadUnit);
    SelectQuietly(*CBR1Unit, choices.r1Unit);
    SelectQuietly(*CBR2Unit, choices.r2Unit);
    SelectQuietly(*CBIoutUnit, choices.ioutUnit);
    SelectQuietly(*CBDistribution, choices.distribution);
    ShowCircuit();
}

void ToleranceTab::ShowCircuit() {
    const Circuit circuit = CircuitOf(CBCircuit->ItemIndex());
    const auto kind = static_cast<std::size_t>(circuit);
    const bool load = circuit == Circuit::LoadResistor;
    LblSource->SetText(std::string(SourceNames[kind]) + ":");
    LblCurrent->SetText(load ? std::string("RL:") : std::string(CurrentNames[kind]) + ":");
    for (QWidget* control : std::initializer_list<QWidget*>{EIout, CBIoutUnit, EIoutTolerance})
        control->setVisible(!load);
    for (QWidget* control : std::initializer_list<QWidget*>{ELoad, CBLoadUnit, ELoadTolerance})
        control->setVisible(load);
    ImgCircuit->load(QString::fromUtf8(CircuitPictures[kind]));
}

void ToleranceTab::CircuitPicked() {
    ShowCircuit();
    Recalculate();
}

void ToleranceTab::Recalculate() {
    const char separator = SystemDecimalSeparator();
    const ToleranceUpdate update = UpdateTolerances(Texts(), Choices(), separator, {}, samples_);
    // Shows what was read: with a full stop as separator, a typed 4,7 becomes 4.7.
    Show(update.repaired, Choices());
    const ToleranceView view = ToleranceViewOf(update);
    SGTolerance->SetCells(view.grid, 0);
    LblShare->SetText(view.windowShare.value_or(""));
    LblMessage->setText(ShownText(view.message));
    const auto preset = PresetOf(update.repaired, separator);
    // -1 leaves the list without a selection when the two tolerances differ or match no preset.
    SelectQuietly(*CBPreset, preset ? static_cast<int>(*preset) : -1);
    chart_ = ToleranceChartOf(update.outcome);
    if (HistogramChart != nullptr) DrawChart();
}

void ToleranceTab::CBPresetChange() {
    const int index = CBPreset->ItemIndex();
    // Nothing is selected; the cast below would turn -1 into a huge index and at() would throw.
    if (index < 0) return;
    const std::string percent = NormalizeDecimalSeparator(
        ResistorTolerancePresets.at(static_cast<std::size_t>(index)).percent,
        SystemDecimalSeparator());
    WriteQuietly(*ER1Tolerance, percent);
    WriteQuietly(*ER2Tolerance, percent);
    // One calculation for the two quiet writes above; it also sets the preset list again from the
    // new texts.
    Recalculate();
}

void ToleranceTab::TakeOver(const ShownDesign& design) {
    ToleranceTexts texts = Texts();
    ToleranceChoices choices = Choices();
    TakeOverDesign(design, SystemDecimalSeparator(), texts, choices);
    Show(texts, choices);
    host_.ShowPage(*this);
    Recalculate();
}

void ToleranceTab::TakeOverCircuit(const CircuitDesign& design) {
    ToleranceTexts texts = Texts();
    ToleranceChoices choices = Choices();
    TakeOverCircuitDesign(design, SystemDecimalSeparator(), texts, choices);
    Show(texts, choices);
    host_.ShowPage(*this);
    Recalculate();
}

// Needs the series and axes from CreateChart; both callers make sure that they exist.
void ToleranceTab::DrawChart() {
    QList<QPointF> outline;
    for (const ChartPoint& point : chart_.outline) outline.append({point.volts, point.samples});
    outline_->replace(outline);
    // The markers reach the top of the samples axis, which changes with the counts, so they are
    // redrawn together with it.
    const double top = chart_.samples.high;
    nominal_->replace(VerticalLine(chart_.nominal, top));
    worstLow_->replace(VerticalLine(chart_.worstLow, top));
    worstHigh_->replace(VerticalLine(chart_.worstHigh, top));
    SetAxis(*voltsAxis_, chart_.volts);
    SetAxis(*samplesAxis_, chart_.samples);
    // Without an analysis the chart is an empty frame.
    const bool drawn = !chart_.outline.empty();
    for (QAbstractSeries* series :
         std::initializer_list<QAbstractSeries*>{bins_, nominal_, worstLow_, worstHigh_})
        series->setVisible(drawn);
    for (QValueAxis* axis : {voltsAxis_, samplesAxis_}) axis->setVisible(drawn);
    HistogramChart->chart()->legend()->setVisible(drawn);
    // Has to come last, since the setVisible calls above bring the legend entry back.
    HideSecondLimitFromLegend();
}

void ToleranceTab::HideSecondLimitFromLegend() {
    // The two limits are one entry of the legend; showing a series shows its entry again.
    for (QLegendMarker* marker : HistogramChart->chart()->legend()->markers(worstHigh_))
        marker->setVisible(false);
}
