#pragma once

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTableWidget>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "text_grid.h"
#include "translation.h"

// The few controls the handlers use, with the behaviour they rely on.
// Texts are UTF-8 std::string on this side, so handlers pass the results of the plain
// computations through unchanged.

// The UTF-8 `text` as Qt holds it.
QString ToQString(std::string_view text);
// The program's Czech `czech` in the window's language (Translated), as Qt holds it. The controls
// below show every text they are given this way; numbers and values have no translation and
// stay as they are.
QString ShownText(std::string_view czech);

// Makes the Tab key go through `widgets` in their order.
void ChainTabOrder(std::span<QWidget* const> widgets);

// A single-line edit field.
class EditField : public QLineEdit {
    Q_OBJECT

  public:
    explicit EditField(QWidget* parent = nullptr);

    // The text as typed or set.
    std::string Text() const;
    // Replaces the text; raises Changed when it differs from the present one, never when equal.
    // A text of the same length keeps the cursor where it was; any other puts it at the end.
    void SetText(std::string_view text);
    // A short note at the field's right end, in the colour of a placeholder, which the text
    // does not run under. Empty: none.
    void SetNote(std::string_view note);
    std::string Note() const;
    // Makes the note follow the text: `rule` gives the note of each text the field holds.
    void SetNoteRule(std::function<std::string(std::string_view)> rule);
    // Brings the note up to the text, after the text was set with the field's signals blocked.
    void UpdateNote();

  signals:
    // After every change of the text, typed by the user or set by the program.
    void Changed();
    // The user pressed Enter (character 13) in the field; the key is not consumed.
    void EnterPressed();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString note_;
    std::function<std::string(std::string_view)> noteRule_;
};

// Makes `field`, one that takes a resistance, show what a resistor code in it reads as
// ("= 0R470" beside "0R47", CodeValueText), so that the unit list beside it is never taken to
// multiply the code.
void ShowResistanceCodeValue(EditField& field);

// A drop-down list of fixed items; the user can only pick one of them. Its open list shows the
// items close together, each as high as a line of the list's font and a pixel above and below.
class DropDownList : public QComboBox {
    Q_OBJECT

  public:
    explicit DropDownList(QWidget* parent = nullptr);

    // Replaces the items and selects none.
    void SetItems(const std::vector<std::string_view>& items);
    // The index of the selected item, -1 when none is selected.
    int ItemIndex() const;
    // Selects an item (-1: none); raises no Changed.
    void SetItemIndex(int index);
    // The text of the selected item, empty when none is selected.
    std::string Text() const;

    void showPopup() override;

  signals:
    // The user picked an item (mouse or keyboard); never raised by SetItemIndex.
    void Changed();

  protected:
    void changeEvent(QEvent* event) override;

  private:
    bool popupMade_ = false;
};

// A label whose text the program writes.
class TextLabel : public QLabel {
    Q_OBJECT

  public:
    explicit TextLabel(QWidget* parent = nullptr);

    // The shown text.
    std::string Text() const;
    // Replaces the shown text; the width follows the text, place and height stay.
    void SetText(std::string_view text);
};

// A label that looks and acts as a web link: blue bold underlined text and a hand cursor.
class LinkLabel : public QLabel {
    Q_OBJECT

  public:
    explicit LinkLabel(QWidget* parent = nullptr);

  signals:
    // The user clicked the label with the left mouse button.
    void Clicked();

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A frame around a group of controls with its caption in the top line. The line runs through the
// middle of the caption, so that the controls, placed from the box's top edge, have room below it.
class GroupBox : public QGroupBox {
    Q_OBJECT

  public:
    GroupBox(const QString& caption, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

// A cell rectangle of a string grid, bounds included, in grid rows (the header row is row 0).
struct GridRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    // Whether the cell at column, row lies inside the rectangle.
    bool Contains(int column, int row) const {
        return column >= left && column <= right && row >= top && row <= bottom;
    }
    friend bool operator==(const GridRect&, const GridRect&) = default;
};

// A table of text cells with grid lines. With a fixed header row, that row is row 0 of the
// grid: it is counted in RowCount, drawn in the button-face colour with its texts a pixel from
// the column's left edge, never selectable and stays in view when the grid scrolls. The user
// selects a rectangle of cells with the mouse or the arrow keys; Ctrl+C copies it as
// tab-separated lines. With every cell selected (Ctrl+A), Ctrl+C copies the whole grid as
// "Kopírovat vše" of its context menu does: the header row first, the cells without their
// padding (TabSeparated). The menu also offers "Uložit jako CSV…" (CommaSeparated), after the
// items the tab adds to the grid (QWidget::addAction). The Tab key reaches the grid and leaves
// it; it does not move between cells.
class StringGrid : public QTableWidget {
    Q_OBJECT

  public:
    // Draws one cell: painter, column, row and the cell's rectangle in viewport pixels.
    using CellPainter = std::function<void(QPainter&, int column, int row, const QRect&)>;

    explicit StringGrid(QWidget* parent = nullptr);

    // Gives the grid a fixed header row (true, the default) or none.
    void SetFixedHeaderRow(bool fixed);

    // Rows including the header row when the grid has one.
    int RowCount() const;
    // Sets the rows, the header row included; the header row stays at least.
    void SetRowCount(int rows);
    // Columns.
    int ColumnCount() const;
    // Sets the columns.
    void SetColumnCount(int columns);
    // Width of new columns and height of every row (the header row too), in pixels.
    void SetDefaultSizes(int columnWidth, int rowHeight);
    // The font of the header row's texts; the other rows keep the grid's font.
    void SetHeaderFont(const QFont& font);
    // Width of one column in pixels.
    void SetColumnWidth(int column, int width);
    // Width of one column in pixels.
    int ColumnWidth(int column) const;
    // Text of one cell (the header row is row 0); empty outside the grid.
    std::string Cell(int column, int row) const;
    // Writes one cell; ignored outside the grid.
    void SetCell(int column, int row, std::string_view text);
    // Gives the header cell of `column` a tooltip (ShownText); ignored outside the header row.
    void SetHeaderToolTip(int column, std::string_view text);
    // Writes rows of texts starting at `firstRow`, each row from column 0.
    void SetCells(const TextGrid& texts, int firstRow);
    // Shows the rows of `texts` after its first row, its header row, under the grid's header
    // row, which keeps its own texts; the grid then has as many rows as `texts`.
    void SetRowsUnderHeader(const TextGrid& texts);
    // The selected rectangle; while no cell is selected, the one last given to SetSelection.
    GridRect Selection() const;
    // Selects the cells of the rectangle; a rectangle outside the cells selects none.
    void SetSelection(GridRect rect);
    // Makes the grid draw its cells with `painter` instead of the default look.
    void SetCellPainter(CellPainter painter);
    // The tab-separated text of the selected cells, one line per row, as Ctrl+C copies it.
    std::string SelectionText() const;
    // Greys the texts of the rows under the header (true), for results that no longer answer
    // the inputs beside them, or shows them as usual; they can still be selected and copied.
    void SetOutOfDate(bool outOfDate);
    bool OutOfDate() const;
    // Every row, the header row first.
    TextGrid Rows() const;
    // "Kopírovat vše": the whole grid onto the clipboard.
    void CopyAll() const;
    // "Uložit jako CSV…": the whole grid into a file the user chooses. Nothing is written when
    // the user cancels; a file that cannot be written is named in a message, and a file that
    // was there before stays as it was.
    void SaveAsCsv();
    // Asks for the path of the CSV file; empty when the user cancels. A file dialog by default;
    // tests put in their own.
    std::function<QString()> ChooseCsvFile;

  signals:
    // The keyboard focus left the grid.
    void FocusLeft();
    // The context menu is about to open over grid row `row` (the header row is row 0; -1 below
    // the last row), so that the tab can set up the items it added.
    void MenuRequested(int row);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    int ModelRow(int row) const;
    void SetRow(int row, const TextRow& texts);
    QTableWidgetItem* HeaderItem(int column);

    bool fixedHeaderRow_ = true;
    bool outOfDate_ = false;
    QPalette usualLook_;  // while out of date
    GridRect parkedSelection_{-1, -1, -1, -1};
    CellPainter cellPainter_;
};

// A progress bar from 0 to a maximum. A maximum of 0 shows an empty bar, never a busy indicator.
class ProgressBar : public QProgressBar {
    Q_OBJECT

  public:
    explicit ProgressBar(QWidget* parent = nullptr);

    // The maximum.
    int Max() const;
    // Sets the maximum (negative counts as 0); the position is kept within it.
    void SetMax(int maximum);
    // The position, 0 .. Max().
    int Position() const;
    // Sets the position, kept within 0 .. Max().
    void SetPosition(int position);
    // Advances the position by one, never past the maximum.
    void Advance();

  private:
    void Refresh();

    int maximum_ = 100;
    int position_ = 0;
};

// Lets the application handle its pending events once, so that new texts are painted.
void ProcessMessages();
