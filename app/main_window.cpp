/*
 * Builds the window from constant tables: a row names a control by pointer to member, and one
 * generic function creates it, places it and stores it in that member. The constructor fixes the
 * order: controls, further tabs, keyboard order, event bindings, start values, screen position.
 * Each step relies on the earlier ones, because the members point to nothing usable until the
 * controls exist. What a search or a calculation does is left to the handlers, which are only
 * connected here. List positions matter throughout, since start values and units are chosen by
 * index.
 */
#include "main_window.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QUrl>
#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "assets.h"
#include "combination_grid.h"
#include "divider_calc_update.h"
#include "divider_grid.h"
#include "fonts.h"
#include "network_tab.h"
#include "tolerance_tab.h"
#include "window_placement.h"

namespace {

// The program's web address, opened by the link labels, and the host name they show.
constexpr char WebAddress[] = "https://ohmira.example.org/";
constexpr char WebHost[] = "ohmira.example.org";

// The progress bar is laid out by hand to fit this size: it starts at y 435 and is 17 high, so it
// ends at 452, and it is 726 wide. Change them together.
constexpr QSize ClientSize{726, 452};

// The null face tells Create to set no font, so the control keeps the one it inherits.
constexpr FontStyle NoFont{nullptr, 0};

// A control member of the window with its name.
template <typename Control>
struct Named {
    // A pointer to member can stand in a constant table before any window exists; form.*member
    // turns it into the control of a given window.
    Control* TForm1::*member;
    const char* name;
};
// Deduces Control from the member's type, so that NAMED needs only the control's name.
template <typename Control>
Named(Control* TForm1::*, const char*) -> Named<Control>;
// clang-format off
#define NAMED(control) Named{&TForm1::control, #control}
// clang-format on

using ControlMember =
    std::variant<Named<TextLabel>, Named<EditField>, Named<DropDownList>, Named<QPushButton>,
                 Named<QCheckBox>, Named<StringGrid>, Named<LinkLabel>, Named<QSvgWidget>>;

// Marks rows that InTabOrder skips. It does not change the control's own focus policy.
constexpr int NoTabStop = -1;

// One control of a tab: a list's items are its text split at '|'; a picture's text is its resource.
struct ControlRow {
    // The alternative held here decides which Create and which SetUp are instantiated, so a new
    // kind of control needs both an alternative in ControlMember and a SetUp overload.
    ControlMember control;
    // Relative to the page, not to the window.
    QRect place;
    // Edit fields and grids ignore it; their SetUp overloads do nothing.
    const char* text;
    FontStyle font;
    // Counts within one tab only and need not follow the order of the rows: BtnNajdiKombinaci is
    // the fourth row of its table but has order 5.
    int tabOrder;
};

// Start values pick items by position, so reordering a list changes them: index 1 is E12 here, k
// in ResistanceUnits and u in CurrentUnits.
constexpr char SeriesItems[] = "E6|E12|E24|E48|E96|E192";
constexpr char ResistanceUnits[] = "R|k|M";
constexpr char CurrentUnits[] = "n|u|m|A";
constexpr char TenSpaces[] = "          ";
// The ninth item, empty, stands for the decade from 10 Mohm up.
constexpr char DecadeItems[] =
    "0R1 - 1R|1R - 10R|10R - 100R|100R - 1k|1k - 10k|10k - 100k|100k - 1M|1M - 10M|";

// The tables keep a control to a line.
// clang-format off
const ControlRow CombinationControls[] = {
    {NAMED(Label2), {8, 4, 63, 18}, QT_TRANSLATE_NOOP("Ohmira", "Hodnota:"), Arial16, NoTabStop},
    {NAMED(EHodnota), {80, 4, 89, 22}, "", Arial11, 0},
    {NAMED(CBNasobitel), {176, 4, 45, 22}, ResistanceUnits, Arial11, 1},
    {NAMED(BtnNajdiKombinaci), {236, 0, 105, 29}, QT_TRANSLATE_NOOP("Ohmira", "Hledej"), Arial13Bold, 5},
    {NAMED(Label1), {408, 4, 38, 18}, QT_TRANSLATE_NOOP("Ohmira", "Řada"), Arial16, NoTabStop},
    {NAMED(CBRady), {452, 4, 77, 22}, SeriesItems, Arial11, 6},
    {NAMED(LblStatusPopis), {540, 4, 40, 19}, TenSpaces, Arial16Bold, NoTabStop},
    {NAMED(CBKombinacePevny), {8, 32, 105, 17}, QT_TRANSLATE_NOOP("Ohmira", "Známý odpor"), Arial13, 2},
    {NAMED(EHodnota2), {80, 52, 89, 22}, "", Arial11, 3},
    {NAMED(CBNasobitel2), {176, 52, 45, 22}, ResistanceUnits, Arial11, 4},
    {NAMED(Label3), {4, 76, 146, 19}, QT_TRANSLATE_NOOP("Ohmira", "Sériová kombinace"), Arial16Bold, NoTabStop},
    {NAMED(Label4), {360, 76, 154, 19}, QT_TRANSLATE_NOOP("Ohmira", "Paralelní kombinace"), Arial16Bold, NoTabStop},
    {NAMED(SGSeriove), {4, 100, 353, 281}, "", Arial11, 7},
    {NAMED(SGParalelni), {360, 100, 353, 281}, "", Arial11, 8},
    {NAMED(Label5), {575, 384, 133, 16}, WebHost, LinkFont, NoTabStop},
};

// CBDParametrDekada has exactly the same place as EDelicParametr. FormCreate hides the list, so
// the field is the one seen at the start; the two must not be visible together.
const ControlRow DividerDesignControls[] = {
    {NAMED(Label9), {8, 4, 29, 18}, "UIN:", Arial16, NoTabStop},
    {NAMED(EDelicUIN), {80, 4, 113, 22}, "", Arial11, 0},
    {NAMED(Label16), {195, 6, 11, 18}, "V", Arial16, NoTabStop},
    {NAMED(BtnDelicVypocti), {280, 0, 97, 25}, QT_TRANSLATE_NOOP("Ohmira", "Hledej"), {"Arial", 11, true}, 6},
    {NAMED(Label6), {392, 4, 39, 20}, QT_TRANSLATE_NOOP("Ohmira", "Řada"), SansSerif16, NoTabStop},
    {NAMED(CBDRady), {436, 4, 77, 22}, SeriesItems, Arial11, 8},
    {NAMED(LblDStatusPopis), {540, 4, 51, 20}, TenSpaces, SansSerif16Bold, NoTabStop},
    {NAMED(Image1), {520, 0, 197, 113}, DividerPictureI1, NoFont, NoTabStop},
    {NAMED(Label10), {8, 28, 47, 18}, "UOUT:", Arial16, NoTabStop},
    {NAMED(EDelicUOUT), {80, 28, 113, 22}, "", Arial11, 1},
    {NAMED(Label15), {196, 28, 11, 18}, "V", Arial16, NoTabStop},
    {NAMED(Label13), {8, 52, 39, 18}, "IOUT:", Arial16, NoTabStop},
    {NAMED(EDelicIOUT), {80, 52, 113, 22}, "", Arial11, 2},
    {NAMED(Label14), {196, 52, 19, 18}, "uA", Arial16, NoTabStop},
    {NAMED(Label12), {8, 76, 57, 18}, QT_TRANSLATE_NOOP("Ohmira", "Zadané:"), Arial16, NoTabStop},
    {NAMED(CBDelicZadane), {80, 76, 113, 22}, QT_TRANSLATE_NOOP("Ohmira", "Nic|R1|R2|R1 dekáda|R2 dekáda"), Arial11, 3},
    {NAMED(Label11), {8, 100, 24, 18}, "R1:", Arial16, NoTabStop},
    {NAMED(EDelicParametr), {80, 100, 113, 22}, "", Arial11, 4},
    {NAMED(CBDParametrDekada), {80, 100, 113, 22}, DecadeItems, Arial11, 10},
    {NAMED(CBDNasobitel), {200, 100, 45, 22}, ResistanceUnits, Arial11, 5},
    {NAMED(LblDPresna), {259, 102, 24, 18}, "R1:", Arial16, NoTabStop},
    {NAMED(BtnDSestav), {392, 99, 125, 25}, QT_TRANSLATE_NOOP("Ohmira", "Sestav z kombinace"), {"Arial", 11, true}, 7},
    {NAMED(Label8), {3, 124, 66, 19}, QT_TRANSLATE_NOOP("Ohmira", "Hodnoty"), Arial16Bold, NoTabStop},
    {NAMED(Label7), {583, 120, 133, 16}, WebHost, LinkFont, NoTabStop},
    {NAMED(SGDelic), {4, 144, 709, 257}, "", Arial11, 9},
    {NAMED(Label46), {226, 52, 128, 18}, QT_TRANSLATE_NOOP("Ohmira", "Proud děličem do:"), Arial16, NoTabStop},
    {NAMED(EDelicProud), {364, 52, 89, 22}, "", Arial11, 11},
    {NAMED(CBDelicProudNasobitel), {460, 52, 45, 22}, CurrentUnits, Arial11, 12},
};

// clang-format on

// The calculator groups sit on this tab before these; their tab order follows the groups'.
const ControlRow DividerCalculatorTabControls[] = {
    {NAMED(Image2), {520, 0, 197, 113}, DividerPictureIin, NoFont, NoTabStop},
    {NAMED(Label44), {583, 384, 133, 16}, WebHost, LinkFont, NoTabStop},
};

const ControlRow SeriesControls[] = {
    {NAMED(Label17), {8, 4, 39, 20}, QT_TRANSLATE_NOOP("Ohmira", "Řada"), SansSerif16, NoTabStop},
    {NAMED(CBRadyRada), {52, 4, 77, 22}, SeriesItems, Arial11, 0},
    {NAMED(Label45), {575, 8, 133, 16}, WebHost, LinkFont, NoTabStop},
    {NAMED(SGRady), {4, 32, 709, 369}, "", {"Arial", 13, true}, 1},
};

// The span only refers to its table, which therefore has to be a static array like those above.
struct PageRow {
    Named<QWidget> page;
    const char* caption;
    std::span<const ControlRow> controls;
};

// The order here is the order of the tabs. CreateControls and SetTabOrder both walk this table, so
// a row added to a control table is created and chained without further code.
const PageRow Pages[] = {
    {NAMED(TSKombinace), QT_TRANSLATE_NOOP("Ohmira", "Kombinace"), CombinationControls},
    {NAMED(TSDelic), QT_TRANSLATE_NOOP("Ohmira", "Dělič Návrh"), DividerDesignControls},
    {NAMED(TSDelic2), QT_TRANSLATE_NOOP("Ohmira", "Dělič výpočet"), DividerCalculatorTabControls},
    {NAMED(TabSheet1), QT_TRANSLATE_NOOP("Ohmira", "Odporové řady"), SeriesControls},
};

// A tab after the four above: a widget class of its own folder, made for the window.
struct OwnPageRow {
    const char* caption;
    // The page it returns is handed to PageControl1, which becomes its owner.
    QWidget* (*create)(TForm1& window);
};

// A constructor has no address to store in a table, so this wraps it in a function that has one.
template <typename Tab>
QWidget* CreatePage(TForm1& window) {
    return new Tab(window);
}

// The tabs after "Odporové řady", in the window's order.
const std::vector<OwnPageRow> OwnPages{
    {QT_TRANSLATE_NOOP("Ohmira", "Sítě"), CreatePage<NetworkTab>},
    {QT_TRANSLATE_NOOP("Ohmira", "Tolerance"), CreatePage<ToleranceTab>},
};

// Applied after creation, to grids that a ControlRow has already made; a grid listed only here
// would have no object behind its member.
struct GridRow {
    StringGrid* TForm1::*grid;
    bool fixedHeaderRow;
    // Read only when fixedHeaderRow is set, so SGRady can carry NoFont.
    FontStyle headerFont;
    int columns;
    int rows;
    // A default for the columns; WriteHeader later gives the columns of the three result grids
    // widths of their own.
    int columnWidth;
    int rowHeight;
};

const GridRow Grids[] = {
    {&TForm1::SGSeriove, true, GridHeaderFont, 5, 5, 64, 24},
    {&TForm1::SGParalelni, true, GridHeaderFont, 5, 5, 64, 24},
    {&TForm1::SGDelic, true, GridHeaderFont, 9, 5, 64, 24},
    {&TForm1::SGRady, false, NoFont, 12, 1, 56, 20},
};

// One calculator group of the "Dělič výpočet" tab; every group has the same inner layout. Its
// captions are those of DividerCalcGroups, in the same order. A table row lists the controls
// row by row as the group shows them.
struct CalculatorRow {
    Named<QGroupBox> box;
    // The corner of the box within the page, whereas the inner controls are placed relative to the
    // box.
    QPoint at;
    Named<EditField> voltage;
    Named<EditField> r1;
    Named<DropDownList> r1Unit;
    Named<EditField> r2;
    Named<DropDownList> r2Unit;
    Named<EditField> current;
    Named<DropDownList> currentUnit;
    Named<TextLabel> voltageResult;
    int voltageResultWidth;
    Named<TextLabel> currentResult;
    int currentResultWidth;
};

// clang-format off
const CalculatorRow Calculators[] = {
    {NAMED(GroupBox1), {0, 8},
     NAMED(EDelic2Uin1),
     NAMED(EDelic2R1_1), NAMED(CBDelic2R1Nasobitel1),
     NAMED(EDelic2R2_1), NAMED(CBDelic2R2Nasobitel1),
     NAMED(EDelic2IOUT1), NAMED(CBDelic2IOUT1Nasobitel),
     NAMED(LblDelic2Uout1), 117, NAMED(LblDelic2Iin1), 98},
    {NAMED(GroupBox2), {264, 8},
     NAMED(EDelic2Uin2),
     NAMED(EDelic2R1_2), NAMED(CBDelic2R1Nasobitel2),
     NAMED(EDelic2R2_2), NAMED(CBDelic2R2Nasobitel2),
     NAMED(EDelic2Iin2), NAMED(CBDelic2Iin2Nasobitel),
     NAMED(LblDelic2Uout2), 117, NAMED(LblDelic2Iout2), 109},
    {NAMED(GroupBox3), {0, 184},
     NAMED(EDelic2Uout3),
     NAMED(EDelic2R1_3), NAMED(CBDelic2R1Nasobitel3),
     NAMED(EDelic2R2_3), NAMED(CBDelic2R2Nasobitel3),
     NAMED(EDelic2IOUT3), NAMED(CBDelic2IOUT3Nasobitel),
     NAMED(LblDelic2Uin3), 106, NAMED(LblDelic2Iin3), 98},
    {NAMED(GroupBox4), {264, 184},
     NAMED(EDelic2Uout4),
     NAMED(EDelic2R1_4), NAMED(CBDelic2R1Nasobitel4),
     NAMED(EDelic2R2_4), NAMED(CBDelic2R2Nasobitel4),
     NAMED(EDelic2Iin4), NAMED(CBDelic2Iin4Nasobitel),
     NAMED(LblDelic2Uin4), 106, NAMED(LblDelic2Iout4), 109},
};
// clang-format on
static_assert(std::size(Calculators) == DividerCalcGroups.size());

// The boxes stand at x 0 and 264 and at y 8 and 184, so this size leaves a gap of 15 between
// columns (264 - 249) and 7 between rows (184 - 177).
constexpr QSize CalculatorBoxSize{249, 169};
constexpr int CaptionHeight = 18;
constexpr int ResultHeight = 19;

// Places of the inner controls of a calculator group, relative to its box.
namespace calculator_layout {
// Fields start at x 80 and end at 193 (80 + 113); units start at 195, and the widest ends at 240,
// inside the box width of 249.
constexpr QPoint VoltageCaption{8, 20}, R1Caption{8, 44}, R2Caption{8, 68}, CurrentCaption{8, 93};
constexpr QPoint VoltageResultCaption{7, 120}, CurrentResultCaption{7, 143};
constexpr QRect Voltage{80, 20, 113, 22}, R1{80, 44, 113, 22}, R2{80, 68, 113, 22},
    Current{80, 92, 113, 22};
constexpr QRect VoltageUnit{195, 22, 11, 18}, R1Unit{195, 43, 45, 22}, R2Unit{195, 67, 45, 22},
    CurrentUnit{195, 92, 45, 22};
constexpr QPoint VoltageResult{80, 120}, CurrentResult{80, 144};
}  // namespace calculator_layout

// Gives each column of a result grid its width (pixels) and its header text.
template <std::size_t Columns>
void WriteHeader(StringGrid& grid, const std::array<std::string_view, Columns>& texts,
                 const std::array<int, Columns>& widths) {
    // Both arrays share the Columns parameter, so header texts and widths of different lengths do
    // not compile. Row 0 is the header row.
    for (std::size_t column = 0; column < Columns; ++column) {
        grid.SetColumnWidth(static_cast<int>(column), widths[column]);
        grid.SetCell(static_cast<int>(column), 0, texts[column]);
    }
}

// The items are views into `text`, which must outlive them. There is always one item more than
// there are separators: a trailing '|' gives an empty last item, and an empty text gives a single
// empty item.
std::vector<std::string_view> SplitItems(std::string_view text) {
    std::vector<std::string_view> items;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('|', start);
        // After the last separator `end` is npos, and substr cuts the oversized length down to the
        // rest of the text. For "R|k|M" the starts are 0, 2 and 4, and the last one yields "M".
        items.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return items;
        start = end + 1;
    }
}

// Create calls SetUp with the concrete control type, so the overload is chosen at compile time and
// each kind reads the row's text in its own way.
void SetUp(TextLabel& label, const char* text) { label.SetText(text); }
void SetUp(LinkLabel& label, const char* text) { label.setText(QString::fromUtf8(text)); }
void SetUp(EditField&, const char*) {}
void SetUp(DropDownList& list, const char* text) {
    // The whole list is translated as one text, so a translation must keep the number and order of
    // the items. The string is held in a local because the split items point into it.
    const std::string items = Translated(text);
    list.SetItems(SplitItems(items));
}
void SetUp(QPushButton& button, const char* text) { button.setText(ShownText(text)); }
void SetUp(QCheckBox& box, const char* text) { box.setText(ShownText(text)); }
void SetUp(StringGrid&, const char*) {}
void SetUp(QSvgWidget& picture, const char* resource) { picture.load(QString::fromUtf8(resource)); }

// Creates a control of the window in `parent` at `place` and stores it in its member.
template <typename Control>
Control* Create(TForm1& form, Named<Control> named, QWidget* parent, const QRect& place,
                const char* text, const FontStyle& font) {
    // The parent widget owns the control and deletes it; the window's member is a plain pointer
    // that owns nothing.
    auto* control = new Control(parent);
    control->setObjectName(named.name);
    if (font.face) control->setFont(MakeFont(font));
    control->setGeometry(place);
    SetUp(*control, text);
    // From here on the member may be used. Keyboard order, bindings and start values all read
    // these members, hence their place after creation.
    form.*named.member = control;
    return control;
}

// Controls in the order of their tab order; those that Tab does not reach are left out.
std::vector<QWidget*> InTabOrder(const TForm1& form, std::span<const ControlRow> rows) {
    // Call it only once the rows' controls exist, because it reads them through the window's
    // members.
    std::vector<std::pair<int, QWidget*>> ordered;
    for (const ControlRow& row : rows) {
        if (row.tabOrder == NoTabStop) continue;
        // The visit turns the differently typed members into plain QWidget pointers, which can
        // share one list.
        std::visit([&](auto named) { ordered.emplace_back(row.tabOrder, form.*named.member); },
                   row.control);
    }
    // Only the order numbers are compared, and std::sort does not keep equal ones in row order, so
    // the numbers within a table should be distinct.
    std::sort(ordered.begin(), ordered.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<QWidget*> widgets;
    for (const auto& [order, widget] : ordered) widgets.push_back(widget);
    return widgets;
}

}  // namespace

// The order of the calls below matters: each works on what the earlier ones created.
TForm1::TForm1(QWidget* parent) : QWidget(parent) {
    setObjectName("Form1");
    setWindowTitle("Ohmira - v1.3");
    setWindowIcon(QIcon(ProgramIcon));
    // CustomizeWindowHint drops the default decorations, so each wanted one is named; the maximize
    // button is left out to suit the fixed size. Changing the flags hides a window that is already
    // visible, so they are set before it is shown.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(ClientSize);
    setFont(MakeFont(Arial11));
    CreateControls();
    CreateOwnPages();
    SetTabOrder();
    BindEvents();
    // Goes through RunHandler like the event handlers, and comes after all tabs are made because
    // it writes to controls on several of them.
    RunHandler([this] { FormCreate(); });
    PlaceOnScreen();
}

// Makes the bar, the tab widget and the pages in Pages with their controls, then sets up the
// grids. It must run first and only once, since a second run would build a second set of controls.
void TForm1::CreateControls() {
    PBVypocetPozice = new ProgressBar(this);
    PBVypocetPozice->setObjectName("PBVypocetPozice");
    PBVypocetPozice->setGeometry(0, 435, 726, 17);
    // Only a range to start with; a search sets its own maximum at the start of each stage.
    PBVypocetPozice->SetMax(100);
    PBVypocetPozice->SetPosition(0);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");
    PageControl1->setGeometry(0, 0, 725, 433);
    PageControl1->setFont(MakeFont(Arial13Bold));
    for (const PageRow& pageRow : Pages) {
        // Made without a parent; addTab below gives the page to the tab widget, which then owns
        // it.
        auto* page = new QWidget();
        page->setObjectName(pageRow.page.name);
        // Stored before any contents are made, because CreateDividerCalculators uses TSDelic2 as
        // the parent of its boxes.
        this->*pageRow.page.member = page;
        PageControl1->addTab(page, ShownText(pageRow.caption));
        // The calculator groups come first on their tab, as the window lists them.
        if (page == TSDelic2) CreateDividerCalculators();
        for (const ControlRow& row : pageRow.controls) {
            std::visit(
                [&](auto named) { Create(*this, named, page, row.place, row.text, row.font); },
                row.control);
        }
    }
    PageControl1->setCurrentWidget(TSKombinace);
    // The search status is written over the corner of the circuit picture.
    LblDStatusPopis->raise();

    // A separate pass after all pages, because the grids are reached through members that the loop
    // above fills.
    for (const GridRow& row : Grids) {
        StringGrid& grid = *(this->*row.grid);
        grid.SetFixedHeaderRow(row.fixedHeaderRow);
        if (row.fixedHeaderRow) grid.SetHeaderFont(MakeFont(row.headerFont));
        grid.SetDefaultSizes(row.columnWidth, row.rowHeight);
        grid.SetColumnCount(row.columns);
        grid.SetRowCount(row.rows);
    }

    // Agrees with CBKombinacePevny, which starts unchecked as a QCheckBox does by default.
    EHodnota2->setEnabled(false);
    CBNasobitel2->setEnabled(false);
}

// Needs PageControl1, and adds its tabs behind the four of Pages. The window is passed while its
// constructor is still running: the controls exist by now, but no binding or start value is in
// place yet.
void TForm1::CreateOwnPages() {
    for (const OwnPageRow& row : OwnPages)
        PageControl1->addTab(row.create(*this), ShownText(row.caption));
}

void TForm1::CreateDividerCalculators() {
    namespace at = calculator_layout;
    // These captions never change, so no member keeps them; the box owns them as their parent.
    const auto caption = [](QWidget* box, const QPoint& place, std::string_view text) {
        auto* label = new TextLabel(box);
        label->setFont(MakeFont(Arial16));
        label->setGeometry(QRect(place, QSize(0, CaptionHeight)));
        label->SetText(text);
    };
    for (std::size_t i = 0; i < std::size(Calculators); ++i) {
        const CalculatorRow& row = Calculators[i];
        // Rows and texts are matched by index alone. The static_assert compares only the counts,
        // so swapping two rows in one table would put captions on the wrong group without any
        // error.
        const DividerCalcGroup& texts = DividerCalcGroups[i];
        auto* box = new GroupBox(ShownText(texts.caption), TSDelic2);
        box->setObjectName(row.box.name);
        box->setGeometry(QRect(row.at, CalculatorBoxSize));
        this->*row.box.member = box;

        caption(box, at::VoltageCaption, texts.givenVoltageCaption);
        Create(*this, row.voltage, box, at::Voltage, "", Arial11);
        caption(box, at::VoltageUnit.topLeft(), "V");
        caption(box, at::R1Caption, "R1:");
        Create(*this, row.r1, box, at::R1, "", Arial11);
        Create(*this, row.r1Unit, box, at::R1Unit, ResistanceUnits, Arial11);
        caption(box, at::R2Caption, "R2:");
        Create(*this, row.r2, box, at::R2, "", Arial11);
        Create(*this, row.r2Unit, box, at::R2Unit, ResistanceUnits, Arial11);
        caption(box, at::CurrentCaption, texts.givenCurrentCaption);
        Create(*this, row.current, box, at::Current, "", Arial11);
        Create(*this, row.currentUnit, box, at::CurrentUnit, CurrentUnits, Arial11);
        caption(box, at::VoltageResultCaption, texts.shownVoltageCaption);
        // The place is common to all groups, but the width comes from the row: 117 for the first
        // two groups and 106 for the others.
        Create(*this, row.voltageResult, box,
               QRect(at::VoltageResult, QSize(row.voltageResultWidth, ResultHeight)), "",
               Arial16Bold);
        caption(box, at::CurrentResultCaption, texts.shownCurrentCaption);
        Create(*this, row.currentResult, box,
               QRect(at::CurrentResult, QSize(row.currentResultWidth, ResultHeight)), "",
               Arial16Bold);
    }
}

// Collects the pointers afresh from the members on each call, so it is valid only after
// CreateControls. Element 0 is group 1, and BindEvents relies on that order.
std::array<DividerCalculatorControls, 4> TForm1::DividerCalculators() const {
    std::array<DividerCalculatorControls, 4> groups{};
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const CalculatorRow& row = Calculators[i];
        // The values must follow the field order of DividerCalculatorControls. Many neighbours
        // have the same types, so exchanging r1 with r2, or the two results, would still compile.
        groups[i] = {this->*row.box.member,
                     this->*row.voltage.member,
                     this->*row.r1.member,
                     this->*row.r1Unit.member,
                     this->*row.r2.member,
                     this->*row.r2Unit.member,
                     this->*row.current.member,
                     this->*row.currentUnit.member,
                     this->*row.voltageResult.member,
                     this->*row.currentResult.member};
    }
    return groups;
}

// Links the controls of each tab into a chain of their own.
void TForm1::SetTabOrder() {
    // The rows of TSDelic2 are all marked NoTabStop, so its list is empty here; its groups are
    // chained separately below.
    for (const PageRow& page : Pages) ChainTabOrder(InTabOrder(*this, page.controls));
    std::vector<QWidget*> calculatorOrder;
    for (const DividerCalculatorControls& group : DividerCalculators()) {
        // Takes seven inputs per group, 28 in all, and leaves out the box and the two result
        // labels.
        calculatorOrder.insert(calculatorOrder.end(),
                               {group.voltage, group.r1, group.r1Unit, group.r2, group.r2Unit,
                                group.current, group.currentUnit});
    }
    // One chain for all groups, so Tab moves from the current unit of one group to the voltage of
    // the next.
    ChainTabOrder(calculatorOrder);
}

void TForm1::BindEvents() {
    // One connect per binding, in the binding table's order; creation is the constructor's.
    Bind(BtnNajdiKombinaci, &QPushButton::clicked, &TForm1::BtnNajdiKombinaciClick);
    // A new series or unit runs the same handler as the button, so the user need not press it
    // again.
    for (DropDownList* list : {CBRady, CBNasobitel, CBNasobitel2}) {
        Bind(list, &DropDownList::Changed, &TForm1::BtnNajdiKombinaciClick);
    }
    Bind(CBKombinacePevny, &QCheckBox::clicked, &TForm1::CBKombinacePevnyClick);
    for (EditField* field : {EHodnota, EHodnota2}) {
        // EHodnotaKeyPress takes a character, which does not fit the handlers without parameters
        // that Bind accepts. The lambda supplies Enter as '\r' and adds the RunHandler wrapping
        // itself.
        connect(field, &EditField::EnterPressed, this,
                [this] { RunHandler([this] { EHodnotaKeyPress('\r'); }); });
    }
    // The Enter key and a new unit search the divider tab again, as a new series does.
    Bind(EDelicParametr, &EditField::EnterPressed, &TForm1::BtnDelicVypoctiClick);
    Bind(CBDNasobitel, &DropDownList::Changed, &TForm1::BtnDelicVypoctiClick);
    Bind(EDelicProud, &EditField::EnterPressed, &TForm1::BtnDelicVypoctiClick);
    Bind(CBDelicProudNasobitel, &DropDownList::Changed, &TForm1::BtnDelicVypoctiClick);
    Bind(BtnDelicVypocti, &QPushButton::clicked, &TForm1::BtnDelicVypoctiClick);
    Bind(CBDRady, &DropDownList::Changed, &TForm1::BtnDelicVypoctiClick);
    Bind(CBDelicZadane, &DropDownList::Changed, &TForm1::CBDelicZadaneChange);
    Bind(BtnDSestav, &QPushButton::clicked, &TForm1::BtnDSestavClick);
    // Connects the seven inputs of a group to one handler. The fields use Changed rather than
    // EnterPressed, so a calculator group reacts while the user types, unlike the two search tabs.
    const auto bindCalculator = [this](const DividerCalculatorControls& group,
                                       void (TForm1::*handler)()) {
        for (EditField* field : {group.voltage, group.r1, group.r2, group.current}) {
            Bind(field, &EditField::Changed, handler);
        }
        for (DropDownList* list : {group.r1Unit, group.r2Unit, group.currentUnit}) {
            Bind(list, &DropDownList::Changed, handler);
        }
    };
    const auto calculators = DividerCalculators();
    // The index must match the group's row in Calculators. Each handler is named after a single
    // control or button but serves its whole group.
    bindCalculator(calculators[0], &TForm1::BtnDelic2_1Click);
    bindCalculator(calculators[1], &TForm1::EDelic2Uin2Change);
    bindCalculator(calculators[2], &TForm1::EDelic2Uout3Change);
    bindCalculator(calculators[3], &TForm1::EDelic2Uout4Change);
    Bind(CBRadyRada, &DropDownList::Changed, &TForm1::CBRadyRadaChange);
    // A painter is a callback with arguments, not a signal, so it is set directly instead of
    // through Bind.
    SGRady->SetCellPainter([this](QPainter& canvas, int column, int row, const QRect& cell) {
        SGRadyDrawCell(canvas, column, row, cell);
    });
    Bind(SGRady, &StringGrid::FocusLeft, &TForm1::SGRadyExit);
    for (LinkLabel* link : {Label5, Label7, Label44, Label45})
        Bind(link, &LinkLabel::Clicked, &TForm1::Label5Click);
}

// Centres the window on its screen, within the area that panels and taskbars leave free.
void TForm1::PlaceOnScreen() {
    // Falls back to the primary screen when the window has none of its own.
    const QScreen* const display = screen() ? screen() : QGuiApplication::primaryScreen();
    // With no screen at all the position is left as it is.
    if (!display) return;
    const QRect area = display->availableGeometry();
    // The frame rectangle is used because move() also takes the corner of the frame. With a free
    // area of 1920 x 1040 at the origin and a 726 x 452 rectangle, centring gives the corner (597,
    // 294), which then goes through PlacedInside.
    QRect centred = frameGeometry();
    centred.moveCenter(area.center());
    move(PlacedInside(centred, area).topLeft());
}

// Puts every tab in Pages into its starting state. The visible and enabled states set here have to
// agree with the list items selected.
void TForm1::FormCreate() {
    WriteHeader(*SGSeriove, CombinationGridHeaders, CombinationGridColumnWidths);
    WriteHeader(*SGParalelni, CombinationGridHeaders, CombinationGridColumnWidths);
    WriteHeader(*SGDelic, DividerGridHeaders, DividerGridColumnWidths);

    CBRady->SetItemIndex(1);
    CBNasobitel->SetItemIndex(1);
    EHodnota->SetText("");
    CBNasobitel2->SetItemIndex(1);
    EHodnota2->SetText("");

    CBDRady->SetItemIndex(1);
    CBDNasobitel->SetItemIndex(1);
    EDelicUIN->SetText("");
    EDelicUOUT->SetText("");
    // A current of 0 describes a divider with no load, so this field starts with a usable value
    // while the voltages start empty.
    EDelicIOUT->SetText("0");
    EDelicParametr->SetText("");
    // Item 0 is "Nic", meaning that no resistor is given, so the parameter field, its label and
    // its unit are disabled below.
    CBDelicZadane->SetItemIndex(0);
    EDelicParametr->setEnabled(false);
    Label11->setEnabled(false);
    CBDNasobitel->setEnabled(false);
    LblDPresna->setVisible(false);
    BtnDSestav->setVisible(false);
    CBDParametrDekada->setVisible(false);
    // Item 4 is the decade from 1k to 10k; it is preset although the list is still hidden.
    CBDParametrDekada->SetItemIndex(4);
    EDelicProud->SetText("");
    // Taken from a default DividerChoices, so the list starts on the same unit as that structure
    // and no second constant has to be kept in step.
    CBDelicProudNasobitel->SetItemIndex(DividerChoices{}.maxCurrentUnit);

    CBRadyRada->SetItemIndex(1);
    // Called directly so that the handler runs for the series just selected, without waiting for
    // the user to change it.
    CBRadyRadaChange();

    // All groups start alike: empty voltage and resistors, current 0 in u, resistor units in k.
    // Without those inputs there is no result, so the labels get the texts for an undefined one.
    for (const DividerCalculatorControls& group : DividerCalculators()) {
        group.voltage->SetText("");
        group.r1->SetText("");
        group.r2->SetText("");
        group.current->SetText("0");
        group.currentUnit->SetItemIndex(1);
        group.r1Unit->SetItemIndex(1);
        group.r2Unit->SetItemIndex(1);
        group.voltageResult->SetText(UndefinedDividerCalcLabels.voltage);
        group.currentResult->SetText(UndefinedDividerCalcLabels.current);
    }
}

// Serves all four link labels. It opens the full address constant, not the label's text, which is
// only the host name.
void TForm1::Label5Click() { QDesktopServices::openUrl(QUrl(QString::fromLatin1(WebAddress))); }
