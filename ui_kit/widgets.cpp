#include "widgets.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QSaveFile>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>
#include <algorithm>
#include <limits>
#include <utility>

#include "file_dialog.h"
#include "grid_export.h"
#include "handler_errors.h"
#include "number_entry.h"
#include "resistance_entry.h"

namespace {

std::string ToStdString(const QString& text) { return text.toStdString(); }

// Paints the cells of a StringGrid through its CellPainter.
class OwnerDrawDelegate : public QStyledItemDelegate {
  public:
    OwnerDrawDelegate(StringGrid* grid, StringGrid::CellPainter painter)
        : QStyledItemDelegate(grid), grid_(grid), painter_(std::move(painter)) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        painter->save();
        painter->setFont(grid_->font());
        painter_(*painter, index.column(),
                 index.row() + (grid_->horizontalHeader()->isHidden() ? 0 : 1), option.rect);
        painter->restore();
    }

  private:
    StringGrid* grid_;
    StringGrid::CellPainter painter_;
};

// Where a header text starts in its column, in pixels. The texts bring their own leading spaces,
// and the longest fill their column but for a few pixels, which the style's own label, with its
// wider margins, would cut off.
constexpr int HeaderTextIndent = 1;

// The header row of a StringGrid: the style's section with its text from HeaderTextIndent, cut
// before the column's separator line.
class GridHeader : public QHeaderView {
  public:
    explicit GridHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

  protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override {
        QStyleOptionHeader section;
        initStyleOption(&section);
        initStyleOptionForIndex(&section, logicalIndex);
        section.rect = rect;
        const QString text = std::exchange(section.text, QString());
        // The common style leaves the painter clipped to nothing after a header section.
        painter->save();
        style()->drawControl(QStyle::CE_Header, &section, painter, this);
        painter->restore();
        painter->setPen(section.palette.color(QPalette::ButtonText));
        painter->drawText(rect.adjusted(HeaderTextIndent, 0, -1, 0),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    }
};

// The items of a DropDownList's open list, each as high as a line of the list's font and a
// pixel above and below; the style would space them as menu entries.
class ListItemDelegate : public QStyledItemDelegate {
  public:
    explicit ListItemDelegate(QComboBox* list) : QStyledItemDelegate(list), list_(list) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(),
                list_->fontMetrics().height() + 2};
    }

  private:
    QComboBox* list_;
};

}  // namespace

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString ShownText(std::string_view czech) { return ToQString(Translated(czech)); }

void ChainTabOrder(std::span<QWidget* const> widgets) {
    for (std::size_t i = 1; i < widgets.size(); ++i)
        QWidget::setTabOrder(widgets[i - 1], widgets[i]);
}

EditField::EditField(QWidget* parent) : QLineEdit(parent) {
    setMaxLength(std::numeric_limits<int>::max());
    connect(this, &QLineEdit::textChanged, this, &EditField::Changed);
    connect(this, &QLineEdit::returnPressed, this, &EditField::EnterPressed);
    connect(this, &QLineEdit::textChanged, this, &EditField::UpdateNote);
}

std::string EditField::Text() const { return ToStdString(text()); }

// Room between the text and the note, and between the note and the frame, in pixels.
constexpr int NoteGap = 3;

void EditField::SetNote(std::string_view note) {
    const QString shown = ToQString(note);
    if (shown == note_) return;
    note_ = shown;
    const int room = note_.isEmpty() ? 0 : fontMetrics().horizontalAdvance(note_) + 2 * NoteGap;
    setTextMargins(0, 0, room, 0);
    update();
}

std::string EditField::Note() const { return ToStdString(note_); }

void EditField::SetNoteRule(std::function<std::string(std::string_view)> rule) {
    noteRule_ = std::move(rule);
    UpdateNote();
}

void EditField::UpdateNote() {
    if (noteRule_) SetNote(noteRule_(Text()));
}

void EditField::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    if (note_.isEmpty()) return;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::PlaceholderText));
    painter.drawText(rect().adjusted(0, 0, -NoteGap - 1, 0),
                     Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, note_);
}

void ShowResistanceCodeValue(EditField& field) {
    field.SetNoteRule(
        [](std::string_view text) { return CodeValueText(text, SystemDecimalSeparator()); });
}

void EditField::SetText(std::string_view text) {
    const QString newText = ToQString(text);
    if (newText == this->text()) return;
    const HandlerErrorScope changeHandler(HandlerErrorScope::Kind::Collect);
    // A text as long as the present one is the same text repaired (its decimal separators made
    // the system's) while the user types: the cursor stays where the user is typing.
    const bool repaired = newText.size() == this->text().size();
    const int cursor = cursorPosition();
    setText(newText);
    if (repaired) setCursorPosition(cursor);
    changeHandler.RethrowCollected();
}

DropDownList::DropDownList(QWidget* parent) : QComboBox(parent) {
    setEditable(false);
    connect(this, &QComboBox::activated, this, &DropDownList::Changed);
}

void DropDownList::SetItems(const std::vector<std::string_view>& items) {
    clear();
    for (const std::string_view item : items) addItem(ShownText(item));
    setCurrentIndex(-1);
}

int DropDownList::ItemIndex() const { return currentIndex(); }

void DropDownList::SetItemIndex(int index) { setCurrentIndex(index); }

std::string DropDownList::Text() const { return ToStdString(currentText()); }

void DropDownList::showPopup() {
    if (!popupMade_) {
        popupMade_ = true;
        setItemDelegate(new ListItemDelegate(this));
        // What the font changes before the list was made would have done to it.
        QEvent fontChange(QEvent::FontChange);
        QComboBox::changeEvent(&fontChange);
    }
    QComboBox::showPopup();
}

void DropDownList::changeEvent(QEvent* event) {
    // QComboBox makes its open list, with a view and a window, to give it a new font; the
    // window has dozens of lists and a user opens few of them, so the list is made on first use.
    if (event->type() == QEvent::FontChange && !popupMade_) {
        QWidget::changeEvent(event);
        updateGeometry();
        return;
    }
    QComboBox::changeEvent(event);
}

TextLabel::TextLabel(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

std::string TextLabel::Text() const { return ToStdString(text()); }

void TextLabel::SetText(std::string_view text) {
    setText(ShownText(text));
    // Labels size themselves to their text, so a longer status or result is never cut.
    resize(sizeHint().width(), height());
}

LinkLabel::LinkLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
    QPalette linkPalette = palette();
    linkPalette.setColor(QPalette::WindowText, Qt::blue);
    setPalette(linkPalette);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Clicked();
}

GroupBox::GroupBox(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {}

void GroupBox::paintEvent(QPaintEvent*) {
    constexpr int captionLeft = 8;
    constexpr int captionPadding = 2;
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    const QRect caption(captionLeft, 0, metrics.horizontalAdvance(title()) + 2 * captionPadding,
                        metrics.height());
    // An etched line, a shadow line with a light one a pixel to the right and below, broken
    // where the caption stands.
    painter.setClipRegion(QRegion(rect()).subtracted(caption));
    const QRect line(0, caption.center().y(), width() - 2, height() - caption.center().y() - 2);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(line);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(line.translated(1, 1));
    painter.setClipping(false);
    style()->drawItemText(&painter, caption, Qt::AlignCenter | Qt::TextSingleLine, palette(),
                          isEnabled(), title(), QPalette::WindowText);
}

StringGrid::StringGrid(QWidget* parent) : QTableWidget(parent) {
    setHorizontalHeader(new GridHeader(this));
    verticalHeader()->hide();
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(0);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    setFocusPolicy(Qt::StrongFocus);
    ChooseCsvFile = [this] {
        return AskForFileToSave(
            *this, QT_TRANSLATE_NOOP("Ohmira", "Uložit jako CSV"),
            QT_TRANSLATE_NOOP("Ohmira", "Soubory CSV (*.csv);;Všechny soubory (*)"), "csv");
    };
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setShowGrid(true);
}

void StringGrid::SetFixedHeaderRow(bool fixed) {
    fixedHeaderRow_ = fixed;
    horizontalHeader()->setVisible(fixed);
}

void StringGrid::SetDefaultSizes(int columnWidth, int rowHeight) {
    horizontalHeader()->setDefaultSectionSize(columnWidth);
    verticalHeader()->setDefaultSectionSize(rowHeight);
    horizontalHeader()->setFixedHeight(rowHeight);
}

void StringGrid::SetHeaderFont(const QFont& font) { horizontalHeader()->setFont(font); }

int StringGrid::RowCount() const { return rowCount() + (fixedHeaderRow_ ? 1 : 0); }

void StringGrid::SetRowCount(int rows) { setRowCount(std::max(ModelRow(rows), 0)); }

int StringGrid::ColumnCount() const { return columnCount(); }

void StringGrid::SetColumnCount(int columns) {
    const int before = columnCount();
    setColumnCount(std::max(columns, 0));
    // Without an item of its own, a header section would show its column number.
    for (int column = before; column < columnCount(); ++column) HeaderItem(column);
}

void StringGrid::SetColumnWidth(int column, int width) { setColumnWidth(column, width); }

int StringGrid::ColumnWidth(int column) const { return columnWidth(column); }

int StringGrid::ModelRow(int row) const { return fixedHeaderRow_ ? row - 1 : row; }

QTableWidgetItem* StringGrid::HeaderItem(int column) {
    QTableWidgetItem* header = horizontalHeaderItem(column);
    if (!header) {
        header = new QTableWidgetItem(QString());
        setHorizontalHeaderItem(column, header);
    }
    return header;
}

std::string StringGrid::Cell(int column, int row) const {
    if (column < 0 || column >= columnCount() || row < 0 || row >= RowCount()) return {};
    const QTableWidgetItem* cell =
        fixedHeaderRow_ && row == 0 ? horizontalHeaderItem(column) : item(ModelRow(row), column);
    return cell ? ToStdString(cell->text()) : std::string();
}

void StringGrid::SetCell(int column, int row, std::string_view text) {
    if (column < 0 || column >= columnCount() || row < 0 || row >= RowCount()) return;
    if (fixedHeaderRow_ && row == 0) {
        HeaderItem(column)->setText(ShownText(text));
        return;
    }
    QTableWidgetItem* cell = item(ModelRow(row), column);
    if (!cell) {
        cell = new QTableWidgetItem();
        setItem(ModelRow(row), column, cell);
    }
    cell->setText(ShownText(text));
}

void StringGrid::SetHeaderToolTip(int column, std::string_view text) {
    if (!fixedHeaderRow_ || column < 0 || column >= columnCount()) return;
    HeaderItem(column)->setToolTip(ShownText(text));
}

void StringGrid::SetRow(int row, const TextRow& texts) {
    for (std::size_t column = 0; column < texts.size(); ++column) {
        SetCell(static_cast<int>(column), row, texts[column]);
    }
}

void StringGrid::SetCells(const TextGrid& texts, int firstRow) {
    for (std::size_t r = 0; r < texts.size(); ++r) SetRow(firstRow + static_cast<int>(r), texts[r]);
}

void StringGrid::SetRowsUnderHeader(const TextGrid& texts) {
    SetRowCount(static_cast<int>(texts.size()));
    for (std::size_t row = 1; row < texts.size(); ++row) SetRow(static_cast<int>(row), texts[row]);
}

GridRect StringGrid::Selection() const {
    const QList<QTableWidgetSelectionRange> ranges = selectedRanges();
    if (ranges.isEmpty()) return parkedSelection_;
    const QTableWidgetSelectionRange& range = ranges.front();
    const int headerRows = fixedHeaderRow_ ? 1 : 0;
    return {range.leftColumn(), range.topRow() + headerRows, range.rightColumn(),
            range.bottomRow() + headerRows};
}

void StringGrid::SetSelection(GridRect rect) {
    clearSelection();
    selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    parkedSelection_ = rect;
    const int top = std::max(ModelRow(rect.top), 0);
    const int bottom = std::min(ModelRow(rect.bottom), rowCount() - 1);
    const int left = std::max(rect.left, 0);
    const int right = std::min(rect.right, columnCount() - 1);
    if (top > bottom || left > right) return;
    setCurrentCell(top, left, QItemSelectionModel::NoUpdate);
    setRangeSelected(QTableWidgetSelectionRange(top, left, bottom, right), true);
}

void StringGrid::SetCellPainter(CellPainter painter) {
    setItemDelegate(new OwnerDrawDelegate(this, std::move(painter)));
}

std::string StringGrid::SelectionText() const {
    if (selectedRanges().isEmpty()) return {};
    const GridRect rect = Selection();
    std::string text;
    for (int row = rect.top; row <= rect.bottom; ++row) {
        for (int column = rect.left; column <= rect.right; ++column) {
            if (column > rect.left) text += '\t';
            text += Cell(column, row);
        }
        text += '\n';
    }
    return text;
}

void StringGrid::SetOutOfDate(bool outOfDate) {
    if (outOfDate == outOfDate_) return;
    outOfDate_ = outOfDate;
    if (!outOfDate) {
        setPalette(usualLook_);
        return;
    }
    usualLook_ = palette();
    QPalette grey = usualLook_;
    const QColor greyText = grey.color(QPalette::Disabled, QPalette::Text);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        grey.setColor(group, QPalette::Text, greyText);
    setPalette(grey);
}

bool StringGrid::OutOfDate() const { return outOfDate_; }

TextGrid StringGrid::Rows() const {
    TextGrid rows;
    for (int row = 0; row < RowCount(); ++row) {
        TextRow cells;
        for (int column = 0; column < ColumnCount(); ++column) cells.push_back(Cell(column, row));
        rows.push_back(std::move(cells));
    }
    return rows;
}

void StringGrid::CopyAll() const {
    QGuiApplication::clipboard()->setText(ToQString(TabSeparated(Rows())));
}

void StringGrid::SaveAsCsv() {
    const QString path = ChooseCsvFile();
    if (path.isEmpty()) return;
    // Written whole or not at all: the file takes the new text only once all of it is out.
    QSaveFile file(path);
    const std::string text = CommaSeparated(Rows());
    const bool saved = file.open(QIODevice::WriteOnly) &&
                       file.write(text.data(), static_cast<qint64>(text.size())) ==
                           static_cast<qint64>(text.size()) &&
                       file.commit();
    if (!saved) {
        ShowErrorMessage(this, Translated(QT_TRANSLATE_NOOP("Ohmira", "Soubor %1 nelze uložit: %2"),
                                          {path.toStdString(), file.errorString().toStdString()}));
    }
}

void StringGrid::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        const bool everything = rowCount() > 0 && columnCount() > 0 &&
                                selectedIndexes().size() == rowCount() * columnCount();
        if (everything) {
            CopyAll();
        } else {
            QGuiApplication::clipboard()->setText(ToQString(SelectionText()));
        }
        event->accept();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

void StringGrid::contextMenuEvent(QContextMenuEvent* event) {
    const int modelRow = rowAt(event->pos().y());  // the event comes from the viewport
    emit MenuRequested(modelRow < 0 ? -1 : modelRow + (fixedHeaderRow_ ? 1 : 0));
    QMenu menu(this);
    menu.addActions(actions());
    if (!actions().isEmpty()) menu.addSeparator();
    menu.addAction(ShownText(QT_TRANSLATE_NOOP("Ohmira", "Kopírovat vše")), this,
                   [this] { RunHandler([this] { CopyAll(); }); });
    menu.addAction(ShownText(QT_TRANSLATE_NOOP("Ohmira", "Uložit jako CSV…")), this,
                   [this] { RunHandler([this] { SaveAsCsv(); }); });
    menu.exec(event->globalPos());
}

void StringGrid::focusOutEvent(QFocusEvent* event) {
    QTableWidget::focusOutEvent(event);
    // Switching to another window or opening a menu keeps the focus in the grid.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    emit FocusLeft();
}

ProgressBar::ProgressBar(QWidget* parent) : QProgressBar(parent) {
    setTextVisible(false);
    Refresh();
}

int ProgressBar::Max() const { return maximum_; }

void ProgressBar::SetMax(int maximum) {
    maximum_ = std::max(maximum, 0);
    position_ = std::min(position_, maximum_);
    Refresh();
}

int ProgressBar::Position() const { return position_; }

void ProgressBar::SetPosition(int position) {
    position_ = std::clamp(position, 0, maximum_);
    Refresh();
}

void ProgressBar::Advance() { SetPosition(position_ + 1); }

void ProgressBar::Refresh() {
    // QProgressBar turns a range of 0 .. 0 into a busy indicator; an empty bar is meant.
    setRange(0, std::max(maximum_, 1));
    setValue(position_);
}

void ProcessMessages() {
    const HandlerErrorScope handlersReportTheirOwn(HandlerErrorScope::Kind::Report);
    QCoreApplication::processEvents();
}
