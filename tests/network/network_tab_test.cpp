// The "Sítě" tab as the user works it: typing values and codes, the button, the Enter key, the
// lists, own values from a file, the messages and the busy state. Runs under a full-stop and a
// comma locale; the window reads the separator from the system.
#include "network_tab.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "form_fixture.h"
#include "named_pipe.h"
#include "network_grid.h"
#include "network_run.h"
#include "number_entry.h"

namespace {

// Item indexes in the multiplier list, which are also what NetworkFields::multiplier takes.
constexpr int R = 0, k = 1;
// Item indexes in the series list. ExpectedGrid passes the same numbers on as
// NetworkFields::series, so the order of the list and the order of the series have to agree.
constexpr int E12 = 1, E24 = 2, E192 = 5;
// Item indexes again, not counts: ThreeParts is 2 and its item reads "3". ExpectedGrid wants the
// count itself, so FourParts in the list goes with a 4 there.
constexpr int TwoParts = 1, ThreeParts = 2, FourParts = 3;

using Row = TextRow;

const Row Header(NetworkGridHeaders.begin(), NetworkGridHeaders.end());

// The widget that the Tab key moves the focus to from `widget`.
QWidget* NextTabStop(QWidget* widget) {
    // The focus chain also holds widgets that Tab passes over, such as labels, so the walk goes on
    // until one accepts Tab. The chain is a ring; the loop ends as long as some widget in it has
    // that focus policy.
    QWidget* next = widget->nextInFocusChain();
    while (!(next->focusPolicy() & Qt::TabFocus)) next = next->nextInFocusChain();
    return next;
}

// Finds the tab by its type at any depth below the form. The result is dereferenced at once, so
// the form must already hold its NetworkTab.
NetworkTab& TabOf(TForm1& form) { return *form.findChild<NetworkTab*>(); }

void ClickSearch(NetworkTab& tab) { QTest::mouseClick(tab.BtnSiteHledej, Qt::LeftButton); }

// The grid the plain search gives for the same fields, as ohmira-cli prints it.
TextGrid ExpectedGrid(const std::string& value, int multiplier, int series, int maxParts) {
    NetworkFields fields;
    fields.value = value;
    fields.multiplier = multiplier;
    fields.series = series;
    fields.maxParts = maxParts;
    NetworkWorkspace workspace;
    NetworkSteps silent;
    const auto outcome = RunNetworkSearch(fields, '.', workspace, silent);
    return ResultOf(outcome)->grid;
}

// What the tab shows of a search's outcome, to see that a failed search changes none of it.
struct Shown {
    // The defaulted comparison takes in each member, so a field added here becomes part of the
    // "nothing changed" checks once ShownBy fills it.
    TextGrid grid;
    std::string status;
    int barMax, barPosition;
    bool operator==(const Shown&) const = default;
};

// The grid and the status belong to the tab, but the progress bar belongs to the form, hence both
// parameters.
Shown ShownBy(const TForm1& form, const NetworkTab& tab) {
    return {RowsOf(*tab.SGSite), tab.LblSiteStatus->Text(), form.PBVypocetPozice->Max(),
            form.PBVypocetPozice->Position()};
}

// A folder of own-values files that the tab's file dialog "chooses".
class ValueFiles {
  public:
    // The path in UTF-8, as the tab's file dialog gives it.
    std::string Write(const char* name, const std::string& text) {
        const QByteArray path = QDir(folder_.path()).filePath(QString::fromUtf8(name)).toUtf8();
        // A narrow path would be read in the Windows code page, which has no Czech letters.
        std::ofstream(std::filesystem::path(std::u8string(path.begin(), path.end())),
                      std::ios::binary)
            << text;
        return path.toStdString();
    }

  private:
    // Removes the folder and its files when it goes out of scope, so the ValueFiles object has to
    // live until the last search that may read them.
    QTemporaryDir folder_;
};

}  // namespace

class NetworkTabTest : public QObject {
    Q_OBJECT

  private slots:
    void isTheFifthTabAndStartsEmpty() {
        FormFixture fixture;
        TForm1& form = fixture.form;
        NetworkTab& tab = TabOf(form);
        QCOMPARE(form.PageControl1->indexOf(&tab), 4);
        QCOMPARE(form.PageControl1->tabText(4), "Sítě");
        QCOMPARE(tab.ESiteHodnota->Text(), "");
        QCOMPARE(tab.CBSiteNasobitel->ItemIndex(), R);
        QCOMPARE(tab.CBSiteRada->ItemIndex(), E24);
        // The series, with E192 at index 5, and one more item for own values.
        QCOMPARE(tab.CBSiteRada->count(), 7);
        QCOMPARE(tab.CBSiteRada->itemText(NetworkTab::OwnValuesItem), "Vlastní…");
        QCOMPARE(tab.CBSiteSoucastek->ItemIndex(), ThreeParts);
        QCOMPARE(tab.CBSiteSoucastek->Text(), "3");
        QCOMPARE(tab.ESiteVyloucit->Text(), "");
        QCOMPARE(tab.LblSiteVlastni->Text(), "");
        QCOMPARE(RowOf(*tab.SGSite, 0), Header);
        QCOMPARE(tab.SGSite->RowCount(), 5);
        // The viewport leaves out the grid's frame and any visible scroll bar, so this compares
        // the columns with the room they really have.
        int width = 0;
        for (int column = 0; column < tab.SGSite->ColumnCount(); ++column)
            width += tab.SGSite->ColumnWidth(column);
        QVERIFY2(width <= tab.SGSite->viewport()->width(), "the columns fit the grid's width");
    }

    void keyboardVisitsTheFieldsThenTheButtonAndTheSeries() {
        FormFixture fixture;
        NetworkTab& tab = TabOf(fixture.form);
        const std::vector<QWidget*> order{tab.ESiteHodnota,    tab.CBSiteNasobitel,
                                          tab.CBSiteSoucastek, tab.ESiteVyloucit,
                                          tab.BtnSiteHledej,   tab.CBSiteRada};
        // Compares neighbours, five steps for six stops. The series list comes after the button,
        // so a user can type, search and move on without passing through it.
        for (std::size_t i = 1; i < order.size(); ++i)
            QCOMPARE(NextTabStop(order[i - 1]), order[i]);
    }

    // Both spellings are tried under whichever locale the run has, so one of them always carries
    // the foreign separator.
    void searchShowsTheRowsOfTheCommandLine_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("comma") << "3141,59";
        QTest::newRow("full stop") << "3141.59";
    }
    void searchShowsTheRowsOfTheCommandLine() {
        QFETCH(QString, typed);
        FormFixture fixture;
        NetworkTab& tab = TabOf(fixture.form);
        Retype(*tab.ESiteHodnota, typed);
        tab.CBSiteSoucastek->SetItemIndex(FourParts);
        ClickSearch(tab);
        // The search writes the repaired text back into the field: "3141,59" becomes "3141.59"
        // under a full-stop locale, and the other way round under a comma one.
        QCOMPARE(tab.ESiteHodnota->Text(), WithSeparator("3141", "59"));
        QCOMPARE(RowsOf(*tab.SGSite), ExpectedGrid("3141.59", R, E24, 4));
        // The grid keeps full stops in both locales. The error columns are percent, then ohms:
        // 3000 - 3141.59 = -141.59, and -141.59 / 3141.59 is -4.5070 %.
        QCOMPARE(RowOf(*tab.SGSite, 1), (Row{"3k00", " 3k00", "-4.5070", "-141.5900", "1"}));
        // Row 0 is the header and one, two and three parts take ten rows each, so row 31 is the
        // first network of four parts. With another ten of those the grid has 1 + 4 * 10 = 41
        // rows.
        QCOMPARE(RowOf(*tab.SGSite, 31), (Row{"(0R820 + 16k0) ∥ (9R10 + 3k90)", " 3k14159",
                                              "-1.77e-07", "-5.57e-06", "4"}));
        QCOMPARE(tab.SGSite->RowCount(), 41);
    }

    void aCodeKeepsItsLetterAndExclusionsAreRepairedToo() {
        FormFixture fixture;
        NetworkTab& tab = TabOf(fixture.form);
        // The multiplier list stays at its R item, yet the letter in the text makes this 4700
        // ohms.
        Retype(*tab.ESiteHodnota, "4.7k");
        Retype(*tab.ESiteVyloucit, "4,7k 0.1");
        tab.CBSiteSoucastek->SetItemIndex(TwoParts);
        // Starts the search from the keyboard, without a click on the button.
        QTest::keyClick(tab.ESiteHodnota, Qt::Key_Return);
        QCOMPARE(tab.ESiteHodnota->Text(), WithSeparator("4", "7k"));
        QCOMPARE(tab.ESiteVyloucit->Text(), WithSeparator("4", "7k ") + WithSeparator("0", "1"));
        // With 4k7 excluded, 4k30 and 5k10 of E24 are both 400 ohms away, and the lower one comes
        // first. The percentage is -400 / 4700 = -8.5106.
        QCOMPARE(RowOf(*tab.SGSite, 1), (Row{"4k30", " 4k30", "-8.5106", "-400.0000", "1"}));
        QCOMPARE(tab.SGSite->RowCount(), 21);
    }

    void pickingAListItemSearchesAgain() {
        FormFixture fixture;
        NetworkTab& tab = TabOf(fixture.form);
        Retype(*tab.ESiteHodnota, "4.7");
        // No click follows: picking an item has to start the search by itself. 4.7 with the k item
        // is 4700, which E24 holds exactly, hence the two zero errors.
        PickItem(*tab.CBSiteNasobitel, k);
        QCOMPARE(RowOf(*tab.SGSite, 1), (Row{"4k70", " 4k70", "0", "0", "1"}));
        // One below TwoParts is index 0, a single part: the header and ten rows.
        PickItem(*tab.CBSiteSoucastek, TwoParts - 1);
        QCOMPARE(tab.SGSite->RowCount(), 11);
        PickItem(*tab.CBSiteRada, E12);
        QCOMPARE(RowsOf(*tab.SGSite), ExpectedGrid("4.7", k, E12, 1));
    }

    void wrongInputShowsItsMessageAndChangesNoResult_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("excluded");
        QTest::addColumn<QString>("message");
        // An empty message column means that no message box may appear; an empty value ends the
        // search quietly.
        QTest::newRow("empty value") << ""
                                     << ""
                                     << "";
        QTest::newRow("letters") << "abc"
                                 << ""
                                 << "Zadaný řetězec není číslo";
        QTest::newRow("milli") << "4m7"
                               << ""
                               << "Zadaný řetězec není číslo";
        QTest::newRow("too large") << "101M"
                                   << ""
                                   << "Zadaná hodnota je mimo rozsah";
        // The value and the first exclusion are good, so the second exclusion alone has to stop
        // the search.
        QTest::newRow("exclusion") << "4k7"
                                   << "10k x"
                                   << "Vyloučená hodnota není číslo";
    }
    void wrongInputShowsItsMessageAndChangesNoResult() {
        QFETCH(QString, value);
        QFETCH(QString, excluded);
        QFETCH(QString, message);
        FormFixture fixture;
        TForm1& form = fixture.form;
        NetworkTab& tab = TabOf(form);
        // A search that succeeds comes first, so that there is a filled grid which a failed one
        // could spoil.
        Retype(*tab.ESiteHodnota, "1k");
        ClickSearch(tab);
        const Shown before = ShownBy(form, tab);
        Retype(*tab.ESiteHodnota, value);
        Retype(*tab.ESiteVyloucit, excluded);
        ClickSearch(tab);
        const auto shown = fixture.TakeMessages();
        if (message.isEmpty()) {
            QVERIFY(shown.empty());
        } else {
            QCOMPARE(shown.size(), std::size_t{1});
            QCOMPARE(shown[0].caption, "Chyba");
            QCOMPARE(QString::fromStdString(shown[0].text), message);
        }
        QVERIFY(ShownBy(form, tab) == before);
        // The window must accept input again after a search that failed.
        QVERIFY(form.isEnabled());
    }

    void ownValuesComeFromTheChosenFile() {
        FormFixture fixture;
        NetworkTab& tab = TabOf(fixture.form);
        ValueFiles files;
        const std::string path = files.Write("zásuvka.txt", "# mine\n10 22;47\n4k7 1k\n");
        tab.ChooseValuesFile = [&] { return path; };
        Retype(*tab.ESiteHodnota, "1k5");
        PickItem(*tab.CBSiteRada, NetworkTab::OwnValuesItem);
        QCOMPARE(tab.LblSiteVlastni->Text(), "zásuvka.txt: 5 hodnot");
        QCOMPARE(tab.CBSiteRada->ItemIndex(), NetworkTab::OwnValuesItem);
        QCOMPARE(RowOf(*tab.SGSite, 1), (Row{"1k00", " 1k00", "-33.3333", "-500.0000", "1"}));
        QCOMPARE(RowOf(*tab.SGSite, 9), (Row{"1k00 + (1k00 ∥ 1k00)", " 1k50", "0", "0", "3"}));
        QCOMPARE(tab.SGSite->RowCount(), 1 + 5 + 3 + 7);
        ClickSearch(tab);
        QCOMPARE(RowOf(*tab.SGSite, 1), (Row{"1k00", " 1k00", "-33.3333", "-500.0000", "1"}));

        PickItem(*tab.CBSiteRada, E12);
        QCOMPARE(tab.LblSiteVlastni->Text(), "");
        QCOMPARE(RowsOf(*tab.SGSite), ExpectedGrid("1k5", R, E12, 3));
    }

    // The widget tests run under a point and a comma locale: the file reads the same under both.
    void aFileReadsTheSameWhateverTheDecimalSeparator() {
        FormFixture fixture;
        NetworkTab& tab = TabOf(fixture.form);
        ValueFiles files;
        const std::string path = files.Write("drawer.txt", "10k, 22k,4.7k ;0.47\n");
        tab.ChooseValuesFile = [&] { return path; };
        Retype(*tab.ESiteHodnota, "4k7");
        PickItem(*tab.CBSiteRada, NetworkTab::OwnValuesItem);
        QCOMPARE(tab.LblSiteVlastni->Text(), "drawer.txt: 4 hodnoty");
        QCOMPARE(RowOf(*tab.SGSite, 1), (Row{"4k70", " 4k70", "0", "0", "1"}));
        QCOMPARE(RowOf(*tab.SGSite, 2), (Row{"0R470", " 0R470", "-99.9900", "-4699.5300", "1"}));
        QCOMPARE(tab.SGSite->RowCount(), 1 + 4);
        QCOMPARE(tab.LblSiteVysledky->Text(), "4k7 je jednou z vlastních hodnot");
    }

    void aFileThatIsNotUsedLeavesTheListAsItWas_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");
        QTest::newRow("cancelled") << QByteArray() << "";
        QTest::newRow("line not read")
            << QByteArray("10\nabc\n") << "Řádek 2 souboru nelze přečíst: „abc“";
        QTest::newRow("no value") << QByteArray("# none\n") << "Soubor neobsahuje žádnou hodnotu";
        QTest::newRow("binary") << QByteArray(
                                       "\x7f"
                                       "ELF\x02\x01\x01\0\0\x1b[2J\n",
                                       14)
                                << "Řádek 1 souboru nelze přečíst: „?ELF??????[2J“";
        // Under every locale, the decimal comma of one machine and the separator of another.
        QTest::newRow("comma between digits")
            << QByteArray("10k, 22k\n2,2k\n")
            << "Řádek 2 souboru má čárku mezi číslicemi: „2,2k“. Desetinnou značkou je tečka "
               "nebo písmeno kódu (4.7k nebo 4k7), hodnoty oddělte mezerou, středníkem nebo „, “.";
        QTest::newRow("UTF-16") << QByteArray(
                                       "\xff\xfe"
                                       "1\0"
                                       "0\0",
                                       6)
                                << "Soubor je v kódování UTF-16, uložte ho v kódování UTF-8";
    }
    void aFileThatIsNotUsedLeavesTheListAsItWas() {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        FormFixture fixture;
        TForm1& form = fixture.form;
        NetworkTab& tab = TabOf(form);
        ValueFiles files;
        const std::string path = files.Write("own.txt", content.toStdString());
        tab.ChooseValuesFile = [&] { return content.isEmpty() ? std::string() : path; };
        Retype(*tab.ESiteHodnota, "1k");
        PickItem(*tab.CBSiteRada, E192);
        const Shown before = ShownBy(form, tab);
        PickItem(*tab.CBSiteRada, NetworkTab::OwnValuesItem);
        const auto shown = fixture.TakeMessages();
        QCOMPARE(shown.size(), message.isEmpty() ? std::size_t{0} : std::size_t{1});
        if (!message.isEmpty()) QCOMPARE(QString::fromStdString(shown[0].text), message);
        QCOMPARE(tab.CBSiteRada->ItemIndex(), E192);
        QCOMPARE(tab.LblSiteVlastni->Text(), "");
        QVERIFY(ShownBy(form, tab) == before);
    }

    // Opening a named pipe would wait for a writer, with the window frozen.
    void aNamedPipeIsRefusedWithoutWaitingForAWriter() {
        FormFixture fixture;
        NetworkTab& tab = TabOf(fixture.form);
        QTemporaryDir folder;
        const std::string pipe = QDir(folder.path()).filePath("roura").toStdString();
        if (!MakeNamedPipe(pipe)) QSKIP("this system has no named pipes in its file system");
        tab.ChooseValuesFile = [&] { return pipe; };
        PickItem(*tab.CBSiteRada, NetworkTab::OwnValuesItem);
        const auto shown = fixture.TakeMessages();
        QCOMPARE(shown.size(), std::size_t{1});
        QCOMPARE(QString::fromStdString(shown[0].text), "„roura“ není obyčejný soubor");
        QCOMPARE(tab.CBSiteRada->ItemIndex(), E24);
        QVERIFY(fixture.form.isEnabled());
    }

    void aLongSearchShowsTheBusyStateAndAQuickOneDoesNot() {
        FormFixture fixture;
        TForm1& form = fixture.form;
        NetworkTab& tab = TabOf(form);
        Retype(*tab.ESiteHodnota, "3141.59");
        tab.CBSiteRada->SetItemIndex(E192);
        tab.CBSiteSoucastek->SetItemIndex(FourParts);
        std::vector<BusyView> seen;
        // Runs when the search lets pending events through, right after it shows its stage.
        QTimer::singleShot(0, &form, [&] { seen.push_back(BusyViewOf(form, *tab.LblSiteStatus)); });
        // Called directly, and the test never enters the event loop itself, so the timer can fire
        // only if Search processes events.
        tab.Search();
        QCOMPARE(seen.size(), std::size_t{1});
        QVERIFY(!seen[0].enabled);
        QCOMPARE(seen[0].status, "Hledání...");
        QCOMPARE(seen[0].barPosition, 0);
        QVERIFY(form.isEnabled());
        QCOMPARE(tab.LblSiteStatus->Text(), "");
        // The bar keeps the maximum it had during the search and is left full, while the status
        // text is cleared.
        QCOMPARE(form.PBVypocetPozice->Max(), seen[0].barMax);
        QCOMPARE(form.PBVypocetPozice->Position(), form.PBVypocetPozice->Max());

        tab.CBSiteRada->SetItemIndex(E24);
        // A mark that a full or restarted bar would not show: if it is still 1 afterwards, the
        // quick search left the bar alone.
        form.PBVypocetPozice->SetPosition(1);
        bool painted = false;
        QTimer::singleShot(0, &form, [&] { painted = true; });
        tab.Search();
        QVERIFY2(!painted, "a quick search lets no events through");
        QCOMPARE(form.PBVypocetPozice->Position(), 1);
        // Shows that the quick search did run and fill the grid, so the untouched bar is not due
        // to a search that never happened.
        QCOMPARE(tab.SGSite->RowCount(), 41);
    }
};

// The Q_OBJECT class is defined in this source file, so the output of moc has to be included here,
// after the class.
OHMIRA_WIDGET_TEST_MAIN(NetworkTabTest)
#include "network_tab_test.moc"
