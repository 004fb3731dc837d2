// The "Kombinace" tab as the user works it: typing, the button, the lists, the check box, the
// Enter key, the messages and the busy state. Runs under a full-stop and a comma locale; the
// window reads the separator from the system.
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <stdexcept>
#include <string>
#include <vector>

#include "combination_grid.h"
#include "form_fixture.h"
#include "number_entry.h"

namespace {

constexpr int R = 0, k = 1, M = 2;
constexpr int E12 = 1, E24 = 2, E96 = 4, E192 = 5;

using Row = TextRow;

const Row Header{" Výsledek [Ohm]", " R1 [Ohm]", " R2 [Ohm]", " Chyba [%]", " Rozdíl [Ohm]"};
// A grid without any result shows this single row under the header, so it has two rows in all.
const Row NotAvailable{"NA", "NA", "NA", "NA", "NA"};

void ClickSearch(TForm1& form) {
    QTest::mouseClick(form.TSKombinace->BtnNajdiKombinaci, Qt::LeftButton);
}

void ClickKnownResistor(TForm1& form) {
    QTest::mouseClick(form.TSKombinace->CBKombinacePevny, Qt::LeftButton, {},
                      QPoint(6, form.TSKombinace->CBKombinacePevny->height() / 2));
}

// Searches 4.7 k in E12, which fills both grids with ten rows.
void SearchFullGrids(TForm1& form) {
    Retype(*form.TSKombinace->EHodnota, "4.7");
    ClickSearch(form);
    QCOMPARE(form.TSKombinace->SGSeriove->RowCount(), 11);
    QCOMPARE(form.TSKombinace->SGParalelni->RowCount(), 11);
}

// What the tab shows of a search's outcome, to see that a failed search changes none of it.
struct Shown {
    std::vector<Row> series, parallel;
    std::string status;
    int barMax, barPosition;
    // The defaulted comparison covers every member, so one differing cell, an extra row, another
    // status text or a moved bar makes two snapshots unequal.
    bool operator==(const Shown&) const = default;
};

Shown ShownBy(const TForm1& form) {
    return {RowsOf(*form.TSKombinace->SGSeriove), RowsOf(*form.TSKombinace->SGParalelni),
            form.TSKombinace->LblStatusPopis->Text(), form.PBVypocetPozice->Max(),
            form.PBVypocetPozice->Position()};
}

// The best parallel result for a wanted 1 k with 4k70 known: 1200 * 4700 / 5900 = 955.9, shown as
// 956R. That is 44.07 below 1000, hence -4.407 % and -44R1.
const Row KnownParallelFirst{" 956R", " 1k20", " 4k70", "-4.407", "-44R1"};

}  // namespace

class CombinationFormTest : public QObject {
    Q_OBJECT

  private slots:
    void startsAsTheWindowCreatedIt() {
        FormFixture fixture;
        TForm1& form = fixture.form;
        QCOMPARE(form.TSKombinace->EHodnota->Text(), "");
        QVERIFY(form.TSKombinace->EHodnota->isEnabled());
        QCOMPARE(form.TSKombinace->CBNasobitel->ItemIndex(), k);
        QVERIFY(!form.TSKombinace->CBKombinacePevny->isChecked());
        QCOMPARE(form.TSKombinace->EHodnota2->Text(), "");
        QVERIFY(!form.TSKombinace->EHodnota2->isEnabled());
        QCOMPARE(form.TSKombinace->CBNasobitel2->ItemIndex(), k);
        QVERIFY(!form.TSKombinace->CBNasobitel2->isEnabled());
        QCOMPARE(form.TSKombinace->CBRady->ItemIndex(), E12);
        QCOMPARE(form.TSKombinace->LblStatusPopis->Text(), "          ");
        for (const StringGrid* grid :
             {form.TSKombinace->SGSeriove, form.TSKombinace->SGParalelni}) {
            QCOMPARE(grid->ColumnCount(), 5);
            const std::vector<Row> empty(4, Row(5, ""));
            std::vector<Row> expected{Header};
            expected.insert(expected.end(), empty.begin(), empty.end());
            QCOMPARE(RowsOf(*grid), expected);
            for (int column = 0; column < 5; ++column) {
                QCOMPARE(grid->ColumnWidth(column), CombinationGridColumnWidths[column]);
            }
        }
        QCOMPARE(form.TSKombinace->CombinationResults.SeriesResults.Count(), std::size_t{0});
        QCOMPARE(form.TSKombinace->CombinationResults.ParallelResults.Count(), std::size_t{0});
    }

    void typedValueIsRepairedAndSearched_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("comma") << "4,7";
        QTest::newRow("full stop") << "4.7";
    }
    void typedValueIsRepairedAndSearched() {
        QFETCH(QString, typed);
        FormFixture fixture;
        TForm1& form = fixture.form;
        Retype(*form.TSKombinace->EHodnota, typed);
        ClickSearch(form);
        QCOMPARE(form.TSKombinace->EHodnota->Text(), WithSeparator("4", "7"));
        QCOMPARE(RowOf(*form.TSKombinace->SGSeriove, 0), Header);
        QCOMPARE(RowOf(*form.TSKombinace->SGSeriove, 1),
                 (Row{" 4k70", " 0R00", " 4k70", "0.000", " 0R00"}));
        QCOMPARE(RowOf(*form.TSKombinace->SGSeriove, 10),
                 (Row{" 4k70", " 0R47", " 4k70", "0.010", " 0R47"}));
        QCOMPARE(RowOf(*form.TSKombinace->SGParalelni, 1),
                 (Row{" 4k70", " 4k70", " 82M0", "-0.006", "-0R27"}));
        QCOMPARE(form.TSKombinace->SGSeriove->RowCount(), 11);
        QCOMPARE(form.TSKombinace->SGParalelni->RowCount(), 11);
    }

    void pickingAListItemSearchesAgain() {
        FormFixture fixture;
        TForm1& form = fixture.form;
        Retype(*form.TSKombinace->EHodnota, "4.7");
        form.TSKombinace->CBNasobitel->SetItemIndex(R);
        form.TSKombinace->CBRady->SetItemIndex(E192);
        // the program setting a list searches nothing
        QCOMPARE(form.TSKombinace->SGSeriove->Cell(0, 1), "");
        PickItem(*form.TSKombinace->CBRady, E12);
        QCOMPARE(RowOf(*form.TSKombinace->SGSeriove, 1),
                 (Row{" 4R70", " 0R00", " 4R70", "0.000", " 0R00"}));
        PickItem(*form.TSKombinace->CBNasobitel, k);
        QCOMPARE(RowOf(*form.TSKombinace->SGSeriove, 1),
                 (Row{" 4k70", " 0R00", " 4k70", "0.000", " 0R00"}));
        Retype(*form.TSKombinace->EHodnota, "0.05");
        PickItem(*form.TSKombinace->CBNasobitel, R);
        PickItem(*form.TSKombinace->CBRady, E192);
        QCOMPARE(RowsOf(*form.TSKombinace->SGSeriove), (std::vector<Row>{Header, NotAvailable}));
        QCOMPARE(RowOf(*form.TSKombinace->SGParalelni, 1),
                 (Row{" 0R05", " 0R10", " 0R10", "0.000", " 0R00"}));
    }

    void wrongInputShowsItsMessageAndChangesNoResult_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("unit");
        QTest::addColumn<bool>("known");
        QTest::addColumn<QString>("fixed");
        QTest::addColumn<int>("fixedUnit");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty value") << "" << k << false << "" << k << "";
        QTest::newRow("empty known value") << "1" << k << true << "" << k << "";
        QTest::newRow("letters") << "abc" << k << false << "" << k << "Zadaný řetězec není číslo";
        QTest::newRow("too small")
            << "0.009" << R << false << "" << k << "Zadaná hodnota je mimo rozsah";
        QTest::newRow("too large")
            << "101" << M << false << "" << k << "Zadaná hodnota je mimo rozsah";
        QTest::newRow("known too large")
            << "4.7" << k << true << "200" << M << "Zadaná pevná hodnota je mimo rozsah";
        QTest::newRow("wanted before known")
            << "101" << M << true << "200" << M << "Zadaná hodnota je mimo rozsah";
        QTest::newRow("known not a number")
            << "1" << k << true << "x" << M << "Zadaný řetězec není číslo";
    }
    void wrongInputShowsItsMessageAndChangesNoResult() {
        QFETCH(QString, value);
        QFETCH(int, unit);
        QFETCH(bool, known);
        QFETCH(QString, fixed);
        QFETCH(int, fixedUnit);
        QFETCH(QString, message);
        FormFixture fixture;
        TForm1& form = fixture.form;
        SearchFullGrids(form);
        if (known) {
            ClickKnownResistor(form);
            QVERIFY(fixture.TakeMessages().empty());
        }
        const Shown before = ShownBy(form);
        form.TSKombinace->EHodnota->SetText(value.toStdString());
        form.TSKombinace->CBNasobitel->SetItemIndex(unit);
        form.TSKombinace->EHodnota2->SetText(fixed.toStdString());
        form.TSKombinace->CBNasobitel2->SetItemIndex(fixedUnit);
        ClickSearch(form);
        const std::vector<ShownMessage> shown = fixture.TakeMessages();
        if (message.isEmpty()) {
            QVERIFY(shown.empty());
        } else {
            QCOMPARE(shown.size(), std::size_t{1});
            QCOMPARE(shown[0].caption, "Chyba");
            QCOMPARE(QString::fromStdString(shown[0].text), message);
        }
        QVERIFY(ShownBy(form) == before);
        QVERIFY(form.isEnabled());
    }

    void theRepairedTextStaysAfterAMessage() {
        FormFixture fixture;
        TForm1& form = fixture.form;
        Retype(*form.TSKombinace->EHodnota, "1.000,5");
        ClickSearch(form);
        QCOMPARE(fixture.TakeMessages().size(), std::size_t{1});
        const std::string separator(1, SystemDecimalSeparator());
        QCOMPARE(form.TSKombinace->EHodnota->Text(), "1" + separator + "000" + separator + "5");
    }

    void garbageInTheUntickedKnownFieldIsIgnored() {
        FormFixture fixture;
        TForm1& form = fixture.form;
        form.TSKombinace->EHodnota2->SetText("x.y,z");
        Retype(*form.TSKombinace->EHodnota, "4.7");
        ClickSearch(form);
        QCOMPARE(form.TSKombinace->EHodnota2->Text(), "x.y,z");
        QCOMPARE(form.TSKombinace->SGSeriove->Cell(0, 1), " 4k70");
    }

    void checkBoxSwitchesTheKnownResistorModeAndSearchesAgain() {
        FormFixture fixture;
        TForm1& form = fixture.form;
        Retype(*form.TSKombinace->EHodnota, "1");
        ClickSearch(form);
        const Shown general = ShownBy(form);

        ClickKnownResistor(form);
        QVERIFY(form.TSKombinace->CBKombinacePevny->isChecked());
        QVERIFY(form.TSKombinace->EHodnota2->isEnabled());
        QVERIFY(form.TSKombinace->CBNasobitel2->isEnabled());
        QVERIFY2(ShownBy(form) == general, "an empty known value searches nothing");

        Retype(*form.TSKombinace->EHodnota2, "4700");
        PickItem(*form.TSKombinace->CBNasobitel2, R);
        QCOMPARE(RowsOf(*form.TSKombinace->SGSeriove), (std::vector<Row>{Header, NotAvailable}));
        QCOMPARE(form.TSKombinace->SGParalelni->RowCount(), 6);
        QCOMPARE(RowOf(*form.TSKombinace->SGParalelni, 1), KnownParallelFirst);
        QCOMPARE(RowOf(*form.TSKombinace->SGParalelni, 5),
                 (Row{" 698R", " 820R", " 4k70", "-30.181", "-302R"}));

        ClickKnownResistor(form);
        QVERIFY(!form.TSKombinace->EHodnota2->isEnabled());
        QVERIFY(!form.TSKombinace->CBNasobitel2->isEnabled());
        QCOMPARE(form.TSKombinace->EHodnota2->Text(), "4700");
        QCOMPARE(form.TSKombinace->CBNasobitel2->ItemIndex(), R);
        QVERIFY2(ShownBy(form) == general, "unticking searches again without the known resistor");
    }

    void knownResistorEqualToTheWantedValueShowsItAlone() {
        FormFixture fixture;
        TForm1& form = fixture.form;
        ClickKnownResistor(form);
        Retype(*form.TSKombinace->EHodnota2, "4,7");
        Retype(*form.TSKombinace->EHodnota, "4.7");
        ClickSearch(form);
        QCOMPARE(form.TSKombinace->EHodnota2->Text(), WithSeparator("4", "7"));
        QCOMPARE(RowOf(*form.TSKombinace->SGSeriove, 1),
                 (Row{" 4k70", " 0R00", " 4k70", "0.000", " 0R00"}));
        QCOMPARE(RowsOf(*form.TSKombinace->SGParalelni), (std::vector<Row>{Header, NotAvailable}));
    }

    void enterInEitherValueFieldSearches() {
        FormFixture fixture;
        TForm1& form = fixture.form;
        form.TSKombinace->EHodnota->setFocus();
        QTest::keyClick(form.TSKombinace->EHodnota, Qt::Key_Return);
        // Enter in an empty field searches nothing
        QCOMPARE(form.TSKombinace->SGSeriove->Cell(0, 1), "");

        QTest::keyClicks(form.TSKombinace->EHodnota, "2.2");
        QTest::keyClick(form.TSKombinace->EHodnota, Qt::Key_Return);
        QCOMPARE(RowOf(*form.TSKombinace->SGSeriove, 1),
                 (Row{" 2k20", " 0R00", " 2k20", "0.000", " 0R00"}));
        QCOMPARE(RowOf(*form.TSKombinace->SGSeriove, 2),
                 (Row{" 2k20", " 1k00", " 1k20", "0.000", " 0R00"}));
        QVERIFY2(form.TSKombinace->EHodnota->hasFocus(), "the user goes on typing where he was");

        ClickKnownResistor(form);
        Retype(*form.TSKombinace->EHodnota, "1");
        Retype(*form.TSKombinace->EHodnota2, "4700");
        form.TSKombinace->CBNasobitel2->SetItemIndex(R);
        QTest::keyClick(form.TSKombinace->EHodnota2, Qt::Key_Return);
        QCOMPARE(RowOf(*form.TSKombinace->SGParalelni, 1), KnownParallelFirst);
    }

    void fewerResultsLeaveNoOldRows() {
        FormFixture fixture;
        TForm1& form = fixture.form;
        SearchFullGrids(form);
        ClickKnownResistor(form);
        Retype(*form.TSKombinace->EHodnota, "1");
        Retype(*form.TSKombinace->EHodnota2, "4700");
        PickItem(*form.TSKombinace->CBNasobitel2, R);
        QCOMPARE(RowsOf(*form.TSKombinace->SGSeriove), (std::vector<Row>{Header, NotAvailable}));
        const std::vector<Row> parallel = RowsOf(*form.TSKombinace->SGParalelni);
        QCOMPARE(parallel.size(), std::size_t{6});
        for (std::size_t row = 1; row < parallel.size(); ++row) QCOMPARE(parallel[row][2], " 4k70");
    }

    void windowIsDisabledWhileSearchingAndEnabledAfter() {
        FormFixture fixture;
        TForm1& form = fixture.form;
        Retype(*form.TSKombinace->EHodnota, "4.8");
        std::vector<BusyView> seen;
        // Runs when the search lets pending events through, right after it shows its first stage.
        QTimer::singleShot(
            0, &form, [&] { seen.push_back(BusyViewOf(form, *form.TSKombinace->LblStatusPopis)); });
        form.TSKombinace->BtnNajdiKombinaciClick();
        QCOMPARE(seen.size(), std::size_t{1});
        QVERIFY(!seen[0].enabled);
        QCOMPARE(seen[0].status, "Hledání...");
        QCOMPARE(seen[0].barMax, 8);
        QCOMPARE(seen[0].barPosition, 0);
        QVERIFY(form.isEnabled());
        QCOMPARE(form.TSKombinace->LblStatusPopis->Text(), "");
        QCOMPARE(form.PBVypocetPozice->Max(),
                 static_cast<int>(form.TSKombinace->CombinationResults.ParallelResults.Count()));
        QCOMPARE(form.PBVypocetPozice->Position(), form.PBVypocetPozice->Max());
    }

    void theStatusTellsAValueOfTheSeries_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("series");
        QTest::addColumn<QString>("status");
        QTest::newRow("4k7 in E12") << "4.7" << E12 << "4k7 je hodnota řady E12";
        QTest::newRow("0R47 in E24") << "0,00047" << E24 << "0R47 je hodnota řady E24";
        QTest::newRow("4k8 in E12") << "4.8" << E12 << "";
        QTest::newRow("4k75 in E96") << "4.75" << E96 << "4k75 je hodnota řady E96";
        QTest::newRow("4k75 in E24") << "4.75" << E24 << "";
    }

    void theStatusTellsAValueOfTheSeries() {
        QFETCH(QString, value);
        QFETCH(int, series);
        QFETCH(QString, status);
        FormFixture fixture;
        TForm1& form = fixture.form;
        CombinationTab& tab = *form.TSKombinace;
        PickItem(*tab.CBRady, series);
        Retype(*tab.EHodnota, value);
        tab.BtnNajdiKombinaciClick();
        QCOMPARE(QString::fromStdString(tab.LblVysledky->Text()), status);
    }

    void windowIsEnabledAgainWhenTheSearchFails() {
        FormFixture fixture;
        TForm1& form = fixture.form;
        Retype(*form.TSKombinace->EHodnota, "4.7");
        const auto failure =
            connect(form.PBVypocetPozice, &QProgressBar::valueChanged, &form, [&form](int value) {
                if (value > 0) throw std::runtime_error("Dělení nulou");
                QVERIFY(!form.isEnabled());
            });
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, form.TSKombinace->BtnNajdiKombinaciClick());
        disconnect(failure);
        QVERIFY(form.isEnabled());
        QCOMPARE(form.TSKombinace->LblStatusPopis->Text(), "");
    }
};

OHMIRA_WIDGET_TEST_MAIN(CombinationFormTest)
#include "combination_form_test.moc"
