// The behaviour of the controls and services that the handlers rely on.
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <stdexcept>

#include "form_fixture.h"
#include "number_entry.h"

namespace {

// Records the message boxes of one test and removes the recorder at its end.
class MessageRecorder {
  public:
    // The sink keeps a pointer to this recorder, so it must not outlive it. A failed QCOMPARE
    // returns early from the test, and the destructor still removes the sink then.
    MessageRecorder() {
        SetMessageSink([this](const ShownMessage& message) { shown.push_back(message); });
    }
    ~MessageRecorder() { SetMessageSink(nullptr); }

    // Messages in the order they were shown, so shown[0] is the first one of the test.
    std::vector<ShownMessage> shown;
};

// A grid of `columns` x `rows` (header row included) whose cells name their place, "c,r".
void FillNamed(StringGrid& grid, int columns, int rows) {
    // Both counts are set before the first cell is written, so every SetCell addresses a place
    // inside the grid.
    grid.SetColumnCount(columns);
    grid.SetRowCount(rows);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            grid.SetCell(column, row, std::to_string(column) + "," + std::to_string(row));
        }
    }
}

// `modelRow` counts the rows of Qt's model, which leaves the header row out: with a header, model
// row 0 is grid row 1. The point is in viewport coordinates, so clicks on it go to
// grid.viewport().
QPoint CellCentre(const StringGrid& grid, int column, int modelRow) {
    return grid.visualRect(grid.model()->index(modelRow, column)).center();
}

// Raises an error from its event handling, as a faulty handler would.
class ThrowingObject : public QObject {
  public:
    // Only QEvent::User throws; the other events keep QObject's own handling.
    bool event(QEvent* event) override {
        if (event->type() == QEvent::User) throw std::runtime_error("Dělení nulou");
        return QObject::event(event);
    }
};

}  // namespace

class ToolkitTest : public QObject {
    Q_OBJECT

  private slots:
    void qtRaisesNoTextChangeForAnEqualText();
    void editFieldRaisesChangedForEveryDifferentText();
    void editFieldRaisesChangedWhenTyped();
    void editFieldReportsEnterAndKeepsTyping();
    void editFieldKeepsTheCursorWhenItsTextIsRepaired();
    void editFieldHasNoPracticalLengthLimit();
    void listRaisesChangedOnlyWhenTheUserPicks();
    void listTextFollowsTheSelection();
    void gridCountsItsHeaderRowAsRowZero();
    void gridKeepsItsHeaderRowAtOneRow();
    void gridShowsResultRowsUnderItsOwnHeaderRow();
    void gridWithoutHeaderStartsWithData();
    void gridHeaderIsNotSelectable();
    void gridSelectsARectangleAndCopiesItAsTabSeparatedText();
    void gridSelectionOutsideTheCellsSelectsNothing();
    void tabKeyGoesIntoTheGridAndOutOfIt();
    void gridReportsWhenTheFocusLeaves();
    void progressBarWithZeroMaximumIsEmptyNotBusy();
    void progressBarStaysWithinItsRange();
    void labelGrowsWithItsText();
    void gridOutOfDateGreysItsTextsAndComesBack();
    void fieldNoteKeepsTheTextClearOfIt();
    void errorBoxHasCaptionIconAndOneOkButton();
    void handlerErrorIsReportedAndTheProgramGoesOn();
    void errorOfANestedChangeHandlerEndsTheOuterHandlerWithOneReport();
    void applicationReportsAnErrorThatEscapesAnEvent();
    void processMessagesHandlesPendingEvents();
};

void ToolkitTest::qtRaisesNoTextChangeForAnEqualText() {
    // EditField relies on this, and guards it as well.
    QLineEdit field;
    field.setText("4,7");
    // The spy starts after the first setText, so it can only count the second, equal one.
    QSignalSpy changes(&field, &QLineEdit::textChanged);
    field.setText("4,7");
    QCOMPARE(changes.count(), 0);
}

void ToolkitTest::editFieldRaisesChangedForEveryDifferentText() {
    EditField field;
    // The texts run "" to "4.7", to "4,7" and back to "": three changes. The two repeated calls
    // add none.
    QSignalSpy changes(&field, &EditField::Changed);
    field.SetText("4.7");
    field.SetText("4.7");
    field.SetText("4,7");
    field.SetText("");
    field.SetText("");
    QCOMPARE(changes.count(), 3);
    QCOMPARE(field.Text(), "");
}

void ToolkitTest::editFieldRaisesChangedWhenTyped() {
    EditField field;
    QSignalSpy changes(&field, &EditField::Changed);
    QTest::keyClicks(&field, "1,5");
    // One change for each key: "1", "1,", "1,5".
    QCOMPARE(changes.count(), 3);
    QCOMPARE(field.Text(), "1,5");
}

// A field that repairs its text as the user types, as the tabs' fields do.
void ToolkitTest::editFieldKeepsTheCursorWhenItsTextIsRepaired() {
    EditField field;
    // The handler changes the text from inside its own signal, so Changed is raised once more. The
    // second pass finds no comma left and sets an equal text, which raises nothing; that is what
    // ends the recursion.
    QObject::connect(&field, &EditField::Changed,
                     [&field] { field.SetText(NormalizeDecimalSeparator(field.Text(), '.')); });
    QTest::keyClicks(&field, "125");
    QTest::keyClick(&field, Qt::Key_Left);
    // With the cursor at 2 the comma gives "12,5" and moves the cursor to 3. The repair keeps the
    // length, so the cursor has to stay at 3; at the end of the text, the 7 typed next would give
    // "12.57".
    QTest::keyClicks(&field, ",");
    QCOMPARE(field.Text(), "12.5");
    QCOMPARE(field.cursorPosition(), 3);
    QTest::keyClicks(&field, "7");
    QCOMPARE(field.Text(), "12.75");
    // Moves the cursor away from the end, so the 3 expected below has to come from SetText.
    field.setCursorPosition(1);
    field.SetText("3.3");
    QCOMPARE(field.cursorPosition(), 3);  // a new text of another length: the cursor at its end
}

void ToolkitTest::editFieldReportsEnterAndKeepsTyping() {
    EditField field;
    QSignalSpy enters(&field, &EditField::EnterPressed);
    QTest::keyClicks(&field, "47");
    QTest::keyClick(&field, Qt::Key_Return);
    // Had Enter selected the text, this key would replace it and leave "0" instead of "470".
    QTest::keyClicks(&field, "0");
    QCOMPARE(enters.count(), 1);
    QCOMPARE(field.Text(), "470");
}

void ToolkitTest::editFieldHasNoPracticalLengthLimit() {
    EditField field;
    // Longer than the 32767 characters that a QLineEdit accepts by default, so the field must have
    // raised that limit.
    const std::string longText(100000, '7');
    field.SetText(longText);
    QCOMPARE(field.Text(), longText);
}

void ToolkitTest::listRaisesChangedOnlyWhenTheUserPicks() {
    DropDownList list;
    list.SetItems({"R", "k", "M"});
    QSignalSpy changes(&list, &DropDownList::Changed);
    list.SetItemIndex(1);
    list.SetItemIndex(2);
    QCOMPARE(changes.count(), 0);
    // The Up key goes from item 2 to item 1 and counts as a user's pick, unlike the two
    // SetItemIndex calls before it.
    QTest::keyClick(&list, Qt::Key_Up);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(list.ItemIndex(), 1);
}

void ToolkitTest::listTextFollowsTheSelection() {
    DropDownList list;
    list.SetItems({"0R1 - 1R", "1M - 10M", ""});
    // A plain QComboBox selects the first item added to it; this list starts with none selected.
    QCOMPARE(list.ItemIndex(), -1);
    QCOMPARE(list.Text(), "");
    QCOMPARE(list.count(), 3);
    list.SetItemIndex(1);
    QCOMPARE(list.Text(), "1M - 10M");
    // The last item's text is empty, just like the text of no selection, so only the index tells
    // the two apart.
    list.SetItemIndex(2);
    QCOMPARE(list.ItemIndex(), 2);
}

void ToolkitTest::gridCountsItsHeaderRowAsRowZero() {
    StringGrid grid;
    grid.SetColumnCount(5);
    // Two rows are the header and one data row; row 1 is therefore the first data row.
    grid.SetRowCount(2);
    QCOMPARE(grid.RowCount(), 2);
    grid.SetCell(0, 0, " Výsledek [Ohm]");
    for (int column = 0; column < 5; ++column) grid.SetCell(column, 1, "NA");
    QCOMPARE(grid.Cell(0, 0), " Výsledek [Ohm]");
    QCOMPARE(grid.horizontalHeaderItem(0)->text(), QString(" Výsledek [Ohm]"));
    QCOMPARE(grid.Cell(4, 1), "NA");
    // Row 2 lies below the last row: reading there gives an empty text. The same goes for a header
    // cell that was never set, as the next line shows.
    QCOMPARE(grid.Cell(4, 2), "");
    QCOMPARE(grid.Cell(1, 0), "");
}

void ToolkitTest::gridKeepsItsHeaderRowAtOneRow() {
    StringGrid grid;
    FillNamed(grid, 3, 5);
    // Removes all data rows; the header and its texts stay.
    grid.SetRowCount(1);
    QCOMPARE(grid.RowCount(), 1);
    QVERIFY(!grid.horizontalHeader()->isHidden());
    QCOMPARE(grid.Cell(2, 0), "2,0");
    // The rows that come back are new ones: cell (2,2) held "2,2" before the shrinking and is
    // empty now.
    grid.SetRowCount(3);
    QCOMPARE(grid.RowCount(), 3);
    QCOMPARE(grid.Cell(2, 0), "2,0");
    QCOMPARE(grid.Cell(2, 2), "");
}

void ToolkitTest::gridShowsResultRowsUnderItsOwnHeaderRow() {
    StringGrid grid;
    FillNamed(grid, 2, 5);
    // The first row passed in is skipped, as the grid keeps its own header texts. Of the three
    // rows, {"a", "b"} becomes row 1 and {"c", "d"} row 2, and the old rows 3 and 4 go.
    grid.SetRowsUnderHeader({{"header", "row"}, {"a", "b"}, {"c", "d"}});
    QCOMPARE(grid.RowCount(), 3);
    QCOMPARE(grid.Cell(0, 0), "0,0");
    QCOMPARE(grid.Cell(1, 1), "b");
    QCOMPARE(grid.Cell(0, 2), "c");
    // With nothing after the skipped row, only the header remains.
    grid.SetRowsUnderHeader({{"header", "row"}});
    QCOMPARE(grid.RowCount(), 1);
    QCOMPARE(grid.Cell(1, 0), "1,0");
}

void ToolkitTest::gridWithoutHeaderStartsWithData() {
    StringGrid grid;
    // Set before filling, so that row 0 is written as data and not as header texts.
    grid.SetFixedHeaderRow(false);
    FillNamed(grid, 12, 1);
    QCOMPARE(grid.RowCount(), 1);
    // Without a header both counts agree; with one, RowCount() is one more than Qt's rowCount().
    QCOMPARE(grid.rowCount(), 1);
    // Qt's item() takes the row first, whereas Cell and SetCell take the column first.
    QCOMPARE(grid.item(0, 11)->text(), QString("11,0"));
    QVERIFY(grid.horizontalHeader()->isHidden());
}

void ToolkitTest::gridHeaderIsNotSelectable() {
    StringGrid grid;
    FillNamed(grid, 3, 3);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    // Clicks five pixels inside the header of column 1. In a plain QTableWidget this would select
    // the whole column.
    QTest::mouseClick(grid.horizontalHeader()->viewport(), Qt::LeftButton, {},
                      QPoint(grid.horizontalHeader()->sectionViewportPosition(1) + 5, 5));
    QVERIFY(grid.selectedItems().isEmpty());
}

void ToolkitTest::gridSelectsARectangleAndCopiesItAsTabSeparatedText() {
    StringGrid grid;
    FillNamed(grid, 4, 4);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    // Model rows 0 and 1 are grid rows 1 and 2, so the click and the Shift-click mark the corners
    // (1,1) and (2,2). Selection() gives them in grid numbering, top left cell first.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, CellCentre(grid, 1, 0));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::ShiftModifier, CellCentre(grid, 2, 1));
    QCOMPARE(grid.Selection(), (GridRect{1, 1, 2, 2}));
    QTest::keySequence(&grid, QKeySequence::Copy);
    // A tab stands between cells and a line break after each row, the last one included.
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("1,1\t2,1\n1,2\t2,2\n"));
}

void ToolkitTest::gridSelectionOutsideTheCellsSelectsNothing() {
    StringGrid grid;
    FillNamed(grid, 3, 3);
    // Columns 0 to 1 and rows 1 to 2: four cells.
    grid.SetSelection({0, 1, 1, 2});
    QCOMPARE(grid.selectedItems().size(), 4);
    // Row 5 does not exist in a grid of three rows. Selection() still gives back the rectangle
    // that was set, so it can name a place where no cell is selected.
    const GridRect below{0, 5, 0, 5};
    grid.SetSelection(below);
    QCOMPARE(grid.Selection(), below);
    QVERIFY(grid.selectedItems().isEmpty());
    QCOMPARE(grid.SelectionText(), "");
}

void ToolkitTest::tabKeyGoesIntoTheGridAndOutOfIt() {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* before = new EditField;
    auto* grid = new StringGrid;
    auto* after = new EditField;
    layout->addWidget(before);
    layout->addWidget(grid);
    layout->addWidget(after);
    FillNamed(*grid, 2, 2);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    before->setFocus();
    QTest::keyClick(before, Qt::Key_Tab);
    QVERIFY(grid->hasFocus());
    QTest::keyClick(grid, Qt::Key_Tab);
    QVERIFY(after->hasFocus());
}

void ToolkitTest::gridReportsWhenTheFocusLeaves() {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* grid = new StringGrid;
    auto* field = new EditField;
    layout->addWidget(grid);
    layout->addWidget(field);
    FillNamed(*grid, 2, 2);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QSignalSpy leaves(grid, &StringGrid::FocusLeft);
    // The grid still takes the focus by a click, although the Tab key passes it by.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, CellCentre(*grid, 0, 0));
    QVERIFY(grid->hasFocus());
    QCOMPARE(leaves.count(), 0);
    field->setFocus(Qt::MouseFocusReason);
    QCOMPARE(leaves.count(), 1);
}

void ToolkitTest::progressBarWithZeroMaximumIsEmptyNotBusy() {
    ProgressBar bar;
    bar.SetMax(0);
    bar.SetPosition(0);
    QCOMPARE(bar.Max(), 0);
    QCOMPARE(bar.Position(), 0);
    // Qt draws a bar whose minimum and maximum are both 0 as a busy indicator. The underlying
    // range therefore stays non-empty while Max() reports the 0 that was set.
    QVERIFY(bar.maximum() > bar.minimum());
    QCOMPARE(bar.value(), bar.minimum());
    bar.Advance();
    QCOMPARE(bar.Position(), 0);
}

void ToolkitTest::progressBarStaysWithinItsRange() {
    ProgressBar bar;
    bar.SetMax(8);
    bar.SetPosition(0);
    // Nine steps on a range of eight: the last one must have no effect.
    for (int step = 0; step < 9; ++step) bar.Advance();
    QCOMPARE(bar.Position(), 8);
    QCOMPARE(bar.value(), bar.maximum());
    // Lowering the maximum pulls the position down with it, from 8 to 3.
    bar.SetMax(3);
    QCOMPARE(bar.Position(), 3);
    bar.SetPosition(-1);
    QCOMPARE(bar.Position(), 0);
}

void ToolkitTest::labelGrowsWithItsText() {
    TextLabel label;
    label.setGeometry(540, 4, 40, 19);
    label.SetText("          ");
    // The baseline is the width with ten blanks, measured after SetText, since the label may
    // already have resized itself from the 40 set above. Only the width may follow the text; the
    // height stays 19.
    const int blankWidth = label.width();
    label.SetText("Třídění sériové...");
    QVERIFY(label.width() > blankWidth);
    QCOMPARE(label.height(), 19);
    QCOMPARE(label.Text(), "Třídění sériové...");
}

void ToolkitTest::gridOutOfDateGreysItsTextsAndComesBack() {
    StringGrid grid;
    FillNamed(grid, 2, 3);
    const QColor usual = grid.palette().color(QPalette::Active, QPalette::Text);
    grid.SetOutOfDate(true);
    QVERIFY(grid.OutOfDate());
    QCOMPARE(grid.palette().color(QPalette::Active, QPalette::Text),
             grid.palette().color(QPalette::Disabled, QPalette::Text));
    QVERIFY(grid.palette().color(QPalette::Active, QPalette::Text) != usual);
    grid.SetOutOfDate(true);
    grid.SetOutOfDate(false);
    QVERIFY(!grid.OutOfDate());
    QCOMPARE(grid.palette().color(QPalette::Active, QPalette::Text), usual);
    QCOMPARE(grid.Cell(1, 2), "1,2");
}

void ToolkitTest::fieldNoteKeepsTheTextClearOfIt() {
    EditField field;
    field.setGeometry(80, 4, 89, 22);
    field.SetText("0R47");
    field.SetNote("= 0R470");
    QCOMPARE(field.Note(), "= 0R470");
    QVERIFY(field.textMargins().right() > field.fontMetrics().horizontalAdvance("= 0R470"));
    QCOMPARE(field.Text(), "0R47");
    field.SetNote("");
    QCOMPARE(field.textMargins().right(), 0);
}

void ToolkitTest::errorBoxHasCaptionIconAndOneOkButton() {
    QWidget owner;
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    bool seen = false;
    // Queued before the box opens, because ShowErrorMessage blocks until the box is closed; the
    // box's own event loop runs this timer.
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        seen = true;
        // A failed check returns from this lambda only, before accept(), and leaves the box open.
        // The five-second timer below then closes it.
        QCOMPARE(box->windowTitle(), QString("Chyba"));
        QCOMPARE(box->text(), QString("Zadaný řetězec není číslo"));
        QCOMPARE(box->icon(), QMessageBox::Critical);
        QCOMPARE(box->buttons().size(), 1);
        QCOMPARE(box->standardButtons(), QMessageBox::Ok);
        QVERIFY(box->isModal());
        box->accept();
    });
    // Should the box not appear, nothing waits: the call returns without it.
    QTimer::singleShot(5000, [] {
        // Captures nothing, as it can fire after this function has returned.
        if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
    ShowErrorMessage(&owner, "Zadaný řetězec není číslo");
    QVERIFY(seen);
}

void ToolkitTest::handlerErrorIsReportedAndTheProgramGoesOn() {
    MessageRecorder recorder;
    bool after = false;
    // The exception stops at RunHandler, which reports it and returns normally, so the next
    // handler runs.
    RunHandler([] { throw std::runtime_error("Přetečení rozsahu čísel"); });
    RunHandler([&after] { after = true; });
    QVERIFY(after);
    QCOMPARE(recorder.shown.size(), 1u);
    QCOMPARE(recorder.shown[0].caption, "Ohmira");
    QCOMPARE(recorder.shown[0].text, "Přetečení rozsahu čísel");
}

void ToolkitTest::errorOfANestedChangeHandlerEndsTheOuterHandlerWithOneReport() {
    MessageRecorder recorder;
    EditField field;
    int nestedRuns = 0;
    QObject::connect(&field, &EditField::Changed, &field, [&] {
        RunHandler([&] {
            // Counted before the throw, so runs that fail are counted too.
            ++nestedRuns;
            throw std::runtime_error("Dělení nulou");
        });
    });
    bool outerWentOn = false;
    RunHandler([&] {
        // SetText raises Changed within this handler, so the inner RunHandler runs nested in the
        // outer one. The error must also skip the next line, and the two levels together may
        // report it only once.
        field.SetText("0");
        outerWentOn = true;
    });
    QCOMPARE(nestedRuns, 1);
    QVERIFY(!outerWentOn);
    QCOMPARE(recorder.shown.size(), 1u);
    QCOMPARE(recorder.shown[0].text, "Dělení nulou");

    // Typed by the user, the same change is reported by its own handler.
    QTest::keyClicks(&field, "1");
    QCOMPARE(nestedRuns, 2);
    QCOMPARE(recorder.shown.size(), 2u);
}

void ToolkitTest::applicationReportsAnErrorThatEscapesAnEvent() {
    MessageRecorder recorder;
    ThrowingObject faulty;
    QEvent event(QEvent::User);
    // sendEvent delivers at once through the application's notify(), so the report is already
    // there when it returns. Being sent and not posted, the event may live on the stack.
    QCoreApplication::sendEvent(&faulty, &event);
    QCOMPARE(recorder.shown.size(), 1u);
    QCOMPARE(recorder.shown[0].caption, "Ohmira");
    QCOMPARE(recorder.shown[0].text, "Dělení nulou");
}

void ToolkitTest::processMessagesHandlesPendingEvents() {
    bool ran = false;
    // A zero timer fires only when events are processed, so `ran` stays false until
    // ProcessMessages.
    QTimer::singleShot(0, [&ran] { ran = true; });
    ProcessMessages();
    QVERIFY(ran);
}

// The class is declared in a .cpp file, so moc's output for it has to be included below.
OHMIRA_WIDGET_TEST_MAIN(ToolkitTest)
#include "widgets_test.moc"
