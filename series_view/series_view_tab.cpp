// The "Odporové řady" tab: the values of one series as a table.
#include "series_view_tab.h"

#include "control_table.h"
#include "growth.h"
#include "handler_errors.h"
#include "series.h"
#include "series_grid.h"
#include "tab_host.h"
#include "tool_tips.h"

namespace {

// clang-format off
const ControlRow<SeriesViewTab> Controls[] = {
    {NAMED(SeriesViewTab, Label17), {8, 4, 39, 20}, QT_TRANSLATE_NOOP("Ohmira", "Řada"), SansSerif16, NoTabStop},
    {NAMED(SeriesViewTab, CBRadyRada), {52, 4, 77, 22}, SeriesItems, Arial11, 0},
    {NAMED(SeriesViewTab, Label45), {575, 8, 133, 16}, ManualLinkText, LinkFont, NoTabStop},
    {NAMED(SeriesViewTab, SGRady), {4, 32, 709, 369}, "", {"Arial", 13, true}, 1},
};
// clang-format on

// clang-format off
const ToolTipRow ToolTips[] = {
    {"CBRadyRada", QT_TRANSLATE_NOOP("Ohmira", "Řada: řada normalizovaných hodnot (IEC 60063), kterou tabulka ukazuje")},
    {"SGRady", QT_TRANSLATE_NOOP("Ohmira", "Hodnoty řady v jedné dekádě; v ostatních dekádách jsou tytéž násobené 10, 100, …")},
    {"Label45", ManualLinkTip},
};
// clang-format on

const GridRow<SeriesViewTab> Grids[] = {
    {&SeriesViewTab::SGRady, false, NoFont, 12, 1, 56, 20},
};

const QColor EvenRowShade{238, 238, 238};
const QColor OddRowShade{255, 255, 255};
constexpr QPoint TextOffset{7, 2};

// A single cell below the last row, so that no cell of the grid is marked.
GridRect BelowLastRow(const StringGrid& grid) {
    const int row = grid.RowCount() + 2;
    return {0, row, 0, row};
}

}  // namespace

SeriesViewTab::SeriesViewTab(TabHost& host) {
    setObjectName("TabSheet1");
    CreateControls<SeriesViewTab>(*this, Controls);
    SetUpGrids<SeriesViewTab>(*this, Grids);
    SetGrowth(*SGRady, FillsPage);
    ChainTabOrder<SeriesViewTab>(*this, Controls);
    BindEvents();
    OpenManualOnClick(*Label45, host);
    SetToolTips(*this, ToolTips);
    RunHandler([this] {
        CBRadyRada->SetItemIndex(1);
        CBRadyRadaChange();
    });
    host.WhenRestored([this] { CBRadyRadaChange(); });
}

void SeriesViewTab::BindEvents() {
    BindHandler(CBRadyRada, &DropDownList::Changed, this, &SeriesViewTab::CBRadyRadaChange);
    SGRady->SetCellPainter([this](QPainter& canvas, int column, int row, const QRect& cell) {
        SGRadyDrawCell(canvas, column, row, cell);
    });
    BindHandler(SGRady, &StringGrid::FocusLeft, this, &SeriesViewTab::SGRadyExit);
}

void SeriesViewTab::CBRadyRadaChange() {
    const auto series = SeriesByIndex(CBRadyRada->ItemIndex());
    if (!series) return;  // no item picked: the grid keeps its series
    const TextGrid texts = SeriesGridText(*series);
    SGRady->SetColumnCount(texts.empty() ? 0 : static_cast<int>(texts.front().size()));
    SGRady->SetRowCount(static_cast<int>(texts.size()));
    SGRady->SetCells(texts, 0);
    SGRady->SetSelection(BelowLastRow(*SGRady));
}

void SeriesViewTab::SGRadyDrawCell(QPainter& canvas, int column, int row, const QRect& cell) {
    const bool marked = SGRady->Selection().Contains(column, row);
    const QPalette& colours = SGRady->palette();
    const QColor background = marked         ? colours.color(QPalette::Active, QPalette::Highlight)
                              : row % 2 == 0 ? EvenRowShade
                                             : OddRowShade;
    const QColor text =
        marked ? colours.color(QPalette::Active, QPalette::HighlightedText) : QColor(Qt::black);
    canvas.fillRect(cell, background);
    canvas.setClipRect(cell, Qt::IntersectClip);
    canvas.setPen(text);
    canvas.drawText(cell.adjusted(TextOffset.x(), TextOffset.y(), 0, 0),
                    Qt::AlignLeft | Qt::AlignTop,
                    QString::fromStdString(SGRady->Cell(column, row)));
}

void SeriesViewTab::SGRadyExit() { SGRady->SetSelection(BelowLastRow(*SGRady)); }
