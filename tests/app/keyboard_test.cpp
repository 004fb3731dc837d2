// The keyboard and the clipboard: Tab reaches the grids and the arrows move in them, a whole
// grid copies with its header row and without padding, its context menu copies it or saves it
// as CSV, Ctrl+Q closes the window and Ctrl+Tab, Ctrl+PgDn and Ctrl+PgUp move between tabs.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "form_fixture.h"
#include "grid_export.h"
#include "network_tab.h"

namespace {

// 12 V to 5 V from E12: a full design grid.
void SearchDesigns(TForm1& form) {
    form.PageControl1->setCurrentWidget(form.TSDelic);
    form.TSDelic->EDelicUIN->SetText("12");
    form.TSDelic->EDelicUOUT->SetText("5");
    form.TSDelic->BtnDelicVypocti->click();
}

// The items of the context menu that `grid` opens over its row `modelRow`, without their "&".
QStringList MenuOf(StringGrid& grid, int modelRow) {
    QStringList items;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        for (const QAction* action : menu->actions()) {
            if (action->isSeparator()) continue;
            items << action->text().remove('&') + (action->isEnabled() ? "" : " (off)");
        }
        menu->close();
    });
    const QPoint place(10, grid.rowViewportPosition(modelRow) + 5);
    QContextMenuEvent event(QContextMenuEvent::Mouse, place, grid.viewport()->mapToGlobal(place));
    QApplication::sendEvent(grid.viewport(), &event);
    return items;
}

QString ReadAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

}  // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

  private slots:
    void theArrowKeysMoveInAGridReachedByTab() {
        FormFixture fixture;
        TForm1& form = fixture.form;
        SearchDesigns(form);
        form.TSDelic->CBDelicProudNasobitel->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        StringGrid& grid = *form.TSDelic->SGDelic;
        QCOMPARE(QApplication::focusWidget(), &grid);
        grid.setCurrentCell(0, 0);
        QTest::keyClick(&grid, Qt::Key_Down);
        QTest::keyClick(&grid, Qt::Key_Right);
        QCOMPARE(grid.currentRow(), 1);
        QCOMPARE(grid.currentColumn(), 1);
        // Tab leaves the grid rather than moving between its cells.
        QTest::keyClick(&grid, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != &grid);
    }

    void ctrlAThenCtrlCCopiesTheWholeGridWithItsHeader() {
        FormFixture fixture;
        TForm1& form = fixture.form;
        SearchDesigns(form);
        StringGrid& grid = *form.TSDelic->SGDelic;
        grid.setFocus();
        QTest::keyClick(&grid, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&grid, Qt::Key_C, Qt::ControlModifier);
        const QStringList lines = QGuiApplication::clipboard()->text().split('\n');
        QCOMPARE(lines.size(), grid.RowCount() + 1);  // each line ends in a line break
        QCOMPARE(lines.front(),
                 "UOUT korig [V]\tUIN korig [V]\tR1 [Ohm]\tR2 [Ohm]\tI1 [A]\tI2 [A]\t"
                 "Chyba UOUT [%]\tRozdíl UOUT [V]\tRozdíl UIN [V]");
        QCOMPARE(lines[1], "4.950\t12.121\t47R0\t33R0\t150m\t150m\t-1.000\t-50m0\t121m");
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QString::fromStdString(TabSeparated(RowsOf(grid))));
        // A part of the grid copies as before, padding and all.
        grid.SetSelection({2, 1, 3, 1});
        QTest::keyClick(&grid, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QString::fromStdString(grid.Cell(2, 1) + '\t' + grid.Cell(3, 1) + '\n'));
    }

    void everyGridOffersCopyAllAndCsvAfterTheTabsOwnItems() {
        FormFixture fixture;
        TForm1& form = fixture.form;
        SearchDesigns(form);
        QCOMPARE(MenuOf(*form.TSDelic->SGDelic, 0),
                 (QStringList{"Tolerance…", "Kopírovat vše", "Uložit jako CSV…"}));
        // Below the designs, the design's item is there but takes nothing.
        form.TSDelic->SGDelic->SetRowCount(3);
        form.PageControl1->setCurrentWidget(form.TSKombinace);
        QCOMPARE(MenuOf(*form.TSKombinace->SGSeriove, 0),
                 (QStringList{"Kopírovat vše", "Uložit jako CSV…"}));
        form.PageControl1->setCurrentWidget(form.TabSheet1);
        QCOMPARE(MenuOf(*form.TabSheet1->SGRady, 0),
                 (QStringList{"Kopírovat vše", "Uložit jako CSV…"}));
        form.TabSheet1->SGRady->CopyAll();
        QVERIFY(QGuiApplication::clipboard()->text().startsWith("1.00\t1.20\t1.50\t"));  // E12
    }

    void csvHoldsTheWholeGridAndAFailedSaveSaysSo() {
        FormFixture fixture;
        TForm1& form = fixture.form;
        SearchDesigns(form);
        StringGrid& grid = *form.TSDelic->SGDelic;
        QTemporaryDir folder;
        const QString path = QDir(folder.path()).filePath("návrhy.csv");
        grid.ChooseCsvFile = [&] { return path; };
        grid.SaveAsCsv();
        const QString csv = ReadAll(path);
        QCOMPARE(csv, QString::fromStdString(CommaSeparated(RowsOf(grid))));
        QVERIFY(csv.startsWith("UOUT korig [V],UIN korig [V],R1 [Ohm],R2 [Ohm],I1 [A],"));
        QCOMPARE(csv.count("\r\n"), grid.RowCount());
        QVERIFY(fixture.TakeMessages().empty());

        const QString nowhere = QDir(folder.path()).filePath("no-such-folder/návrhy.csv");
        grid.ChooseCsvFile = [&] { return nowhere; };
        grid.SaveAsCsv();
        const std::vector<ShownMessage> shown = fixture.TakeMessages();
        QCOMPARE(shown.size(), std::size_t{1});
        QVERIFY(QString::fromStdString(shown.front().text).contains(nowhere));
        QVERIFY(!QFile::exists(nowhere));
        // Cancelling the dialog writes nothing and says nothing.
        grid.ChooseCsvFile = [] { return QString(); };
        grid.SaveAsCsv();
        QVERIFY(fixture.TakeMessages().empty());
    }

    // In the save dialog as a user types it: a name without a suffix is saved as .csv.
    void aNameTypedWithoutSuffixIsSavedAsCsv() {
        FormFixture fixture;
        SearchDesigns(fixture.form);
        StringGrid& grid = *fixture.form.TSDelic->SGDelic;
        QTemporaryDir folder;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            dialog->setDirectory(folder.path());
            dialog->selectFile("návrhy");
            QMetaObject::invokeMethod(dialog, "accept");
        });
        grid.SaveAsCsv();
        const QString saved = QDir(folder.path()).filePath("návrhy.csv");
        QCOMPARE(ReadAll(saved), QString::fromStdString(CommaSeparated(RowsOf(grid))));
        QVERIFY(!QFile::exists(QDir(folder.path()).filePath("návrhy")));
    }

    void ctrlTabAndCtrlPageKeysMoveBetweenTabsAndCtrlQCloses() {
        FormFixture fixture;
        TForm1& form = fixture.form;
        QTabWidget& tabs = *form.PageControl1;
        QWidget* field = form.TSKombinace->EHodnota;
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(tabs.currentIndex(), 1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(tabs.currentIndex(), 2);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp, Qt::ControlModifier);
        QCOMPARE(tabs.currentIndex(), 0);
        // Round from the first to the last.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab,
                        Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(tabs.currentIndex(), tabs.count() - 1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!form.isVisible());
    }
};

OHMIRA_WIDGET_TEST_MAIN(KeyboardTest)

#include "keyboard_test.moc"
