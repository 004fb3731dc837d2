// The handlers of the "Dělič výpočet" tab: one update for all four calculators, each bound to
// the change notifications of its group's four fields and three unit lists.
#include "divider_calc_update.h"
#include "main_window.h"
#include "number_entry.h"

namespace {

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
void UpdateCalculator(const TForm1& form, std::size_t index) {
    const DividerCalculatorControls group = form.DividerCalculators()[index];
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

void TForm1::BtnDelic2_1Click() { UpdateCalculator(*this, 0); }

void TForm1::EDelic2Uin2Change() { UpdateCalculator(*this, 1); }

void TForm1::EDelic2Uout3Change() { UpdateCalculator(*this, 2); }

void TForm1::EDelic2Uout4Change() { UpdateCalculator(*this, 3); }
