// The "Výtěžnost" tab as the user works it: the circuit list with its captions, fields and
// picture, a search with its grid and status, the hand-over of a pair to "Tolerance", own
// values, a message. Runs under a full-stop and a comma locale.
#include "yield_tab.h"

#include <QDir>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>

#include "form_fixture.h"
#include "number_entry.h"
#include "tolerance_tab.h"
#include "yield_grid.h"
#include "yield_run.h"

namespace {

YieldTab& TabOf(TForm1& form) { return *form.findChild<YieldTab*>(); }

void ClickSearch(YieldTab& tab) { QTest::mouseClick(tab.BtnVytHledej, Qt::LeftButton); }

// 12 V +-5 % into 3.3 V +-3 % at 1 mA +-10 % from E24 1 % parts, at most 5 mA through R1.
void TypeDividerExample(YieldTab& tab) {
    Retype(*tab.EVytZdroj, "12");
    Retype(*tab.EVytZdrojTol, "5");
    Retype(*tab.EVytProud, "1");
    Retype(*tab.EVytProudTol, "10");
    Retype(*tab.EVytOknoOd, QString::fromStdString(WithSeparator("3", "201")));
    Retype(*tab.EVytOknoDo, QString::fromStdString(WithSeparator("3", "399")));
    Retype(*tab.EVytI1Do, "5");
    tab.CBVytRada->SetItemIndex(2);
}

}  // namespace

class YieldTabTest : public QObject {
    Q_OBJECT

  private slots:
    void theCircuitListSetsTheCaptionsAndTheFields() {
        FormFixture fixture;
        YieldTab& tab = TabOf(fixture.form);
        fixture.form.PageControl1->setCurrentWidget(&tab);
        QCOMPARE(tab.CBVytZapojeni->Text(), std::string("Zatížený dělič"));
        QCOMPARE(tab.LblVytZdroj->Text(), std::string("UIN:"));
        QCOMPARE(tab.LblVytProud->Text(), std::string("IOUT:"));
        QVERIFY(tab.EVytProud->isVisible() && !tab.EVytZatez->isVisible());
        const std::string captions[][2] = {{"UIN:", "RL:"}, {"VREF:", "IFB:"}, {"VREF:", "IADJ:"}};
        for (int circuit = 1; circuit < 4; ++circuit) {
            PickItem(*tab.CBVytZapojeni, circuit);
            QCOMPARE(tab.LblVytZdroj->Text(), captions[circuit - 1][0]);
            QCOMPARE(tab.LblVytProud->Text(), captions[circuit - 1][1]);
            QCOMPARE(tab.EVytZatez->isVisible(), circuit == 1);
            QCOMPARE(tab.EVytProud->isVisible(), circuit != 1);
            QVERIFY(tab.ImgVytZapojeni->renderer()->isValid());
        }
    }

    void searchShowsThePlainSearchAndTheStatus() {
        FormFixture fixture;
        YieldTab& tab = TabOf(fixture.form);
        TypeDividerExample(tab);
        ClickSearch(tab);
        QVERIFY(fixture.TakeMessages().empty());
        YieldSteps silent;
        const auto outcome = RunYieldSearch(tab.Fields(), SystemDecimalSeparator(), silent);
        QVERIFY(ResultOf(outcome) != nullptr);
        QCOMPARE(RowsOf(*tab.SGVyt), ResultOf(outcome)->grid);
        QCOMPARE(RowOf(*tab.SGVyt, 1)[0], std::string("2k00"));
        QCOMPARE(RowOf(*tab.SGVyt, 1)[5], std::string("79.2467"));
        QCOMPARE(tab.LblVytVysledky->Text(), std::string("Dvojic zasahujících okno: 463"));
        QVERIFY(fixture.form.isEnabled());
    }

    void noPairSaysWhyInTheStatusWithoutARow() {
        FormFixture fixture;
        YieldTab& tab = TabOf(fixture.form);
        Retype(*tab.EVytZdroj, "5");
        Retype(*tab.EVytOknoOd, "6");
        Retype(*tab.EVytOknoDo, "7");
        ClickSearch(tab);
        QVERIFY(fixture.TakeMessages().empty());
        QCOMPARE(tab.SGVyt->RowCount(), 1);
        QCOMPARE(tab.LblVytVysledky->Text(),
                 std::string("Okna nedosáhne žádná dvojice: UOUT vychází nejvýše 5 V."));
    }

    void aFieldThatDoesNotReadGivesItsMessage() {
        FormFixture fixture;
        YieldTab& tab = TabOf(fixture.form);
        TypeDividerExample(tab);
        Retype(*tab.EVytProudTol, "101");
        ClickSearch(tab);
        const auto messages = fixture.TakeMessages();
        QCOMPARE(messages.size(), std::size_t{1});
        QCOMPARE(messages.front().text, std::string("Tolerance IOUT musí být od 0 % do 100 %."));
    }

    // A double-click on a pair opens it on "Tolerance": the circuit, every value and tolerance,
    // the distribution and the window, and the worst case there is the grid's Min and Max.
    void aDoubleClickHandsThePairToTolerance() {
        FormFixture fixture;
        YieldTab& tab = TabOf(fixture.form);
        PickItem(*tab.CBVytZapojeni, 2);
        Retype(*tab.EVytZdroj, QString::fromStdString(WithSeparator("0", "8")));
        Retype(*tab.EVytZdrojTol, "1");
        Retype(*tab.EVytProud, "50");
        tab.CBVytProudJednotka->SetItemIndex(0);
        Retype(*tab.EVytProudTol, "100");
        Retype(*tab.EVytOknoOd, QString::fromStdString(WithSeparator("3", "234")));
        Retype(*tab.EVytOknoDo, QString::fromStdString(WithSeparator("3", "366")));
        PickItem(*tab.CBVytRozdeleni, 1);
        ClickSearch(tab);
        const TextRow best = RowOf(*tab.SGVyt, 1);
        emit tab.SGVyt->cellDoubleClicked(0, 0);
        auto& tolerance = *fixture.form.findChild<ToleranceTab*>();
        QCOMPARE(fixture.form.PageControl1->currentWidget(), &tolerance);
        QCOMPARE(tolerance.CBCircuit->ItemIndex(), 2);
        QCOMPARE(tolerance.LblSource->Text(), std::string("VREF:"));
        QCOMPARE(tolerance.LblCurrent->Text(), std::string("IFB:"));
        QCOMPARE(tolerance.EUin->Text(), WithSeparator("0", "8"));
        QCOMPARE(tolerance.EIout->Text(), std::string("50"));
        QCOMPARE(tolerance.CBIoutUnit->ItemIndex(), 0);
        QCOMPARE(tolerance.EIoutTolerance->Text(), std::string("100"));
        QCOMPARE(tolerance.ER1Tolerance->Text(), std::string("1"));
        QCOMPARE(tolerance.CBDistribution->ItemIndex(), 1);
        QCOMPARE(tolerance.EWindowLow->Text(), WithSeparator("3", "234"));
        const TextRow worst = RowOf(*tolerance.SGTolerance, 1);
        QCOMPARE(worst[1], best[3]);
        QCOMPARE(worst[3], best[4]);
        QCOMPARE(worst[2], best[2]);

        // The context menu offers the same.
        QCOMPARE(tab.SGVyt->actions().size(), 1);
        QCOMPARE(tab.SGVyt->actions().front()->text(), QString("Tolerance…"));
    }

    void ownValuesComeFromAFile() {
        FormFixture fixture;
        YieldTab& tab = TabOf(fixture.form);
        QTemporaryDir folder;
        const QString path = QDir(folder.path()).filePath("hodnoty.txt");
        std::ofstream(path.toStdString()) << "1k 2k 3k3\n4k7; 10k\n";
        tab.ChooseValuesFile = [&path] { return path.toStdString(); };
        PickItem(*tab.CBVytRada, YieldTab::OwnValuesItem);
        QCOMPARE(tab.LblVytVlastni->Text(), std::string("hodnoty.txt: 5 hodnot"));
        Retype(*tab.EVytZdroj, "12");
        Retype(*tab.EVytOknoOd, QString::fromStdString(WithSeparator("3", "9")));
        Retype(*tab.EVytOknoDo, QString::fromStdString(WithSeparator("4", "1")));
        ClickSearch(tab);
        QCOMPARE(RowOf(*tab.SGVyt, 1)[0], std::string("2k00"));
        QCOMPARE(RowOf(*tab.SGVyt, 1)[5], std::string("100"));
        QCOMPARE(RowOf(*tab.SGVyt, 1)[6], std::string("1"));
        // A cancelled dialog keeps the list as it was.
        tab.ChooseValuesFile = [] { return std::string(); };
        PickItem(*tab.CBVytRada, 1);
        PickItem(*tab.CBVytRada, YieldTab::OwnValuesItem);
        QCOMPARE(tab.CBVytRada->ItemIndex(), 1);
    }
};

OHMIRA_WIDGET_TEST_MAIN(YieldTabTest)
#include "yield_tab_test.moc"
