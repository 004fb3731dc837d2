// The "Dělič výpočet" tab: its four calculator groups, and one update for all four, each bound
// to the change notifications of its group's four fields and three unit lists.
#include "divider_calc_tab.h"

#include <cstddef>
#include <iterator>
#include <stdexcept>
#include <string_view>

#include "assets.h"
#include "control_table.h"
#include "divider_calc_update.h"
#include "growth.h"
#include "handler_errors.h"
#include "number_entry.h"
#include "tab_host.h"
#include "tool_tips.h"

namespace {

// The calculator groups sit on this tab before these.
const ControlRow<DividerCalcTab> Controls[] = {
    {NAMED(DividerCalcTab, Image2), {520, 0, 197, 113}, DividerPictureIin, NoFont, NoTabStop},
    {NAMED(DividerCalcTab, Label44), {583, 384, 133, 16}, ManualLinkText, LinkFont, NoTabStop},
};

// One calculator group; every group has the same inner layout. Its captions are those of
// DividerCalcGroups, in the same order. A table row lists the controls row by row as the group
// shows them.
struct CalculatorRow {
    Named<DividerCalcTab, QGroupBox> box;
    QPoint at;
    Named<DividerCalcTab, EditField> voltage;
    Named<DividerCalcTab, EditField> r1;
    Named<DividerCalcTab, DropDownList> r1Unit;
    Named<DividerCalcTab, EditField> r2;
    Named<DividerCalcTab, DropDownList> r2Unit;
    Named<DividerCalcTab, EditField> current;
    Named<DividerCalcTab, DropDownList> currentUnit;
    Named<DividerCalcTab, TextLabel> voltageResult;
    int voltageResultWidth;
    Named<DividerCalcTab, TextLabel> currentResult;
    int currentResultWidth;
};

#define CALC(control) NAMED(DividerCalcTab, control)
// clang-format off
const CalculatorRow Calculators[] = {
    {CALC(GroupBox1), {0, 8},
     CALC(EDelic2Uin1),
     CALC(EDelic2R1_1), CALC(CBDelic2R1Nasobitel1),
     CALC(EDelic2R2_1), CALC(CBDelic2R2Nasobitel1),
     CALC(EDelic2IOUT1), CALC(CBDelic2IOUT1Nasobitel),
     CALC(LblDelic2Uout1), 117, CALC(LblDelic2Iin1), 98},
    {CALC(GroupBox2), {264, 8},
     CALC(EDelic2Uin2),
     CALC(EDelic2R1_2), CALC(CBDelic2R1Nasobitel2),
     CALC(EDelic2R2_2), CALC(CBDelic2R2Nasobitel2),
     CALC(EDelic2Iin2), CALC(CBDelic2Iin2Nasobitel),
     CALC(LblDelic2Uout2), 117, CALC(LblDelic2Iout2), 109},
    {CALC(GroupBox3), {0, 184},
     CALC(EDelic2Uout3),
     CALC(EDelic2R1_3), CALC(CBDelic2R1Nasobitel3),
     CALC(EDelic2R2_3), CALC(CBDelic2R2Nasobitel3),
     CALC(EDelic2IOUT3), CALC(CBDelic2IOUT3Nasobitel),
     CALC(LblDelic2Uin3), 106, CALC(LblDelic2Iin3), 98},
    {CALC(GroupBox4), {264, 184},
     CALC(EDelic2Uout4),
     CALC(EDelic2R1_4), CALC(CBDelic2R1Nasobitel4),
     CALC(EDelic2R2_4), CALC(CBDelic2R2Nasobitel4),
     CALC(EDelic2Iin4), CALC(CBDelic2Iin4Nasobitel),
     CALC(LblDelic2Uin4), 106, CALC(LblDelic2Iout4), 109},
};
// clang-format on
#undef CALC
static_assert(std::size(Calculators) == DividerCalcGroups.size());

// What a caption of a calculator group names: the tooltip of its field where it is given, and
// that of its result label where it is shown.
struct QuantityTips {
    std::string_view caption;
    const char* given;
    const char* shown;
};
// clang-format off
const QuantityTips Quantities[] = {
    {"UIN:", QT_TRANSLATE_NOOP("Ohmira", "UIN: napětí na vstupu děliče, ve voltech"),
     QT_TRANSLATE_NOOP("Ohmira", "UIN: vstupní napětí, při kterém dělič dává zadané UOUT, ve voltech")},
    {"UOUT:", QT_TRANSLATE_NOOP("Ohmira", "UOUT: napětí na výstupu děliče, ve voltech"),
     QT_TRANSLATE_NOOP("Ohmira", "UOUT: výstupní napětí, které dělič s těmito hodnotami dává, ve voltech")},
    {"IOUT:", QT_TRANSLATE_NOOP("Ohmira", "IOUT: proud, který zátěž odebírá z výstupu, v jednotce seznamu vedle"),
     QT_TRANSLATE_NOOP("Ohmira", "IOUT: proud, který zátěž odebírá z výstupu, v ampérech")},
    {"IIN:", QT_TRANSLATE_NOOP("Ohmira", "IIN: proud do vstupu děliče, tedy horním odporem R1, v jednotce seznamu vedle"),
     QT_TRANSLATE_NOOP("Ohmira", "IIN: proud do vstupu děliče, tedy horním odporem R1, v ampérech")},
};
const ToolTipRow ToolTips[] = {
    {"Image2", QT_TRANSLATE_NOOP("Ohmira", "Zatížený dělič: R1 ze vstupu na výstup, R2 z výstupu na zem, zátěž odebírá IOUT, do vstupu teče IIN")},
    {"Label44", ManualLinkTip},
};
// clang-format on
constexpr char R1Tip[] = QT_TRANSLATE_NOOP("Ohmira",
                                           "R1: horní odpor, ze vstupu na výstup, v jednotce "
                                           "seznamu vedle; kód jako 4k7 nese jednotku sám");
constexpr char R2Tip[] = QT_TRANSLATE_NOOP(
    "Ohmira",
    "R2: dolní odpor, z výstupu na zem, v jednotce seznamu vedle; kód jako 4k7 nese jednotku sám");
constexpr char ResistanceUnitTip[] =
    QT_TRANSLATE_NOOP("Ohmira", "Jednotka odporu: R ohmy, k kiloohmy, M megaohmy");
constexpr char CurrentUnitTip[] = QT_TRANSLATE_NOOP(
    "Ohmira", "Jednotka proudu: n nanoampéry, u mikroampéry, m miliampéry, A ampéry");

const QuantityTips& TipsOf(std::string_view caption) {
    for (const QuantityTips& tips : Quantities) {
        if (tips.caption == caption) return tips;
    }
    throw std::out_of_range("a calculator caption without tooltips");
}

// Gives the controls of one calculator group their tooltips.
void SetGroupToolTips(const DividerCalculatorControls& group, const DividerCalcGroup& texts) {
    group.voltage->setToolTip(ShownText(TipsOf(texts.givenVoltageCaption).given));
    group.current->setToolTip(ShownText(TipsOf(texts.givenCurrentCaption).given));
    group.voltageResult->setToolTip(ShownText(TipsOf(texts.shownVoltageCaption).shown));
    group.currentResult->setToolTip(ShownText(TipsOf(texts.shownCurrentCaption).shown));
    group.r1->setToolTip(ShownText(R1Tip));
    group.r2->setToolTip(ShownText(R2Tip));
    for (DropDownList* unit : {group.r1Unit, group.r2Unit})
        unit->setToolTip(ShownText(ResistanceUnitTip));
    group.currentUnit->setToolTip(ShownText(CurrentUnitTip));
}

constexpr QSize CalculatorBoxSize{249, 169};
constexpr int CaptionHeight = 18;
constexpr int ResultHeight = 19;

// Places of the inner controls of a calculator group, relative to its box.
namespace calculator_layout {
constexpr QPoint VoltageCaption{8, 20}, R1Caption{8, 44}, R2Caption{8, 68}, CurrentCaption{8, 93};
constexpr QPoint VoltageResultCaption{7, 120}, CurrentResultCaption{7, 143};
constexpr QRect Voltage{80, 20, 113, 22}, R1{80, 44, 113, 22}, R2{80, 68, 113, 22},
    Current{80, 92, 113, 22};
constexpr QRect VoltageUnit{195, 22, 11, 18}, R1Unit{195, 43, 45, 22}, R2Unit{195, 67, 45, 22},
    CurrentUnit{195, 92, 45, 22};
constexpr QPoint VoltageResult{80, 120}, CurrentResult{80, 144};
}  // namespace calculator_layout

DividerCalcTexts ReadTexts(const DividerCalculatorControls& group) {
    return {group.voltage->Text(), group.r1->Text(), group.r2->Text(), group.current->Text()};
}

DividerCalcUnits ReadUnits(const DividerCalculatorControls& group) {
    return {group.r1Unit->ItemIndex(), group.r2Unit->ItemIndex(), group.currentUnit->ItemIndex()};
}

// Field by field, so that the user sees each repaired text in the order it is read. A text that
// differs raises the field's change notification, which runs this group's update again.
void WriteTexts(const DividerCalculatorControls& group, const DividerCalcTexts& texts) {
    group.voltage->SetText(texts.voltage);
    group.r1->SetText(texts.r1);
    group.r2->SetText(texts.r2);
    group.current->SetText(texts.current);
}

void ShowLabels(const DividerCalculatorControls& group, const DividerCalcLabels& labels) {
    group.voltageResult->SetText(labels.voltage);
    group.currentResult->SetText(labels.current);
}

// Writing a repaired text back runs a nested update of the same group. It repairs the same
// texts, writes at most the fields after that one, and shows the labels; this update then reads
// the repaired texts again and shows the same labels last. Repaired texts repair to themselves,
// so the nesting is at most one level per field. An ArithmeticError leaves both labels as they
// were and goes on to the window's report of errors that escape a handler.
void UpdateCalculator(const DividerCalcTab& tab, std::size_t index) {
    const DividerCalculatorControls group = tab.DividerCalculators()[index];
    const char separator = SystemDecimalSeparator();
    const auto repaired = RepairDividerCalcTexts(ReadTexts(group), separator);
    if (!repaired) {
        ShowLabels(group, UndefinedDividerCalcLabels);
        return;
    }
    WriteTexts(group, *repaired);
    ShowLabels(group, DividerCalcLabelsFor(DividerCalcGroups[index], ReadTexts(group),
                                           ReadUnits(group), separator));
}

}  // namespace

DividerCalcTab::DividerCalcTab(TabHost& host) {
    setObjectName("TSDelic2");
    // The calculator groups come first on their tab.
    CreateDividerCalculators();
    CreateControls<DividerCalcTab>(*this, Controls);
    SetGrowth(*Label44, FollowsBottomRight);
    SetTabOrder();
    BindEvents();
    OpenManualOnClick(*Label44, host);
    SetToolTips(*this, ToolTips);
    const auto groups = DividerCalculators();
    for (std::size_t group = 0; group < groups.size(); ++group)
        SetGroupToolTips(groups[group], DividerCalcGroups[group]);
    RunHandler([this] { FormCreate(); });
    host.WhenRestored([this] {
        for (std::size_t group = 0; group < std::size(Calculators); ++group)
            UpdateCalculator(*this, group);
    });
}

void DividerCalcTab::CreateDividerCalculators() {
    namespace at = calculator_layout;
    const auto caption = [](QWidget* box, const QPoint& place, std::string_view text) {
        auto* label = new TextLabel(box);
        label->setFont(MakeFont(Arial16));
        label->setGeometry(QRect(place, QSize(0, CaptionHeight)));
        label->SetText(text);
    };
    for (std::size_t i = 0; i < std::size(Calculators); ++i) {
        const CalculatorRow& row = Calculators[i];
        const DividerCalcGroup& texts = DividerCalcGroups[i];
        auto* box = new GroupBox(ShownText(texts.caption), this);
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
        Create(*this, row.voltageResult, box,
               QRect(at::VoltageResult, QSize(row.voltageResultWidth, ResultHeight)), "",
               Arial16Bold);
        caption(box, at::CurrentResultCaption, texts.shownCurrentCaption);
        Create(*this, row.currentResult, box,
               QRect(at::CurrentResult, QSize(row.currentResultWidth, ResultHeight)), "",
               Arial16Bold);
    }
}

std::array<DividerCalculatorControls, 4> DividerCalcTab::DividerCalculators() const {
    std::array<DividerCalculatorControls, 4> groups{};
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const CalculatorRow& row = Calculators[i];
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

void DividerCalcTab::SetTabOrder() {
    std::vector<QWidget*> calculatorOrder;
    for (const DividerCalculatorControls& group : DividerCalculators()) {
        calculatorOrder.insert(calculatorOrder.end(),
                               {group.voltage, group.r1, group.r1Unit, group.r2, group.r2Unit,
                                group.current, group.currentUnit});
    }
    ChainTabOrder(calculatorOrder);
}

void DividerCalcTab::BindEvents() {
    const auto bindCalculator = [this](const DividerCalculatorControls& group,
                                       void (DividerCalcTab::*handler)()) {
        for (EditField* field : {group.voltage, group.r1, group.r2, group.current}) {
            BindHandler(field, &EditField::Changed, this, handler);
        }
        for (DropDownList* list : {group.r1Unit, group.r2Unit, group.currentUnit}) {
            BindHandler(list, &DropDownList::Changed, this, handler);
        }
        for (EditField* resistance : {group.r1, group.r2}) ShowResistanceCodeValue(*resistance);
    };
    const auto calculators = DividerCalculators();
    bindCalculator(calculators[0], &DividerCalcTab::BtnDelic2_1Click);
    bindCalculator(calculators[1], &DividerCalcTab::EDelic2Uin2Change);
    bindCalculator(calculators[2], &DividerCalcTab::EDelic2Uout3Change);
    bindCalculator(calculators[3], &DividerCalcTab::EDelic2Uout4Change);
}

void DividerCalcTab::FormCreate() {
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

void DividerCalcTab::BtnDelic2_1Click() { UpdateCalculator(*this, 0); }

void DividerCalcTab::EDelic2Uin2Change() { UpdateCalculator(*this, 1); }

void DividerCalcTab::EDelic2Uout3Change() { UpdateCalculator(*this, 2); }

void DividerCalcTab::EDelic2Uout4Change() { UpdateCalculator(*this, 3); }
