// The "Tolerance" tab as the user works it: typing, the lists, the presets, bad input shown in
// the tab, the hand-over from "Dělič Návrh", and the page it must fit. Runs under a full-stop
// and a comma locale; the window reads the separator from the system.
#include "tolerance_tab.h"

#include <QAbstractSeries>
#include <QAreaSeries>
#include <QChartView>
#include <QLineSeries>
#include <QScrollBar>
#include <QTest>
#include <random>
#include <string>
#include <vector>

#include "form_fixture.h"
#include "number_entry.h"
#include "tolerance_update.h"

namespace {

// Positions in the unit lists: k and M count in CBR1Unit and CBR2Unit, u in CBIoutUnit, so k and u
// may share the value 1 without meaning the same item.
constexpr int k = 1, M = 2, u = 1;

// Taken from the headers the program itself declares, so these tests check that the grid shows
// them, not how they are worded.
const TextRow Header(ToleranceGridHeaders.begin(), ToleranceGridHeaders.end());

// Looks the tab up by type among all descendants of the window. A reference cannot be null and the
// QtTest macros cannot return one from here, so a missing tab ends the whole run through qFatal.
ToleranceTab& TabOf(TForm1& form) {
    auto* tab = form.findChild<ToleranceTab*>();
    if (tab == nullptr) qFatal("the window has no tolerance tab");
    return *tab;
}

ToleranceTexts TextsOf(const ToleranceTab& tab) {
    return {tab.EUin->Text(),       tab.EUinTolerance->Text(),
            tab.ER1->Text(),        tab.ER1Tolerance->Text(),
            tab.ER2->Text(),        tab.ER2Tolerance->Text(),
            tab.EIout->Text(),      tab.EIoutTolerance->Text(),
            tab.EWindowLow->Text(), tab.EWindowHigh->Text(),
            tab.ELoad->Text(),      tab.ELoadTolerance->Text()};
}

ToleranceChoices ChoicesOf(const ToleranceTab& tab) {
    return {tab.CBR1Unit->ItemIndex(),   tab.CBR2Unit->ItemIndex(),
            tab.CBIoutUnit->ItemIndex(), tab.CBDistribution->ItemIndex(),
            tab.CBCircuit->ItemIndex(),  tab.CBLoadUnit->ItemIndex()};
}

// What the plain update makes of the fields and lists the tab shows now.
ToleranceView PlainView(const ToleranceTab& tab) {
    // A new, empty sample buffer for every call keeps the reference figures independent of any
    // buffer the tab may hold. The texts and choices are read at the time of the call, so call
    // this after the edit under test.
    std::vector<double> samples;
    return ToleranceViewOf(
        UpdateTolerances(TextsOf(tab), ChoicesOf(tab), SystemDecimalSeparator(), {}, samples));
}

// The tolerance tab shown, with the divider of 10 k over 10 k from 12 V typed in.
ToleranceTab& TypeTenOverTen(TForm1& form) {
    ToleranceTab& tab = TabOf(form);
    // The page is opened before typing because the chart comes into being only on first showing,
    // and HistogramPoints and SeriesNamed go through that chart.
    form.PageControl1->setCurrentWidget(&tab);
    Retype(*tab.ER1, "10");
    Retype(*tab.ER2, "10");
    Retype(*tab.EUin, "12");
    return tab;
}

// Needs a tab that has been shown, as it dereferences HistogramChart. The result is null when no
// series bears the name; the callers use it unchecked, so a renamed series has to be renamed in
// the tests as well.
QAbstractSeries* SeriesNamed(const ToleranceTab& tab, const QString& name) {
    for (QAbstractSeries* series : tab.HistogramChart->chart()->series()) {
        if (series->name() == name) return series;
    }
    return nullptr;
}

// The points of the histogram's outline; none while it is hidden.
qsizetype HistogramPoints(const ToleranceTab& tab) {
    // The cast is unchecked and relies on the series named "Monte Carlo" being the area series;
    // the outline is then counted on its upper edge.
    auto* bins = static_cast<QAreaSeries*>(SeriesNamed(tab, "Monte Carlo"));
    return bins->isVisible() ? bins->upperSeries()->count() : 0;
}

}  // namespace

class ToleranceTabTest : public QObject {
    Q_OBJECT

  private slots:
    void startsUndefinedWithOnePercentResistors() {
        FormFixture fixture;
        ToleranceTab& tab = TabOf(fixture.form);
        const QTabWidget& pages = *fixture.form.PageControl1;
        QCOMPARE(pages.indexOf(&tab), 5);
        QCOMPARE(pages.tabText(pages.indexOf(&tab)), QString("Tolerance"));
        QCOMPARE(RowOf(*tab.SGTolerance, 0), Header);
        QCOMPARE(RowOf(*tab.SGTolerance, 1),
                 (TextRow{"Nejhorší případ", "Undefined V", "Undefined V", "Undefined V",
                          "Undefined %"}));
        QCOMPARE(tab.CBPreset->Text(), std::string("E96 1 %"));
        QCOMPARE(tab.CBDistribution->Text(), std::string("normální"));
        QCOMPARE(tab.CBR1Unit->Text(), std::string("k"));
        QCOMPARE(tab.CBIoutUnit->Text(), std::string("u"));
        fixture.form.PageControl1->setCurrentWidget(&tab);
        QCOMPARE(HistogramPoints(tab), 0);
        QCOMPARE(tab.LblShare->Text(), std::string());
        QCOMPARE(tab.LblMessage->text(), QString());
    }

    void showsWhatTheCommandLineShows() {
        FormFixture fixture;
        ToleranceTab& tab = TypeTenOverTen(fixture.form);
        // As ohmira-cli tolerance --uin 12 --r1 10 k --r2 10 k prints it.
        QCOMPARE(RowsOf(*tab.SGTolerance),
                 (TextGrid{Header,
                           {"Nejhorší případ", "5.94", "6", "6.06", "1.000"},
                           {"Statisticky (RSS)", "5.95757", "6", "6.04243", "0.707"},
                           {"Monte Carlo 99,73 %", "5.95914", "6", "6.04115", "0.686"}}));
        QCOMPARE(HistogramPoints(tab), 2 * static_cast<qsizetype>(HistogramBins) + 2);
        auto* nominal = static_cast<QLineSeries*>(SeriesNamed(tab, "Jmenovitě"));
        QCOMPARE(nominal->at(0).x(), 6.0);
    }

    // A missing binding shows as a control whose change leaves the grid as it was.
    void everyFieldAndListUpdatesTheTab() {
        FormFixture fixture;
        ToleranceTab& tab = TypeTenOverTen(fixture.form);
        Retype(*tab.EWindowLow, "5.9");
        Retype(*tab.EWindowHigh, "6.1");
        // The fields of RL stand hidden in the place of IOUT's while the circuit has no RL.
        for (EditField* field : tab.findChildren<EditField*>()) {
            if (!field->isVisibleTo(&tab)) continue;
            tab.SGTolerance->SetCell(1, 1, "-");
            Retype(*field, QString::fromStdString(field->Text()));
            QVERIFY2(tab.SGTolerance->Cell(1, 1) != "-", qPrintable(field->objectName()));
        }
        for (DropDownList* list : tab.findChildren<DropDownList*>()) {
            if (!list->isVisibleTo(&tab)) continue;
            tab.SGTolerance->SetCell(1, 1, "-");
            PickItem(*list, std::max(list->ItemIndex(), 0));
            QVERIFY2(tab.SGTolerance->Cell(1, 1) != "-", qPrintable(list->objectName()));
        }
        QCOMPARE(RowsOf(*tab.SGTolerance), PlainView(tab).grid);
    }

    void eachChangeShowsItsOwnResult() {
        FormFixture fixture;
        ToleranceTab& tab = TypeTenOverTen(fixture.form);
        // Compares grid and window share after one edit. The edits below build on each other, so a
        // mismatch is named by the change that led to it. A failing QVERIFY2 leaves only this
        // lambda: the test is marked failed, yet the later steps still run. An absent share is
        // expected as an empty label.
        const auto check = [&tab](const char* change) {
            const ToleranceView plain = PlainView(tab);
            QVERIFY2(RowsOf(*tab.SGTolerance) == plain.grid, change);
            QVERIFY2(tab.LblShare->Text() == plain.windowShare.value_or(""), change);
        };
        PickItem(*tab.CBR2Unit, M);
        check("R2 in megaohms");
        Retype(*tab.EIout, "-2,5");
        check("a negative load");
        Retype(*tab.EIoutTolerance, "20");
        check("a load tolerance");
        PickItem(*tab.CBDistribution, 1);
        check("uniform draws");
        // One bound alone makes no window, yet the label appears with the undefined text, so the
        // user sees that the entry has been noticed.
        Retype(*tab.EWindowLow, "11.9");
        check("half a window");
        QCOMPARE(tab.LblShare->Text(), std::string("V toleranci: Undefined %"));
        // The window now runs from 11.9 to 12.05 V around a nominal of about 12.013 V: 10 M under
        // 10 k gives 11.988 V, and the load of -2.5 uA adds 0.025 V.
        Retype(*tab.EWindowHigh, "12,05");
        check("a whole window");
        QVERIFY(tab.LblShare->Text().starts_with("V toleranci: "));
        QVERIFY(tab.LblShare->Text().ends_with(" %"));
    }

    void typedSeparatorsBecomeTheSystems() {
        FormFixture fixture;
        ToleranceTab& tab = TypeTenOverTen(fixture.form);
        // One full stop here and one comma below: whichever the system uses, one of the two
        // entries has to be converted and the other has to stay as typed.
        Retype(*tab.ER2, "4.7");
        QCOMPARE(tab.ER2->Text(), WithSeparator("4", "7"));
        Retype(*tab.EUinTolerance, "2,5");
        QCOMPARE(tab.EUinTolerance->Text(), WithSeparator("2", "5"));
        QCOMPARE(RowsOf(*tab.SGTolerance), PlainView(tab).grid);
    }

    // "125", Left, the other separator, "7": the field shows 12.75 in the system's separator.
    void aSeparatorTypedBeforeTheEndKeepsTheCursorWhereItWas() {
        FormFixture fixture;
        ToleranceTab& tab = TypeTenOverTen(fixture.form);
        // The separator the system does not use, so that the field has to rewrite its text while
        // the user is still typing in the middle.
        const char other = SystemDecimalSeparator() == ',' ? '.' : ',';
        Retype(*tab.ER2, "125");
        QTest::keyClick(tab.ER2, Qt::Key_Left);
        QTest::keyClicks(tab.ER2, QString(QChar(other)));
        QCOMPARE(tab.ER2->Text(), WithSeparator("12", "5"));
        // Left puts the cursor between 2 and 5, at position 2, and the separator moves it to 3.
        // Had the rewriting sent it to the end, at position 4, the 7 typed next would give 12.57
        // instead of 12.75.
        QCOMPARE(tab.ER2->cursorPosition(), 3);
        QTest::keyClicks(tab.ER2, "7");
        QCOMPARE(tab.ER2->Text(), WithSeparator("12", "75"));
        QCOMPARE(RowsOf(*tab.SGTolerance), PlainView(tab).grid);
    }

    // The Tab key goes through the fields and lists in their order, then to the grid, never to
    // the chart, and from the grid on to the tab bar.
    void tabKeyGoesThroughTheInputsThenTheGrid() {
        FormFixture fixture;
        ToleranceTab& tab = TypeTenOverTen(fixture.form);
        const QList<QWidget*> inputs{tab.EUin,           tab.EUinTolerance,  tab.ER1,
                                     tab.CBR1Unit,       tab.ER1Tolerance,   tab.ER2,
                                     tab.CBR2Unit,       tab.ER2Tolerance,   tab.EIout,
                                     tab.CBIoutUnit,     tab.EIoutTolerance, tab.CBPreset,
                                     tab.CBDistribution, tab.EWindowLow,     tab.EWindowHigh,
                                     tab.SGTolerance};
        tab.EUin->setFocus(Qt::TabFocusReason);
        for (QWidget* next : inputs.mid(1)) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), fixture.form.PageControl1->tabBar());
    }

    // The chart is made when the tab is first shown, and then shows what was typed before.
    void theChartIsMadeWhenTheTabIsFirstShown() {
        FormFixture fixture;
        ToleranceTab& tab = TabOf(fixture.form);
        QVERIFY(tab.HistogramChart == nullptr);
        tab.ER1->SetText("10");
        tab.ER2->SetText("10");
        tab.EUin->SetText("12");
        // Even a complete divider does not bring the chart about while the page is hidden; only
        // showing it does.
        QVERIFY(tab.HistogramChart == nullptr);
        fixture.form.PageControl1->setCurrentWidget(&tab);
        QVERIFY(tab.HistogramChart != nullptr && tab.HistogramChart->isVisible());
        // The figures were worked out before the chart existed, so they must be handed to it when
        // it is made, with no further edit.
        QVERIFY(HistogramPoints(tab) > 0);
        QVERIFY(SeriesNamed(tab, "Jmenovitě")->isVisible());
    }

    void aPresetSetsBothResistorTolerances() {
        FormFixture fixture;
        ToleranceTab& tab = TypeTenOverTen(fixture.form);
        PickItem(*tab.CBPreset, 2);
        QCOMPARE(tab.ER1Tolerance->Text(), std::string("5"));
        QCOMPARE(tab.ER2Tolerance->Text(), std::string("5"));
        // 5 % on both resistors gives a low corner of 12 x 9.5 / 20 = 5.7 V, which is 0.3 / 6 = 5
        // % below the nominal.
        QCOMPARE(RowOf(*tab.SGTolerance, 1)[4], std::string("5.000"));
        PickItem(*tab.CBPreset, 5);
        QCOMPARE(tab.ER1Tolerance->Text(), WithSeparator("0", "5"));
        // The preset writes into the tolerance fields, and that must not clear its own selection.
        QCOMPARE(tab.CBPreset->ItemIndex(), 5);
        Retype(*tab.ER1Tolerance, "3");
        // R1 now has 3 % and R2 still 0.5 %; no preset stands for such a pair, so nothing is
        // selected.
        QCOMPARE(tab.CBPreset->ItemIndex(), -1);
        Retype(*tab.ER2Tolerance, "20");
        // The list also follows the fields: with 20 % typed in both, the matching preset selects
        // itself.
        Retype(*tab.ER1Tolerance, "20");
        QCOMPARE(tab.CBPreset->Text(), std::string("E6 20 %"));
    }

    void badInputIsATextInTheTabWithNoNumber_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("R1 zero") << "ER1"
                                 << "0"
                                 << "Odpor R1 musí být větší než 0.";
        QTest::newRow("R2 negative") << "ER2"
                                     << "-10"
                                     << "Odpor R2 musí být větší než 0.";
        QTest::newRow("tolerance above 100 %") << "EIoutTolerance"
                                               << "100.5"
                                               << "Tolerance IOUT musí být od 0 % do 100 %.";
        QTest::newRow("negative tolerance")
            << "EUinTolerance"
            << "-1"
            << "Tolerance UIN musí být alespoň 0 % a méně než 100 %.";
        QTest::newRow("window the wrong way round")
            << "EWindowLow"
            << "7"
            << "Okno UOUT: hodnota „od“ nesmí být větší než hodnota „do“.";
        QTest::newRow("overflow") << "EUin"
                                  << "1e308"
                                  << "Pro zadané hodnoty nelze dělič spočítat. Přetečení rozsahu "
                                     "čísel.";
    }
    void badInputIsATextInTheTabWithNoNumber() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        FormFixture fixture;
        ToleranceTab& tab = TypeTenOverTen(fixture.form);
        Retype(*tab.EWindowHigh, "6");
        Retype(*tab.EUinTolerance, "50");
        Retype(*tab.findChild<EditField*>(field), typed);
        QCOMPARE(tab.LblMessage->text(), message);
        QCOMPARE(RowOf(*tab.SGTolerance, 2), (TextRow{"Statisticky (RSS)", "", "", "", ""}));
        QCOMPARE(tab.LblShare->Text(), std::string());
        QCOMPARE(HistogramPoints(tab), 0);
        Retype(*tab.findChild<EditField*>(field), "1");
        QCOMPARE(tab.LblMessage->text(), QString());
        QCOMPARE(RowsOf(*tab.SGTolerance), PlainView(tab).grid);
        QVERIFY(fixture.TakeMessages().empty());
    }

    void anEmptyFieldShowsTheUndefinedTexts() {
        FormFixture fixture;
        ToleranceTab& tab = TypeTenOverTen(fixture.form);
        Retype(*tab.ER1Tolerance, "");
        QCOMPARE(RowOf(*tab.SGTolerance, 3),
                 (TextRow{"Monte Carlo 99,73 %", "Undefined V", "Undefined V", "Undefined V",
                          "Undefined %"}));
        QCOMPARE(HistogramPoints(tab), 0);
        QCOMPARE(tab.LblMessage->text(), QString());
    }

    void takesADesignOverFromTheDesignTab() {
        FormFixture fixture;
        TForm1& form = fixture.form;
        ToleranceTab& tab = TabOf(form);
        Retype(*tab.EUinTolerance, "2");
        Retype(*tab.EIoutTolerance, "5");
        PickItem(*tab.CBDistribution, 1);
        form.PageControl1->setCurrentWidget(form.TSDelic);
        Retype(*form.TSDelic->EDelicUIN, "12");
        Retype(*form.TSDelic->EDelicUOUT, "5");
        Retype(*form.TSDelic->EDelicIOUT, "100");
        QTest::mouseClick(form.TSDelic->BtnDelicVypocti, Qt::LeftButton);
        QCOMPARE(RowOf(*form.TSDelic->SGDelic, 1)[2], std::string(" 68k0"));
        QCOMPARE(RowOf(*form.TSDelic->SGDelic, 1)[3], std::string(" 1M80"));

        QList<QAction*> offered = form.TSDelic->SGDelic->actions();
        QCOMPARE(offered.size(), 1);
        QCOMPARE(offered.front()->text(), QString("Tolerance…"));
        form.TSDelic->SGDelicDesignAction(0, 1);
        QCOMPARE(form.PageControl1->currentWidget(), &tab);
        const ToleranceTexts taken{"12", "2",   "68", "10", WithSeparator("1", "8"),
                                   "10", "100", "5",  "",   ""};
        QVERIFY(TextsOf(tab) == taken);
        QCOMPARE(tab.CBR1Unit->ItemIndex(), k);
        QCOMPARE(tab.CBR2Unit->ItemIndex(), M);
        QCOMPARE(tab.CBIoutUnit->ItemIndex(), u);
        QCOMPARE(tab.CBDistribution->ItemIndex(), 1);
        QCOMPARE(tab.CBPreset->Text(), std::string("E12 10 %"));
        QCOMPARE(RowsOf(*tab.SGTolerance), PlainView(tab).grid);

        // A double-click on the second design takes that one over. As ohmira-cli tolerance
        // --uin 12 --r1 68 k --r2 1.5 M --iout 100 u --series E12 --uin-tol 2 --iout-tol 5
        // --dist uniform prints it:
        form.PageControl1->setCurrentWidget(form.TSDelic);
        emit form.TSDelic->SGDelic->cellDoubleClicked(1, 0);
        QCOMPARE(form.PageControl1->currentWidget(), &tab);
        QCOMPARE(tab.ER2->Text(), WithSeparator("1", "5"));
        QCOMPARE(RowsOf(*tab.SGTolerance),
                 (TextGrid{Header,
                           {"Nejhorší případ", "3.70094", "4.97449", "6.19618", "25.602"},
                           {"Statisticky (RSS)", "4.19304", "4.97449", "5.75594", "15.709"},
                           {"Monte Carlo 99,73 %", "3.87957", "4.97449", "6.0368", "22.011"}}));
    }

    // From a divider that reads, random edits of the fields and lists: values in and out of
    // range, either separator, texts that do not read. The tab shows the update of what it holds.
    void randomEditsShowTheUpdateOfThePresentFields() {
        FormFixture fixture;
        ToleranceTab& tab = TypeTenOverTen(fixture.form);
        const QStringList texts{"12",  "-5", "0", "4,7", "4.7", "1e3",   "99.9", "100",
                                "0,5", "",   "x", "2.5", "-0",  "1e308", "5.5",  "6,5"};
        const QList<EditField*> fields = tab.findChildren<EditField*>();
        const QList<DropDownList*> lists = tab.findChildren<DropDownList*>();
        // The fixed seed repeats the same edits in every run, so a failing step can be found
        // again.
        std::mt19937 random(7);
        const auto any = [&random](qsizetype count) {
            return static_cast<int>(std::uniform_int_distribution<qsizetype>(0, count - 1)(random));
        };
        for (int step = 0; step < 200; ++step) {
            if (step % 10 == 0) {
                // Texts that do not read would pile up and leave the tab without figures for long
                // stretches; every tenth step puts a usable value back into these three fields.
                for (EditField* field : {tab.EUin, tab.ER1, tab.ER2}) Retype(*field, "10");
            }
            if (any(3) == 0) {
                DropDownList& list = *lists[any(lists.size())];
                PickItem(list, any(list.count()));
            } else {
                Retype(*fields[any(fields.size())], texts[any(texts.size())]);
            }
            const ToleranceView plain = PlainView(tab);
            QCOMPARE(RowsOf(*tab.SGTolerance), plain.grid);
            QCOMPARE(tab.LblShare->Text(), plain.windowShare.value_or(""));
            QCOMPARE(tab.LblMessage->text().toStdString(), plain.message);
            // The histogram must be visible exactly when the grid has figures, that is when the
            // first number is neither blank, as after a refusal, nor undefined.
            QCOMPARE(HistogramPoints(tab) > 0,
                     plain.grid[1][1] != "" && plain.grid[1][1] != "Undefined V");
        }
    }

    void fitsThePageWithEveryRowInView() {
        FormFixture fixture;
        ToleranceTab& tab = TypeTenOverTen(fixture.form);
        QVERIFY(tab.width() >= 718 && tab.height() >= 404);
        // Only direct children are tested because a geometry is relative to its parent. The page
        // may be larger than 718 x 404, but the controls have to fit into that size.
        for (QWidget* child : tab.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            QVERIFY2(QRect(0, 0, 718, 404).contains(child->geometry()),
                     qPrintable(child->objectName()));
        }
        const StringGrid& grid = *tab.SGTolerance;
        QVERIFY(!grid.verticalScrollBar()->isVisible());
        QVERIFY(!grid.horizontalScrollBar()->isVisible());
        // The header and three result rows make a RowCount of 4, so the last model row is 2.
        const int lastRow = grid.RowCount() - 2;  // the header row is not a model row
        // Hidden scroll bars do not prove that the last row is in view, so its lower edge is
        // measured against the viewport.
        QVERIFY(grid.rowViewportPosition(lastRow) + grid.rowHeight(lastRow) <=
                grid.viewport()->height());
    }
};

OHMIRA_WIDGET_TEST_MAIN(ToleranceTabTest)

#include "tolerance_tab_test.moc"
