#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <string>
#include <vector>

#include "handler_errors.h"
#include "main_window.h"
#include "ohmira_application.h"
#include "text_grid.h"
#include "widgets.h"

// What every widget test of Ohmira needs: a fresh window per test, and the window's message
// boxes recorded instead of shown, so that nothing blocks and no box goes unnoticed.
//
//     void CombinationTest::emptyValueSearchesNothing() {
//         FormFixture fixture;
//         fixture.form.TSKombinace->BtnNajdiKombinaciClick();
//         QVERIFY(fixture.TakeMessages().empty());
//     }
//
// A test that expects a box takes it with TakeMessages and compares it; a box still untaken
// when the fixture ends fails the running test.
class FormFixture {
  public:
    // Installs the recorder, then creates the window (FormCreate has run) and shows it.
    FormFixture();
    // Removes the recorder; fails the running test for every box that was not taken.
    ~FormFixture();

    FormFixture(const FormFixture&) = delete;
    FormFixture& operator=(const FormFixture&) = delete;

    // The boxes shown since the last call, oldest first.
    std::vector<ShownMessage> TakeMessages();

  private:
    std::vector<ShownMessage> shown_;
    std::unique_ptr<TForm1> window_;

  public:
    TForm1& form;
};

// Selects item `index` of `list` as the user would, so that its Changed handlers run.
void PickItem(DropDownList& list, int index);

// Replaces the whole text of `field` as the user does: focus it, select everything, then type
// `text`, or press Delete when `text` is empty.
void Retype(EditField& field, const QString& text);

// `whole`, the decimal separator of the system and `fraction`: "4,7" from "4" and "7" on a
// comma system.
std::string WithSeparator(const char* whole, const char* fraction);

// The texts of one row of `grid`, column by column; row 0 is the header row.
TextRow RowOf(const StringGrid& grid, int row);
// Every row of `grid`, the header row first.
TextGrid RowsOf(const StringGrid& grid);

// What a search's busy state shows at one moment: whether the window takes input, the tab's
// status text and the progress bar.
struct BusyView {
    bool enabled;
    std::string status;
    int barMax;
    int barPosition;
};
// The busy state of `form` with `status`, the status label of the searching tab.
BusyView BusyViewOf(const TForm1& form, const TextLabel& status);

// Texts that Qt itself shows in the window, without their "&" mnemonics and shortcuts: the items
// of a field's context menu, and the Cancel button of a message box.
struct QtOwnTexts {
    QStringList fieldMenu;
    QString cancelButton;
};
QtOwnTexts QtOwnTextsOf(EditField& field);

// Widget tests draw on the offscreen platform unless the environment names another one, so
// they run alike from ctest, from a terminal and on a machine without a display.
void UseOffscreenPlatformByDefault();

// Points every QSettings of the user's scope (the window's memory, Qt's file dialog) to a
// folder of the test's own, removed when it ends, so that no test reads or writes the user's
// settings. Called before anything makes a QSettings.
void KeepSettingsAway();

// The main function of a widget test: the test class runs under Ohmira's application object.
#define OHMIRA_WIDGET_TEST_MAIN(TestClass)         \
    int main(int argc, char** argv) {              \
        UseOffscreenPlatformByDefault();           \
        KeepSettingsAway();                        \
        OhmiraApplication application(argc, argv); \
        TestClass test;                            \
        return QTest::qExec(&test, argc, argv);    \
    }
