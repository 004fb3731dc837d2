// What the window shows belongs to what is on screen: a grid greys as soon as its tab's inputs
// differ from those it was searched for, and says so; a search or the inputs put back make it
// current. Hand-overs keep the question, a request no pair meets says why, and a resistance field
// shows what a resistor code in it reads as. Runs under a full-stop and a comma locale.
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <functional>
#include <string>

#include "combination_tab.h"
#include "divider_calc_tab.h"
#include "divider_design_tab.h"
#include "form_fixture.h"
#include "network_tab.h"
#include "results_watch.h"
#include "tolerance_tab.h"
#include "yield_tab.h"

namespace {

constexpr int k = 1, M = 2;
constexpr int E24 = 2, E96 = 4;

const std::string OutOfDate(ResultsOutOfDateText);

// One change of an input and how to put it back.
struct Change {
    const char* name;
    std::function<void()> make;
    std::function<void()> undo;
};

Change Typed(const char* name, EditField& field, const char* text) {
    const std::string before = field.Text();
    return {name, [&field, text] { Retype(field, text); },
            [&field, before] { Retype(field, QString::fromStdString(before)); }};
}

Change Set(const char* name, DropDownList& list, int index) {
    const int before = list.ItemIndex();
    return {name, [&list, index] { list.SetItemIndex(index); },
            [&list, before] { list.SetItemIndex(before); }};
}

Change Ticked(const char* name, QCheckBox& box) {
    return {name, [&box] { box.setChecked(!box.isChecked()); },
            [&box] { box.setChecked(!box.isChecked()); }};
}

// Each change greys every grid and says so; undone, the grids are current and the line shows
// again what the search said.
void ExpectEachChangeStale(const std::vector<StringGrid*>& grids, const TextLabel& line,
                           const std::vector<Change>& changes) {
    const std::string said = line.Text();
    const std::vector<TextGrid> shown = [&] {
        std::vector<TextGrid> rows;
        for (const StringGrid* grid : grids) rows.push_back(RowsOf(*grid));
        return rows;
    }();
    for (const Change& change : changes) {
        change.make();
        for (const StringGrid* grid : grids) QVERIFY2(grid->OutOfDate(), change.name);
        QCOMPARE(line.Text(), OutOfDate);
        change.undo();
        for (std::size_t i = 0; i < grids.size(); ++i) {
            QVERIFY2(!grids[i]->OutOfDate(), change.name);
            QCOMPARE(RowsOf(*grids[i]), shown[i]);
        }
        QCOMPARE(line.Text(), said);
    }
}

NetworkTab& NetworkOf(TForm1& form) { return *form.findChild<NetworkTab*>(); }
ToleranceTab& ToleranceOf(TForm1& form) { return *form.findChild<ToleranceTab*>(); }
YieldTab& YieldOf(TForm1& form) { return *form.findChild<YieldTab*>(); }

}  // namespace

class ShownResultsTest : public QObject {
    Q_OBJECT

  private slots:
    void combinationGridsGreyWhenAnInputDiffers() {
        FormFixture fixture;
        CombinationTab& tab = *fixture.form.TSKombinace;
        Retype(*tab.EHodnota, "4.7");
        QVERIFY2(!tab.SGSeriove->OutOfDate(), "nothing is out of date before a search");
        tab.BtnNajdiKombinaci->click();
        QCOMPARE(tab.LblVysledky->Text(), "4k7 je hodnota řady E12");
        ExpectEachChangeStale(
            {tab.SGSeriove, tab.SGParalelni}, *tab.LblVysledky,
            {Typed("value", *tab.EHodnota, "4.8"), Set("multiplier", *tab.CBNasobitel, M),
             Set("series", *tab.CBRady, E24), Ticked("known resistor", *tab.CBKombinacePevny)});
        // Either decimal mark is the same input.
        for (const char* same : {"4.7", "4,7"}) {
            Retype(*tab.EHodnota, same);
            QVERIFY2(!tab.SGSeriove->OutOfDate(), same);
        }
        // A new item of a list searches, as it always has: the grids are current at once.
        PickItem(*tab.CBRady, E24);
        QVERIFY(!tab.SGSeriove->OutOfDate());
        Retype(*tab.EHodnota, "10");
        QVERIFY(tab.SGSeriove->OutOfDate());
        QTest::keyClick(tab.EHodnota, Qt::Key_Return);
        QVERIFY(!tab.SGSeriove->OutOfDate());
        QCOMPARE(tab.SGSeriove->Cell(0, 1), " 10k0");
    }

    void aFailedSearchLeavesTheGridsOutOfDate() {
        FormFixture fixture;
        CombinationTab& tab = *fixture.form.TSKombinace;
        Retype(*tab.EHodnota, "4.7");
        tab.BtnNajdiKombinaci->click();
        Retype(*tab.EHodnota, "x");
        tab.BtnNajdiKombinaci->click();
        QCOMPARE(fixture.TakeMessages().size(), std::size_t{1});
        QVERIFY(tab.SGSeriove->OutOfDate());
        QCOMPARE(tab.LblVysledky->Text(), OutOfDate);
    }

    // 5 V to 1.8 V, then R1 from 10k to 100k chosen but not searched: the designs with R1 of
    // 174k, 154k and 143k no longer answer, until "Hledej".
    void dividerDesignGridGreysUntilSearched() {
        FormFixture fixture;
        DividerDesignTab& tab = *fixture.form.TSDelic;
        Retype(*tab.EDelicUIN, "5");
        Retype(*tab.EDelicUOUT, "1.8");
        tab.BtnDelicVypocti->click();
        ExpectEachChangeStale(
            {tab.SGDelic}, *tab.LblDVysledky,
            {Typed("UIN", *tab.EDelicUIN, "6"), Typed("UOUT", *tab.EDelicUOUT, "2"),
             Typed("IOUT", *tab.EDelicIOUT, "10"), Typed("I1 limit", *tab.EDelicProud, "1"),
             Set("limit unit", *tab.CBDelicProudNasobitel, 3), Set("series", *tab.CBDRady, E24)});
        PickItem(*tab.CBDelicZadane, 3);  // "R1 dekáda"
        tab.CBDParametrDekada->SetItemIndex(5);
        QTest::keyClick(tab.EDelicUIN, Qt::Key_Return);
        QVERIFY(tab.SGDelic->OutOfDate());
        QCOMPARE(tab.LblDVysledky->Text(), OutOfDate);
        tab.BtnDelicVypocti->click();
        QVERIFY(!tab.SGDelic->OutOfDate());
        QCOMPARE(tab.LblDVysledky->Text(), "");
        for (int row = 1; row < tab.SGDelic->RowCount(); ++row)
            QVERIFY(tab.SGDelic->Cell(2, row).find('k') != std::string::npos &&
                    tab.SGDelic->Cell(2, row).size() == 5);  // " 10k0" .. " 91k0"
    }

    void networkGridGreysAndEnterInEveryFieldSearches() {
        FormFixture fixture;
        NetworkTab& tab = NetworkOf(fixture.form);
        Retype(*tab.ESiteHodnota, "12.34M");
        tab.BtnSiteHledej->click();
        const TextGrid megohms = RowsOf(*tab.SGSite);
        ExpectEachChangeStale(
            {tab.SGSite}, *tab.LblSiteVysledky,
            {Typed("value", *tab.ESiteHodnota, "3k14159"),
             Typed("exclusions", *tab.ESiteVyloucit, "1k"),
             Set("multiplier", *tab.CBSiteNasobitel, k), Set("parts", *tab.CBSiteSoucastek, 0),
             Set("series", *tab.CBSiteRada, E96)});
        Retype(*tab.ESiteHodnota, "3k14159");
        QTest::keyClick(tab.ESiteHodnota, Qt::Key_Return);
        const TextGrid searched = RowsOf(*tab.SGSite);
        QVERIFY(searched != megohms);
        Retype(*tab.ESiteVyloucit, "3k3");
        QVERIFY(tab.SGSite->OutOfDate());
        QTest::keyClick(tab.ESiteVyloucit, Qt::Key_Return);
        QVERIFY(!tab.SGSite->OutOfDate());
        QVERIFY2(RowsOf(*tab.SGSite) != searched, "3k3 is left out of the single parts");
    }

    // Also a new file of own values, which the list shows as the same item.
    void yieldGridGreysWhenAnInputDiffers() {
        FormFixture fixture;
        YieldTab& tab = YieldOf(fixture.form);
        QTemporaryDir folder;
        const QString first = QDir(folder.path()).filePath("first.txt");
        const QString second = QDir(folder.path()).filePath("second.txt");
        std::ofstream(first.toStdString()) << "1k 2k 3k3 4k7 10k\n";
        std::ofstream(second.toStdString()) << "1k 2k2 3k3 4k7 10k\n";  // 2k2, not 2k
        tab.ChooseValuesFile = [&first] { return first.toStdString(); };
        PickItem(*tab.CBVytRada, YieldTab::OwnValuesItem);
        Retype(*tab.EVytZdroj, "12");
        Retype(*tab.EVytOknoOd, "3.9");
        Retype(*tab.EVytOknoDo, "4.1");
        tab.BtnVytHledej->click();
        QVERIFY(fixture.TakeMessages().empty());
        QVERIFY(!tab.SGVyt->OutOfDate());
        const TextGrid firstValues = RowsOf(*tab.SGVyt);
        QCOMPARE(firstValues[1][0] + " " + firstValues[1][1], "2k00 1k00");  // 4 V
        ExpectEachChangeStale(
            {tab.SGVyt}, *tab.LblVytVysledky,
            {Typed("UIN", *tab.EVytZdroj, "13"), Typed("UIN tolerance", *tab.EVytZdrojTol, "5"),
             Typed("IOUT", *tab.EVytProud, "1"), Typed("IOUT tolerance", *tab.EVytProudTol, "5"),
             Typed("window from", *tab.EVytOknoOd, "3.8"),
             Typed("window to", *tab.EVytOknoDo, "4.2"), Typed("I1 from", *tab.EVytI1Od, "1"),
             Typed("I1 to", *tab.EVytI1Do, "9"), Set("IOUT unit", *tab.CBVytProudJednotka, 0),
             Set("class", *tab.CBVytTrida, 0), Set("distribution", *tab.CBVytRozdeleni, 1),
             Set("I1 unit", *tab.CBVytI1Jednotka, 0), Set("series", *tab.CBVytRada, E24),
             Set("circuit", *tab.CBVytZapojeni, 1)});
        tab.ChooseValuesFile = [&second] { return second.toStdString(); };
        PickItem(*tab.CBVytRada, YieldTab::OwnValuesItem);
        QVERIFY2(tab.SGVyt->OutOfDate(), "the grid answers the first file's values");
        QCOMPARE(tab.LblVytVysledky->Text(), OutOfDate);
        tab.BtnVytHledej->click();
        QVERIFY(!tab.SGVyt->OutOfDate());
        QVERIFY2(RowsOf(*tab.SGVyt) != firstValues, "without 2k0, no pair reaches 4 V");
    }

    // An E24 design is built from E24 and an E96 one from E96, never with a known resistor.
    void composingBuildsFromTheDesignsSeriesAlone() {
        FormFixture fixture;
        CombinationTab& combination = *fixture.form.TSKombinace;
        combination.CBRady->SetItemIndex(1);
        Retype(*combination.EHodnota, "1");
        QTest::mouseClick(combination.CBKombinacePevny, Qt::LeftButton, {},
                          QPoint(6, combination.CBKombinacePevny->height() / 2));
        Retype(*combination.EHodnota2, "1");
        DividerDesignTab& tab = *fixture.form.TSDelic;
        for (const int series : {E24, E96}) {
            Retype(*tab.EDelicUIN, "12");
            Retype(*tab.EDelicUOUT, "5");
            PickItem(*tab.CBDelicZadane, 1);  // "R1"
            Retype(*tab.EDelicParametr, "10");
            PickItem(*tab.CBDRady, series);
            QTest::mouseClick(tab.BtnDSestav, Qt::LeftButton);
            QCOMPARE(combination.CBRady->ItemIndex(), series);
            QVERIFY(!combination.CBKombinacePevny->isChecked());
            QVERIFY(!combination.EHodnota2->isEnabled());
            QVERIFY(!combination.CBNasobitel2->isEnabled());
            QVERIFY(!combination.SGSeriove->OutOfDate());
        }
        QCOMPARE(combination.SGParalelni->Cell(0, 1), " 7k14");
    }

    void toleranceTakesADesignWithoutAnEarlierWindow() {
        FormFixture fixture;
        ToleranceTab& tolerance = ToleranceOf(fixture.form);
        Retype(*tolerance.EWindowLow, "3.2");
        Retype(*tolerance.EWindowHigh, "3.4");
        DividerDesignTab& tab = *fixture.form.TSDelic;
        Retype(*tab.EDelicUIN, "5");
        Retype(*tab.EDelicUOUT, "1.8");
        tab.BtnDelicVypocti->click();
        tab.SGDelicDesignAction(0, 1);
        QCOMPARE(tolerance.EWindowLow->Text(), "");
        QCOMPARE(tolerance.EWindowHigh->Text(), "");
    }

    // 12 V to 3.3 V for 1000 uA, at most 1 mA through R1: I1 = IOUT + I2 is always more.
    void aRequestNoPairMeetsSaysWhy() {
        FormFixture fixture;
        DividerDesignTab& tab = *fixture.form.TSDelic;
        QVERIFY(tab.Label46->toolTip().contains("R1"));
        QCOMPARE(tab.EDelicProud->toolTip(), tab.Label46->toolTip());
        Retype(*tab.EDelicUIN, "12");
        Retype(*tab.EDelicUOUT, "3.3");
        Retype(*tab.EDelicIOUT, "1000");
        Retype(*tab.EDelicProud, "1");
        PickItem(*tab.CBDRady, E24);
        QCOMPARE(tab.SGDelic->Cell(0, 1), "NA");
        QCOMPARE(tab.LblDVysledky->Text(),
                 "Žádný návrh: I1 = IOUT + I2, limit I1 musí být větší než IOUT.");
        Retype(*tab.EDelicUOUT, "13");
        QCOMPARE(tab.LblDVysledky->Text(), OutOfDate);
        tab.BtnDelicVypocti->click();
        QCOMPARE(tab.LblDVysledky->Text(), "Žádný návrh: UOUT musí být menší než UIN.");
        Retype(*tab.EDelicUOUT, "5");
        Retype(*tab.EDelicProud, "");
        tab.BtnDelicVypocti->click();
        QCOMPARE(tab.LblDVysledky->Text(), "");
    }

    // A code carries its own multiplier, and the field shows what it reads as.
    void resistanceFieldsShowWhatACodeReadsAs() {
        FormFixture fixture;
        CombinationTab& combination = *fixture.form.TSKombinace;
        combination.CBNasobitel->SetItemIndex(k);
        Retype(*combination.EHodnota, "0R47");
        QCOMPARE(combination.EHodnota->Note(), "= 0R470");
        combination.BtnNajdiKombinaci->click();
        QVERIFY(fixture.TakeMessages().empty());
        QCOMPARE(combination.SGSeriove->Cell(0, 1), " 0R47");
        Retype(*combination.EHodnota, "4.7");
        QCOMPARE(combination.EHodnota->Note(), "");  // the list says what a plain number is

        const DividerCalculatorControls group = fixture.form.TSDelic2->DividerCalculators()[0];
        group.r1Unit->SetItemIndex(M);
        Retype(*group.voltage, "12");
        Retype(*group.r1, "4k7");
        Retype(*group.r2, "2k2");
        QCOMPARE(group.r1->Note(), "= 4k70");
        QCOMPARE(group.voltageResult->Text(), " 3.826 V");

        DividerDesignTab& design = *fixture.form.TSDelic;
        PickItem(*design.CBDelicZadane, 2);  // "R2"
        Retype(*design.EDelicParametr, "2M2");
        QCOMPARE(design.EDelicParametr->Note(), "= 2M20");
        QVERIFY2(design.EDelicParametr->toolTip().contains("4k7"), "the field's own tooltip stays");
        ToleranceTab& tolerance = ToleranceOf(fixture.form);
        Retype(*tolerance.ER1, "68R");
        QCOMPARE(tolerance.ER1->Note(), "= 68R0");
        QCOMPARE(NetworkOf(fixture.form).ESiteHodnota->Note(), "");
        Retype(*NetworkOf(fixture.form).ESiteHodnota, "3k14159");
        QCOMPARE(NetworkOf(fixture.form).ESiteHodnota->Note(), "= 3k14159");
    }
};

OHMIRA_WIDGET_TEST_MAIN(ShownResultsTest)
#include "shown_results_test.moc"
