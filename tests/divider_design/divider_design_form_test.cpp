// The "Dělič Návrh" tab as the user works it: typing, the button, the lists, the Enter key,
// "Sestav z kombinace", the messages and the busy state. Runs under a full-stop and a comma
// locale; the window reads the separator from the system.
#include <QTest>
#include <QTimer>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "divider_grid.h"
#include "form_fixture.h"

namespace {

// Position in the list of resistor series, CBDRady.
constexpr int E6 = 0;
// Positions in the resistance unit lists, the same for the given resistor and for the combination
// tab.
constexpr int R = 0, k = 1, M = 2;
// Positions in CBDelicZadane, the list of what is given: nothing, the value of one resistor, or
// the decade in which one resistor is searched.
constexpr int Nic = 0, GivenR1 = 1, GivenR2 = 2, DecadeR1 = 3, DecadeR2 = 4;

using Row = TextRow;

// Row 0 of the grid, which stays in place whatever the search finds; the designs start at row 1.
const Row Header(DividerGridHeaders.begin(), DividerGridHeaders.end());

void ClickSearch(TForm1& form) { QTest::mouseClick(form.TSDelic->BtnDelicVypocti, Qt::LeftButton); }

// On the divider tab, types UIN, UOUT and IOUT (microamperes), picks the mode and, where it has
// one, types the given resistor; nothing is searched yet.
void Enter(TForm1& form, const QString& uin, const QString& uout, const QString& iout,
           int mode = Nic, const QString& given = {}) {
    form.PageControl1->setCurrentWidget(form.TSDelic);
    Retype(*form.TSDelic->EDelicUIN, uin);
    Retype(*form.TSDelic->EDelicUOUT, uout);
    Retype(*form.TSDelic->EDelicIOUT, iout);
    PickItem(*form.TSDelic->CBDelicZadane, mode);
    if (mode == GivenR1 || mode == GivenR2) Retype(*form.TSDelic->EDelicParametr, given);
}

// What the tab shows of a design, to see that a failed one changes none of it.
struct Shown {
    // The rows include the header and hold the texts as shown, so a change in rounding or order is
    // noticed too.
    std::vector<Row> grid;
    std::string exact;
    bool exactVisible;
    // Compares member by member; a member added later is included without further work.
    bool operator==(const Shown&) const = default;
};

Shown ShownBy(const TForm1& form) {
    return {RowsOf(*form.TSDelic->SGDelic), form.TSDelic->LblDPresna->Text(),
            form.TSDelic->LblDPresna->isVisible()};
}

}  // namespace

class DividerDesignFormTest : public QObject {
    Q_OBJECT

  private slots:
    void nothingGivenHalvesTenVoltsWithEveryEqualPair() {
        FormFixture fixture;
        TForm1& form = fixture.form;
        Enter(form, "10", "5", "0");
        ClickSearch(form);
        const std::vector<Row> rows = RowsOf(*form.TSDelic->SGDelic);
        QCOMPARE(rows.size(), std::size_t{101});
        QCOMPARE(rows[0], Header);
        QCOMPARE(rows[1], (Row{"5.000", "10.000", " 0R10", " 0R10", " 50A0", " 50A0", "0.000",
                               " 0u00", " 0u00"}));
        QCOMPARE(rows[100][2], " 18M0");
        QVERIFY(!form.TSDelic->LblDPresna->isVisible());
        QVERIFY(!form.TSDelic->BtnDSestav->isVisible());
    }

    void nothingAcceptedShowsOneRowOfNA() {
        FormFixture fixture;
        TForm1& form = fixture.form;
        Enter(form, "5", "10", "0");
        ClickSearch(form);
        QCOMPARE(RowsOf(*form.TSDelic->SGDelic), (std::vector<Row>{Header, Row(9, "NA")}));
    }

    // Unloaded, R2 = 10k * 5 / (12 - 5) = 7143 ohms and R1 = 10k * 7 / 5 = 14k. A load of 100 uA
    // flows through R1 on top of the current of R2: R2 = 5 / (7 / 10k - 100 uA) = 8333 ohms and R1
    // = 7 / (5 / 10k + 100 uA) = 11667 ohms.
    void givenResistorShowsTheExactValue_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("iout");
        QTest::addColumn<QString>("exact");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("firstOther");  // the standard resistor of row 1
        QTest::addColumn<QString>("firstDeviation");
        QTest::newRow("R1 10k unloaded") << GivenR1 << "0"
                                         << "R2 =  7k14 Ohm" << 16 << " 6k80"
                                         << "-2.857";
        QTest::newRow("R2 10k unloaded") << GivenR2 << "0"
                                         << "R1 =  14k0 Ohm" << 18 << " 15k0"
                                         << "-4.000";
        QTest::newRow("R1 10k loaded") << GivenR1 << "100"
                                       << "R2 =  8k33 Ohm" << 0 << " 8k20"
                                       << "-0.879";
        QTest::newRow("R2 10k loaded") << GivenR2 << "100"
                                       << "R1 =  11k7 Ohm" << 0 << " 12k0"
                                       << "-1.818";
    }

    void givenResistorShowsTheExactValue() {
        QFETCH(int, mode);
        QFETCH(QString, iout);
        QFETCH(QString, exact);
        QFETCH(int, rows);
        QFETCH(QString, firstOther);
        QFETCH(QString, firstDeviation);
        FormFixture fixture;
        TForm1& form = fixture.form;
        Enter(form, "12", "5", iout, mode, "10");
        ClickSearch(form);
        QCOMPARE(form.TSDelic->LblDPresna->Text(), exact.toStdString());
        QVERIFY(form.TSDelic->LblDPresna->isVisible());
        QVERIFY(form.TSDelic->BtnDSestav->isVisible());
        if (rows > 0) QCOMPARE(form.TSDelic->SGDelic->RowCount(), rows);
        QCOMPARE(form.TSDelic->SGDelic->Cell(mode == GivenR1 ? 3 : 2, 1), firstOther.toStdString());
        QCOMPARE(form.TSDelic->SGDelic->Cell(6, 1), firstDeviation.toStdString());
    }

    // 12 V to 3.3 V under 1 mA: the best design is 4k70 / 3k90, so the exact partner of either
    // lies next to the other, and that is what "Sestav z kombinace" builds.
    void exactValueUnderLoadIsThePartnerOfTheBestDesign() {
        FormFixture fixture;
        TForm1& form = fixture.form;
        Enter(form, "12", "3.3", "1000", GivenR1, "4.7");
        ClickSearch(form);
        QCOMPARE(form.TSDelic->LblDPresna->Text(), "R2 =  3k88 Ohm");
        QCOMPARE(form.TSDelic->SGDelic->Cell(3, 1), " 3k90");
        QTest::mouseClick(form.TSDelic->BtnDSestav, Qt::LeftButton);
        QCOMPARE(form.TSKombinace->EHodnota->Text(), WithSeparator("3", "87750"));
        Enter(form, "12", "3.3", "1000", GivenR2, "3.9");
        ClickSearch(form);
        QCOMPARE(form.TSDelic->LblDPresna->Text(), "R1 =  4k71 Ohm");
        QCOMPARE(form.TSDelic->SGDelic->Cell(2, 1), " 4k70");
    }

    void anEmptyCurrentLimitShowsEveryDesign() {
        FormFixture fixture;
        TForm1& form = fixture.form;
        QCOMPARE(form.TSDelic->EDelicProud->Text(), "");
        QCOMPARE(form.TSDelic->CBDelicProudNasobitel->Text(), "m");
        Enter(form, "12", "3.3", "1000");
        ClickSearch(form);
        QCOMPARE(form.TSDelic->SGDelic->RowCount(), 65);
        QCOMPARE(RowOf(*form.TSDelic->SGDelic, 1),
                 (Row{"3.310", "11.964", " 47R0", " 18R0", " 185m", " 184m", "0.305", " 10m1",
                      "-36m3"}));
    }

    void aCurrentLimitShowsTheBestDesignsWithinIt() {
        FormFixture fixture;
        TForm1& form = fixture.form;
        Enter(form, "12", "3.3", "1000");
        Retype(*form.TSDelic->EDelicProud, "5");
        ClickSearch(form);
        QCOMPARE(form.TSDelic->SGDelic->RowCount(), 18);
        QCOMPARE(RowOf(*form.TSDelic->SGDelic, 1),
                 (Row{"3.310", "11.977", " 4k70", " 3k90", " 1m85", " 849u", "0.317", " 10m5",
                      "-23m1"}));
        const DividerList& designs = form.TSDelic->DividerDesign.DividerResults;
        for (std::size_t i = 0; i < designs.Count(); ++i) QVERIFY(std::fabs(designs[i].I1) <= 5e-3);

        PickItem(*form.TSDelic->CBDelicProudNasobitel, 1);  // 5 uA: less than the load alone
        QCOMPARE(RowsOf(*form.TSDelic->SGDelic), (std::vector<Row>{Header, Row(9, "NA")}));
        PickItem(*form.TSDelic->CBDelicProudNasobitel, 3);  // 5 A: all but the designs below 2 ohms
        QCOMPARE(form.TSDelic->SGDelic->RowCount(), 55);
        QCOMPARE(form.TSDelic->SGDelic->Cell(2, 1), " 47R0");  // 185 mA
        Retype(*form.TSDelic->EDelicProud, "100");
        QTest::keyClick(form.TSDelic->EDelicProud, Qt::Key_Return);
        QCOMPARE(form.TSDelic->SGDelic->RowCount(), 65);
    }

    void theCurrentLimitIsRepairedLikeTheOtherFields() {
        FormFixture fixture;
        TForm1& form = fixture.form;
        const QString other = WithSeparator("1", "5") == "1,5" ? "." : ",";
        Enter(form, "12", "3.3", "1000");
        Retype(*form.TSDelic->EDelicProud, "1" + other + "5");
        ClickSearch(form);
        QCOMPARE(form.TSDelic->EDelicProud->Text(), WithSeparator("1", "5"));
        QCOMPARE(form.TSDelic->SGDelic->Cell(2, 1), " 8k20");  // 4k70 / 3k90 draws 1.85 mA
    }

    void decadeModesSearchOneDecadeAndLeaveTheExactValueHidden() {
        for (const int mode : {DecadeR1, DecadeR2}) {
            FormFixture fixture;
            TForm1& form = fixture.form;
            Enter(form, "12", "5", "0", mode);
            form.TSDelic->CBDParametrDekada->SetItemIndex(8);  // the empty ninth item: from 10 Mohm
            ClickSearch(form);
            const int fixedColumn = mode == DecadeR1 ? 2 : 3;
            QVERIFY(form.TSDelic->SGDelic->RowCount() > 2);
            for (int row = 1; row < form.TSDelic->SGDelic->RowCount(); ++row) {
                QVERIFY(form.TSDelic->SGDelic->Cell(fixedColumn, row).find('M') !=
                        std::string::npos);
            }
            QVERIFY(!form.TSDelic->LblDPresna->isVisible());
            QVERIFY(!form.TSDelic->BtnDSestav->isVisible());
        }
    }

    // Visible and enabled are separate states: without a given resistor the field stays in view
    // but is disabled, while in the decade modes it is hidden and left enabled.
    void modeChangeSetsTheEntryControls_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("labelEnabled");
        QTest::addColumn<QString>("labelText");
        QTest::addColumn<bool>("parameterVisible");
        QTest::addColumn<bool>("parameterEnabled");
        QTest::addColumn<bool>("multiplierVisible");
        QTest::addColumn<bool>("multiplierEnabled");
        QTest::addColumn<bool>("decadeVisible");
        // From "R2" to "Nic" the label keeps its text.
        QTest::newRow("Nic") << Nic << false << "R2:" << true << false << true << false << false;
        QTest::newRow("R1") << GivenR1 << true << "R1:" << true << true << true << true << false;
        QTest::newRow("R2") << GivenR2 << true << "R2:" << true << true << true << true << false;
        QTest::newRow("R1 dekáda")
            << DecadeR1 << true << "R1:" << false << true << false << false << true;
        QTest::newRow("R2 dekáda")
            << DecadeR2 << true << "R2:" << false << true << false << false << true;
    }

    void modeChangeSetsTheEntryControls() {
        QFETCH(int, mode);
        QFETCH(bool, labelEnabled);
        QFETCH(QString, labelText);
        QFETCH(bool, parameterVisible);
        QFETCH(bool, parameterEnabled);
        QFETCH(bool, multiplierVisible);
        QFETCH(bool, multiplierEnabled);
        QFETCH(bool, decadeVisible);
        FormFixture fixture;
        TForm1& form = fixture.form;
        Enter(form, "12", "5", "0", GivenR2, "10");
        ClickSearch(form);
        const std::vector<Row> grid = RowsOf(*form.TSDelic->SGDelic);
        QVERIFY(form.TSDelic->BtnDSestav->isVisible());

        PickItem(*form.TSDelic->CBDelicZadane, mode);
        QCOMPARE(form.TSDelic->Label11->isEnabled(), labelEnabled);
        QCOMPARE(form.TSDelic->Label11->Text(), labelText.toStdString());
        QCOMPARE(form.TSDelic->EDelicParametr->isVisible(), parameterVisible);
        QCOMPARE(form.TSDelic->EDelicParametr->isEnabled(), parameterEnabled);
        QCOMPARE(form.TSDelic->CBDNasobitel->isVisible(), multiplierVisible);
        QCOMPARE(form.TSDelic->CBDNasobitel->isEnabled(), multiplierEnabled);
        QCOMPARE(form.TSDelic->CBDParametrDekada->isVisible(), decadeVisible);
        QVERIFY(!form.TSDelic->LblDPresna->isVisible());
        QVERIFY(!form.TSDelic->BtnDSestav->isVisible());
        QCOMPARE(RowsOf(*form.TSDelic->SGDelic), grid);
        QCOMPARE(form.TSDelic->EDelicParametr->Text(), "10");
    }

    void composeSwitchesToTheCombinationTabAndSearchesThere() {
        FormFixture fixture;
        TForm1& form = fixture.form;
        Enter(form, "12", "5", "0", GivenR1, "10");
        ClickSearch(form);
        for (int press = 0; press < 2; ++press) {
            PickItem(*form.TSKombinace->CBNasobitel, M);
            form.PageControl1->setCurrentWidget(form.TSDelic);
            QTest::mouseClick(form.TSDelic->BtnDSestav, Qt::LeftButton);
            QCOMPARE(form.PageControl1->currentWidget(), form.TSKombinace);
            QCOMPARE(form.TSKombinace->CBNasobitel->ItemIndex(), k);
            QCOMPARE(form.TSKombinace->EHodnota->Text(), WithSeparator("7", "14286"));
            QCOMPARE(form.TSKombinace->SGSeriove->Cell(1, 0), " R1 [Ohm]");
            QVERIFY(form.TSKombinace->SGSeriove->Cell(0, 1) != "");
        }
    }

    void composeRefusesWhenTheScanFoundNothing() {
        FormFixture fixture;
        TForm1& form = fixture.form;
        Enter(form, "12", "5", "0", GivenR2, "10");
        ClickSearch(form);
        Enter(form, "5", "10", "0", GivenR2, "10");
        ClickSearch(form);
        QCOMPARE(form.TSDelic->LblDPresna->Text(), "R1 nenalezen");
        QVERIFY(form.TSDelic->BtnDSestav->isVisible());
        QTest::mouseClick(form.TSDelic->BtnDSestav, Qt::LeftButton);
        const auto messages = fixture.TakeMessages();
        QCOMPARE(messages.size(), std::size_t{1});
        QCOMPARE(messages[0].caption, "Chyba");
        QCOMPARE(messages[0].text,
                 "Přesná hodnota odporu nebyla nalezena, není co sestavit z kombinace.");
        QCOMPARE(form.PageControl1->currentWidget(), form.TSDelic);
        QCOMPARE(form.TSKombinace->EHodnota->Text(), "");
    }

    void composeRefusesANegativeExactValue() {
        FormFixture fixture;
        TForm1& form = fixture.form;
        Enter(form, "12", "5", "1000", GivenR1, "10");
        ClickSearch(form);
        QCOMPARE(form.TSDelic->LblDPresna->Text(), "R2 není kladný");
        QTest::mouseClick(form.TSDelic->BtnDSestav, Qt::LeftButton);
        const auto messages = fixture.TakeMessages();
        QCOMPARE(messages.size(), std::size_t{1});
        QCOMPARE(messages[0].text,
                 "Přesná hodnota odporu není kladná, z kombinace ji sestavit nelze.");
        QCOMPARE(form.PageControl1->currentWidget(), form.TSDelic);
    }

    void enterInTheGivenValueSearchesThisTabOnly() {
        FormFixture fixture;
        TForm1& form = fixture.form;
        Enter(form, "12", "5", "0", GivenR1, "10");
        const std::vector<Row> combinations = RowsOf(*form.TSKombinace->SGSeriove);
        QTest::keyClick(form.TSDelic->EDelicParametr, Qt::Key_Return);
        QCOMPARE(form.TSDelic->LblDPresna->Text(), "R2 =  7k14 Ohm");
        QVERIFY2(form.TSDelic->EDelicParametr->hasFocus(), "the user goes on typing where he was");
        QCOMPARE(form.TSDelic->SGDelic->RowCount(), 16);
        QCOMPARE(RowsOf(*form.TSKombinace->SGSeriove), combinations);
        QCOMPARE(form.PageControl1->currentWidget(), form.TSDelic);
    }

    void aNewUnitOrSeriesSearchesAgain() {
        FormFixture fixture;
        TForm1& form = fixture.form;
        Enter(form, "12", "5", "0", GivenR1, "10");
        PickItem(*form.TSDelic->CBDNasobitel, M);
        QCOMPARE(form.TSDelic->LblDPresna->Text(), "R2 =  7M14 Ohm");
        PickItem(*form.TSDelic->CBDNasobitel, R);
        QCOMPARE(form.TSDelic->LblDPresna->Text(), "R2 =  7R14 Ohm");
        PickItem(*form.TSDelic->CBDRady, E6);
        QCOMPARE(form.TSDelic->SGDelic->Cell(3, 1), " 6R80");
    }

    void typedTextsAreRepairedAndAnEmptyLoadIsZero() {
        FormFixture fixture;
        TForm1& form = fixture.form;
        Enter(form, "12.0", "5,0", "", GivenR1, "0.01");
        PickItem(*form.TSDelic->CBDNasobitel, M);
        QCOMPARE(form.TSDelic->EDelicUIN->Text(), WithSeparator("12", "0"));
        QCOMPARE(form.TSDelic->EDelicUOUT->Text(), WithSeparator("5", "0"));
        QCOMPARE(form.TSDelic->EDelicParametr->Text(), WithSeparator("0", "01"));
        QCOMPARE(form.TSDelic->EDelicIOUT->Text(), "0");
        QCOMPARE(form.TSDelic->LblDPresna->Text(), "R2 =  7k14 Ohm");
    }

    void anEmptyVoltageSearchesNothing() {
        FormFixture fixture;
        TForm1& form = fixture.form;
        Enter(form, "", "5.0", "", GivenR1, "x");
        const Shown before = ShownBy(form);
        ClickSearch(form);
        QCOMPARE(ShownBy(form), before);
        QCOMPARE(form.TSDelic->EDelicUOUT->Text(), "5.0");
        QCOMPARE(form.TSDelic->EDelicIOUT->Text(), "");
    }

    void textsThatAreNoUsableNumbersGiveTheMessage_data() {
        QTest::addColumn<QString>("uin");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("limit");  // "Proud děličem do:"
        QTest::addColumn<QString>("message");
        const QString notANumber = "Zadané řetězece nejsou čísla";
        const QString noCurrent = "Limit proudu I1 musí být větší než nula.";
        QTest::newRow("letters") << "abc" << Nic << ""
                                 << "" << notANumber;
        QTest::newRow("blanks") << " " << Nic << ""
                                << "" << notANumber;
        QTest::newRow("two separators") << "1.000,5" << Nic << ""
                                        << "" << notANumber;
        QTest::newRow("empty given resistor") << "12" << GivenR1 << ""
                                              << "" << notANumber;
        QTest::newRow("given resistor not a number") << "12" << GivenR2 << "1m"
                                                     << "" << notANumber;
        QTest::newRow("current limit in letters") << "12" << Nic << ""
                                                  << "abc" << notANumber;
        QTest::newRow("current limit with its unit") << "12" << Nic << ""
                                                     << "5 mA" << notANumber;
        QTest::newRow("current limit blank") << "12" << Nic << ""
                                             << " " << notANumber;
        QTest::newRow("current limit zero") << "12" << Nic << ""
                                            << "0" << noCurrent;
        QTest::newRow("current limit negative") << "12" << GivenR1 << "10"
                                                << "-5" << noCurrent;
    }

    void textsThatAreNoUsableNumbersGiveTheMessage() {
        QFETCH(QString, uin);
        QFETCH(int, mode);
        QFETCH(QString, given);
        QFETCH(QString, limit);
        QFETCH(QString, message);
        FormFixture fixture;
        TForm1& form = fixture.form;
        Enter(form, "10", "5", "0");
        ClickSearch(form);
        Enter(form, uin, "5", "0", mode, given);
        Retype(*form.TSDelic->EDelicProud, limit);
        const Shown before = ShownBy(form);
        ClickSearch(form);
        const auto messages = fixture.TakeMessages();
        QCOMPARE(messages.size(), std::size_t{1});
        QCOMPARE(messages[0].caption, "Chyba");
        QCOMPARE(messages[0].text, message.toStdString());
        QCOMPARE(ShownBy(form), before);
        QVERIFY(form.isEnabled());
    }

    void faultsGiveACzechMessageAndLeaveTheWindowUsable_data() {
        QTest::addColumn<QString>("uin");
        QTest::addColumn<QString>("uout");
        QTest::addColumn<QString>("iout");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("message");
        QTest::newRow("UOUT 0") << "10"
                                << "0"
                                << "0" << Nic << ""
                                << "Pro zadané hodnoty nelze dělič spočítat. Dělení nulou.";
        // The given R2 is -1k, so the standard value of 1k for R1 makes the sum zero in the middle
        // of the scan.
        QTest::newRow("R1 + R2 = 0") << "10"
                                     << "5"
                                     << "0" << GivenR2 << "-1"
                                     << "Pro zadané hodnoty nelze dělič spočítat. Dělení nulou.";
        QTest::newRow("overflow")
            << "1e300"
            << "5"
            << "1e306" << DecadeR2 << ""
            << "Pro zadané hodnoty nelze dělič spočítat. Přetečení rozsahu čísel.";
    }

    void faultsGiveACzechMessageAndLeaveTheWindowUsable() {
        QFETCH(QString, uin);
        QFETCH(QString, uout);
        QFETCH(QString, iout);
        QFETCH(int, mode);
        QFETCH(QString, given);
        QFETCH(QString, message);
        FormFixture fixture;
        TForm1& form = fixture.form;
        Enter(form, "12", "5", "0", GivenR1, "10");
        ClickSearch(form);
        Enter(form, uin, uout, iout, mode, given);
        const std::vector<Row> grid = RowsOf(*form.TSDelic->SGDelic);
        ClickSearch(form);
        const auto messages = fixture.TakeMessages();
        QCOMPARE(messages.size(), std::size_t{1});
        QCOMPARE(messages[0].caption, "Chyba");
        QCOMPARE(messages[0].text, message.toStdString());
        QVERIFY(form.isEnabled());
        QCOMPARE(form.TSDelic->LblDStatusPopis->Text(), "");
        QCOMPARE(form.PBVypocetPozice->Position(), form.PBVypocetPozice->Max());
        QCOMPARE(RowsOf(*form.TSDelic->SGDelic), grid);
        for (int row = 1; row < form.TSDelic->SGDelic->RowCount(); ++row) {
            for (int column = 0; column < 9; ++column) {
                const std::string cell = form.TSDelic->SGDelic->Cell(column, row);
                QVERIFY(cell.find("nan") == std::string::npos &&
                        cell.find("inf") == std::string::npos);
            }
        }
    }

    void windowIsBusyInTwoStagesAndEnabledAfter() {
        FormFixture fixture;
        TForm1& form = fixture.form;
        Enter(form, "10", "5", "0");
        std::vector<BusyView> stages;
        const auto record = [&] {
            stages.push_back(BusyViewOf(form, *form.TSDelic->LblDStatusPopis));
        };
        // Runs when the design lets pending events through after its first stage text, and
        // arms itself again for the second.
        QTimer::singleShot(0, &form, [&] {
            record();
            QTimer::singleShot(0, &form, record);
        });
        form.TSDelic->BtnDelicVypoctiClick();
        QCOMPARE(stages.size(), std::size_t{2});
        QVERIFY(!stages[0].enabled);
        QCOMPARE(stages[0].status, "Hledání...");
        QCOMPARE(stages[0].barMax, 8);
        QCOMPARE(stages[0].barPosition, 0);
        QVERIFY(!stages[1].enabled);
        QCOMPARE(stages[1].status, "Třídění ...");
        QCOMPARE(stages[1].barMax, 108);
        QCOMPARE(stages[1].barPosition, 0);
        QVERIFY(form.isEnabled());
        QCOMPARE(form.TSDelic->LblDStatusPopis->Text(), "");
        QCOMPARE(form.PBVypocetPozice->Max(), 108);
        QCOMPARE(form.PBVypocetPozice->Position(), 108);
    }

    void repairedTextsAndTheExactValueShowBeforeTheSearchPaints() {
        FormFixture fixture;
        TForm1& form = fixture.form;
        // Typed with the other separator and without a load, as a user would.
        const QString other = WithSeparator("1", "5") == "1,5" ? "." : ",";
        Enter(form, "12" + other + "0", "5", "", GivenR1, "10");
        struct AtFirstPaint {
            std::string uin, iout, exact;
            bool exactShown, composeShown, enabled;
            std::string status;
        };
        std::vector<AtFirstPaint> seen;
        QTimer::singleShot(0, &form, [&] {
            seen.push_back({form.TSDelic->EDelicUIN->Text(), form.TSDelic->EDelicIOUT->Text(),
                            form.TSDelic->LblDPresna->Text(), form.TSDelic->LblDPresna->isVisible(),
                            form.TSDelic->BtnDSestav->isVisible(), form.isEnabled(),
                            form.TSDelic->LblDStatusPopis->Text()});
        });
        ClickSearch(form);
        QCOMPARE(seen.size(), std::size_t{1});
        QCOMPARE(seen[0].status, "Hledání...");
        QVERIFY(!seen[0].enabled);
        QCOMPARE(seen[0].uin, WithSeparator("12", "0"));
        QCOMPARE(seen[0].iout, "0");
        QCOMPARE(seen[0].exact, "R2 =  7k14 Ohm");
        QVERIFY(seen[0].exactShown);
        QVERIFY(seen[0].composeShown);
    }

    void theBarMovesPerDecadeOnlyWhereTheModeHasDecades_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("searchMoves");
        QTest::newRow("Nic") << Nic << 8;  // nine steps, the ninth at the end of the range 8
        QTest::newRow("R1") << GivenR1 << 8;
        QTest::newRow("R2 dekáda") << DecadeR2 << 0;
    }

    void theBarMovesPerDecadeOnlyWhereTheModeHasDecades() {
        QFETCH(int, mode);
        QFETCH(int, searchMoves);
        FormFixture fixture;
        TForm1& form = fixture.form;
        Enter(form, "12", "5", "0", mode, "10");
        int moves = 0;
        const auto counter =
            connect(form.PBVypocetPozice, &QProgressBar::valueChanged, &form, [&](int value) {
                if (value > 0 && form.TSDelic->LblDStatusPopis->Text() == "Hledání...") ++moves;
            });
        ClickSearch(form);
        disconnect(counter);
        QCOMPARE(moves, searchMoves);
    }

    void windowIsEnabledAgainWhenAnErrorEscapes() {
        FormFixture fixture;
        TForm1& form = fixture.form;
        Enter(form, "10", "5", "0");
        bool failed = false;
        const auto failure =
            connect(form.PBVypocetPozice, &QProgressBar::valueChanged, &form, [&](int value) {
                if (value > 0 && !std::exchange(failed, true)) throw std::runtime_error("Selhání");
            });
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, form.TSDelic->BtnDelicVypoctiClick());
        disconnect(failure);
        QVERIFY(form.isEnabled());
        QCOMPARE(form.TSDelic->LblDStatusPopis->Text(), "");
    }
};

OHMIRA_WIDGET_TEST_MAIN(DividerDesignFormTest)
#include "divider_design_form_test.moc"
