#include "form_fixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <utility>

#include "number_entry.h"

namespace {

// The recorder goes in before the window exists, so that even FormCreate cannot show a box.
std::unique_ptr<TForm1> CreateRecorded(std::vector<ShownMessage>& shown) {
    SetMessageSink([&shown](const ShownMessage& message) { shown.push_back(message); });
    return std::make_unique<TForm1>();
}

}  // namespace

// shown_ is declared ahead of window_, so it already exists when the recorder takes a reference to
// it.
FormFixture::FormFixture() : window_(CreateRecorded(shown_)), form(*window_) {
    form.show();
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form)) qWarning("the window did not become active");
}

FormFixture::~FormFixture() {
    // The window goes while the recorder is still in place, so a box shown during its destruction
    // is caught too.
    window_.reset();
    SetMessageSink(nullptr);
    for (const ShownMessage& message : shown_) {
        const std::string failure =
            "message box nobody expected: [" + message.caption + "] " + message.text;
        QTest::qFail(failure.c_str(), __FILE__, __LINE__);
    }
}

void KeepSettingsAway() {
    static const QTemporaryDir folder;
    if (!folder.isValid()) qFatal("no folder for the settings of the test");
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, folder.path());
}

void UseOffscreenPlatformByDefault() {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

// Leaves the list empty, which is what keeps the destructor from reporting these boxes.
std::vector<ShownMessage> FormFixture::TakeMessages() { return std::exchange(shown_, {}); }

void PickItem(DropDownList& list, int index) {
    list.setCurrentIndex(index);
    // setCurrentIndex does not emit activated, which Qt keeps for choices made by the user, so it
    // is sent by hand.
    emit list.activated(index);
}

void Retype(EditField& field, const QString& text) {
    field.setFocus();
    field.selectAll();
    // Typing an empty text would send no key and leave the selected text in place.
    if (text.isEmpty()) {
        QTest::keyClick(&field, Qt::Key_Delete);
    } else {
        QTest::keyClicks(&field, text);
    }
}

std::string WithSeparator(const char* whole, const char* fraction) {
    return std::string(whole) + SystemDecimalSeparator() + fraction;
}

TextRow RowOf(const StringGrid& grid, int row) {
    TextRow cells;
    for (int column = 0; column < grid.ColumnCount(); ++column)
        cells.push_back(grid.Cell(column, row));
    return cells;
}

TextGrid RowsOf(const StringGrid& grid) {
    TextGrid rows;
    for (int row = 0; row < grid.RowCount(); ++row) rows.push_back(RowOf(grid, row));
    return rows;
}

QtOwnTexts QtOwnTextsOf(EditField& field) {
    // An action's text can read "&Undo\tCtrl+Z"; without the "&" and cut at the tab it is "Undo".
    const auto withoutMnemonic = [](QString text) { return text.remove('&').section('\t', 0, 0); };
    QtOwnTexts texts;
    // createStandardContextMenu hands the menu over to its caller, who has to delete it.
    const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    for (const QAction* action : menu->actions())
        texts.fieldMenu << withoutMnemonic(action->text());
    const QMessageBox box(QMessageBox::Question, "Ohmira", "",
                          QMessageBox::Ok | QMessageBox::Cancel);
    texts.cancelButton = withoutMnemonic(box.button(QMessageBox::Cancel)->text());
    return texts;
}

BusyView BusyViewOf(const TForm1& form, const TextLabel& status) {
    return {form.isEnabled(), status.Text(), form.PBVypocetPozice->Max(),
            form.PBVypocetPozice->Position()};
}
