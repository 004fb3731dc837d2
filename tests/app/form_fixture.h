#pragma once

#include <memory>
#include <string>
#include <vector>

#include "main_window.h"
#include "ohmira_application.h"
#include "toolkit.h"

// What every widget test of Ohmira needs: a fresh window per test, and the window's message
// boxes recorded instead of shown, so that nothing blocks and no box goes unnoticed.
//
//     void CombinationTest::emptyValueSearchesNothing() {
//         FormFixture fixture;
//         fixture.form.BtnNajdiKombinaciClick();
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

// The main function of a widget test: the test class runs under Ohmira's application object.
#define OHMIRA_WIDGET_TEST_MAIN(TestClass)         \
    int main(int argc, char** argv) {              \
        OhmiraApplication application(argc, argv); \
        TestClass test;                            \
        return QTest::qExec(&test, argc, argv);    \
    }
