// The "Odporové řady" tab: the series table, its row shades and the mark of selected cells.
#include <QScrollBar>
#include <QTest>

#include "form_fixture.h"

namespace {

// Drives the series table through a real form by picking list entries and clicking cells, then
// checks both the stored texts and the painted colours. Each test builds its own FormFixture, so
// no state passes between tests. A colour check turns a cell's column and row into a viewport
// rectangle, grabs the viewport as an image and lets one pixel stand for the cell's background.
// The tests that click cells or compare row shades first make TabSheet1 the current page, because
// a grid on a hidden page can't take the focus.
QRect CellRect(const StringGrid& grid, int column, int row) {
    return grid.visualRect(grid.model()->index(row, column));
}

// The colour of a cell's background, read left of where its text begins.
QColor Shade(const QImage& image, const StringGrid& grid, int column, int row) {
    // The rectangle is in viewport coordinates and the image is a picture of the viewport, so the
    // two agree at a device pixel ratio of 1. A cell starting at x = 60 is read at x = 63.
    const QRect cell = CellRect(grid, column, row);
    return image.pixelColor(cell.left() + 3, cell.center().y());
}

// Grabbing paints the viewport at once, so a test needn't wait for a paint event. An image of the
// whole grid would have another origin than the cell rectangles.
QImage Render(StringGrid& grid) { return grid.viewport()->grab().toImage(); }

// The active colour group is named explicitly, so the expected colour doesn't depend on whether
// the window is active.
QColor Highlight(const StringGrid& grid) {
    return grid.palette().color(QPalette::Active, QPalette::Highlight);
}

// The cells painted in the highlight colour.
QList<QPoint> MarkedCells(StringGrid& grid) {
    const QImage image = Render(grid);
    QList<QPoint> marked;
    // Rows form the outer loop, so the points come out in reading order. Tests that compare the
    // whole list rely on this order and on x being the column and y the row.
    for (int row = 0; row < grid.RowCount(); ++row) {
        for (int column = 0; column < grid.ColumnCount(); ++column) {
            if (Shade(image, grid, column, row) == Highlight(grid)) marked.append({column, row});
        }
    }
    return marked;
}

void ClickCell(StringGrid& grid, int column, int row, Qt::KeyboardModifiers modifiers = {}) {
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, modifiers,
                      CellRect(grid, column, row).center());
}

}  // namespace

class SeriesViewFormTest : public QObject {
    Q_OBJECT

  private slots:
    void fillsOneDecadeTwelveToARow_data();
    void fillsOneDecadeTwelveToARow();
    void startsWithE12();
    void e192ShowsAllRowsWithoutScrolling();
    void shorterSeriesLeavesNothingOfTheLongerOne();
    void rowsAlternateGreyAndWhite();
    void markedRectanglePaintsExactlyItsCells();
    void fillRemovesTheMark();
    void leavingTheGridRemovesTheMark();
};

// From E12 on, the row count is the series size divided by twelve: E48 gives 48 / 12 = 4 rows. E6
// has too few values for a full row and gets six columns instead.
void SeriesViewFormTest::fillsOneDecadeTwelveToARow_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("rowZeroLast");
    QTest::addColumn<QString>("lastCell");
    // With a single row, the last cell of row zero is also the last cell of the grid, so both
    // expected texts are the same.
    QTest::newRow("E6") << 0 << 6 << 1 << " 6.80"
                        << " 6.80";
    QTest::newRow("E12") << 1 << 12 << 1 << " 8.20"
                         << " 8.20";
    QTest::newRow("E24") << 2 << 12 << 2 << " 3.00"
                         << " 9.10";
    QTest::newRow("E48") << 3 << 12 << 4 << " 1.69"
                         << " 9.53";
    QTest::newRow("E96") << 4 << 12 << 8 << " 1.30"
                         << " 9.76";
    QTest::newRow("E192") << 5 << 12 << 16 << " 1.14"
                          << " 9.88";
}

void SeriesViewFormTest::fillsOneDecadeTwelveToARow() {
    QFETCH(int, item);
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(QString, rowZeroLast);
    QFETCH(QString, lastCell);
    FormFixture fixture;
    StringGrid& grid = *fixture.form.TabSheet1->SGRady;
    PickItem(*fixture.form.TabSheet1->CBRadyRada, item);
    QCOMPARE(grid.ColumnCount(), columns);
    QCOMPARE(grid.RowCount(), rows);
    QCOMPARE(grid.Cell(0, 0), " 1.00");
    QCOMPARE(QString::fromStdString(grid.Cell(columns - 1, 0)), rowZeroLast);
    QCOMPARE(QString::fromStdString(grid.Cell(columns - 1, rows - 1)), lastCell);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) QVERIFY(!grid.Cell(column, row).empty());
    }
}

void SeriesViewFormTest::startsWithE12() {
    FormFixture fixture;
    StringGrid& grid = *fixture.form.TabSheet1->SGRady;
    QCOMPARE(grid.ColumnCount(), 12);
    QCOMPARE(grid.RowCount(), 1);
    QCOMPARE(grid.Cell(0, 0), " 1.00");
    QCOMPARE(grid.Cell(11, 0), " 8.20");
    QVERIFY(MarkedCells(grid).isEmpty());
}

void SeriesViewFormTest::e192ShowsAllRowsWithoutScrolling() {
    FormFixture fixture;
    fixture.form.PageControl1->setCurrentWidget(fixture.form.TabSheet1);
    StringGrid& grid = *fixture.form.TabSheet1->SGRady;
    PickItem(*fixture.form.TabSheet1->CBRadyRada, 5);
    QApplication::processEvents();
    QCOMPARE(grid.rowHeight(15), 20);
    QVERIFY(CellRect(grid, 11, 15).bottom() < grid.viewport()->height());
    QCOMPARE(grid.verticalScrollBar()->maximum(), 0);
    QCOMPARE(grid.horizontalScrollBar()->maximum(), 0);
}

void SeriesViewFormTest::shorterSeriesLeavesNothingOfTheLongerOne() {
    FormFixture fixture;
    StringGrid& grid = *fixture.form.TabSheet1->SGRady;
    PickItem(*fixture.form.TabSheet1->CBRadyRada, 5);
    PickItem(*fixture.form.TabSheet1->CBRadyRada, 0);
    QCOMPARE(grid.ColumnCount(), 6);
    QCOMPARE(grid.RowCount(), 1);
    const QStringList e6{" 1.00", " 1.50", " 2.20", " 3.30", " 4.70", " 6.80"};
    for (int column = 0; column < 6; ++column)
        QCOMPARE(QString::fromStdString(grid.Cell(column, 0)), e6[column]);
    QCOMPARE(grid.Cell(6, 0), "");
    QCOMPARE(grid.Cell(0, 1), "");
}

void SeriesViewFormTest::rowsAlternateGreyAndWhite() {
    FormFixture fixture;
    fixture.form.PageControl1->setCurrentWidget(fixture.form.TabSheet1);
    StringGrid& grid = *fixture.form.TabSheet1->SGRady;
    PickItem(*fixture.form.TabSheet1->CBRadyRada, 3);
    const QImage image = Render(grid);
    for (int row = 0; row < 4; ++row) {
        const QColor expected = row % 2 == 0 ? QColor(238, 238, 238) : QColor(255, 255, 255);
        for (int column = 0; column < 12; ++column)
            QCOMPARE(Shade(image, grid, column, row), expected);
    }
}

void SeriesViewFormTest::markedRectanglePaintsExactlyItsCells() {
    FormFixture fixture;
    fixture.form.PageControl1->setCurrentWidget(fixture.form.TabSheet1);
    StringGrid& grid = *fixture.form.TabSheet1->SGRady;
    PickItem(*fixture.form.TabSheet1->CBRadyRada, 3);
    ClickCell(grid, 2, 1);
    ClickCell(grid, 4, 2, Qt::ShiftModifier);
    QCOMPARE(grid.Selection(), (GridRect{2, 1, 4, 2}));
    const QList<QPoint> expected{{2, 1}, {3, 1}, {4, 1}, {2, 2}, {3, 2}, {4, 2}};
    QCOMPARE(MarkedCells(grid), expected);

    const QImage image = Render(grid);
    const QRect marked = CellRect(grid, 3, 1);
    QCOMPARE(image.pixelColor(marked.left() + 3, marked.center().y()), Highlight(grid));
    QCOMPARE(Shade(image, grid, 1, 1), QColor(255, 255, 255));
    QCOMPARE(Shade(image, grid, 5, 2), QColor(238, 238, 238));
}

void SeriesViewFormTest::fillRemovesTheMark() {
    FormFixture fixture;
    fixture.form.PageControl1->setCurrentWidget(fixture.form.TabSheet1);
    StringGrid& grid = *fixture.form.TabSheet1->SGRady;
    PickItem(*fixture.form.TabSheet1->CBRadyRada, 2);
    ClickCell(grid, 0, 0);
    ClickCell(grid, 3, 1, Qt::ShiftModifier);
    QCOMPARE(MarkedCells(grid).size(), 8);
    PickItem(*fixture.form.TabSheet1->CBRadyRada, 4);
    QVERIFY(MarkedCells(grid).isEmpty());
    QVERIFY(!grid.Selection().Contains(0, 0));
}

void SeriesViewFormTest::leavingTheGridRemovesTheMark() {
    FormFixture fixture;
    fixture.form.PageControl1->setCurrentWidget(fixture.form.TabSheet1);
    StringGrid& grid = *fixture.form.TabSheet1->SGRady;
    ClickCell(grid, 5, 0);
    QVERIFY(grid.hasFocus());
    QCOMPARE(MarkedCells(grid), QList<QPoint>{QPoint(5, 0)});
    QTest::keyClick(&grid, Qt::Key_Tab);
    QVERIFY(!grid.hasFocus());
    QVERIFY(MarkedCells(grid).isEmpty());
    QCOMPARE(grid.Selection(), (GridRect{0, 3, 0, 3}));
}

OHMIRA_WIDGET_TEST_MAIN(SeriesViewFormTest)
#include "series_view_form_test.moc"
