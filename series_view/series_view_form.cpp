// The handlers of the "Odporové řady" tab: the values of one series as a table.
#include "main_window.h"
#include "series.h"
#include "series_grid.h"

namespace {

const QColor EvenRowShade{238, 238, 238};
const QColor OddRowShade{255, 255, 255};
constexpr QPoint TextOffset{7, 2};

// A single cell below the last row, so that no cell of the grid is marked.
GridRect BelowLastRow(const StringGrid& grid) {
    const int row = grid.RowCount() + 2;
    return {0, row, 0, row};
}

}  // namespace

void TForm1::CBRadyRadaChange() {
    const auto series = SeriesByIndex(CBRadyRada->ItemIndex());
    if (!series) return;  // no item picked: the grid keeps its series
    const TextGrid texts = SeriesGridText(*series);
    SGRady->SetColumnCount(texts.empty() ? 0 : static_cast<int>(texts.front().size()));
    SGRady->SetRowCount(static_cast<int>(texts.size()));
    SGRady->SetCells(texts, 0);
    SGRady->SetSelection(BelowLastRow(*SGRady));
}

void TForm1::SGRadyDrawCell(QPainter& canvas, int column, int row, const QRect& cell) {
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

void TForm1::SGRadyExit() { SGRady->SetSelection(BelowLastRow(*SGRady)); }
