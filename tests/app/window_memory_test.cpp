// What the window remembers between runs: the fields, lists and check boxes of every tab, the
// chosen tab, the own-values file in use, the window's size and place and the language chosen
// last; restored quietly, with no search run. The settings live in a file of the test's own.
#include "window_memory.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <memory>

#include "form_fixture.h"
#include "network_tab.h"
#include "tolerance_tab.h"
#include "yield_tab.h"

namespace {

constexpr int E24 = 2, E96 = 4, R2Given = 2, Mega = 2;

NetworkTab& NetworkOf(TForm1& form) { return *form.findChild<NetworkTab*>(); }
ToleranceTab& ToleranceOf(TForm1& form) { return *form.findChild<ToleranceTab*>(); }

// A settings file of the test's own.
class Settings {
  public:
    std::unique_ptr<QSettings> Open() const {
        return std::make_unique<QSettings>(folder_.filePath("ohmira.conf"), QSettings::IniFormat);
    }
    QString Folder() const { return folder_.path(); }

  private:
    QTemporaryDir folder_;
};

// Every field's text and every list's choice of the window, by name.
QMap<QString, QString> InputsOf(const TForm1& form) {
    QMap<QString, QString> inputs;
    for (const EditField* field : form.findChildren<EditField*>())
        inputs.insert(field->objectName(), field->text());
    for (const DropDownList* list : form.findChildren<DropDownList*>())
        inputs.insert(list->objectName(), QString::number(list->ItemIndex()));
    for (const QCheckBox* box : form.findChildren<QCheckBox*>())
        inputs.insert(box->objectName(), box->isChecked() ? "checked" : "");
    return inputs;
}

// Fills a few inputs of each tab as a user would, without searching.
void TypeInputs(TForm1& form) {
    form.TSKombinace->EHodnota->SetText("4k7");
    form.TSKombinace->CBRady->SetItemIndex(E96);
    form.TSKombinace->CBKombinacePevny->setChecked(true);
    form.TSKombinace->EHodnota2->SetText("10");
    form.TSDelic->EDelicUIN->SetText("12");
    form.TSDelic->EDelicUOUT->SetText("3.3");
    form.TSDelic->CBDelicZadane->SetItemIndex(R2Given);
    form.TSDelic->EDelicParametr->SetText("1");
    form.TSDelic->CBDNasobitel->SetItemIndex(Mega);
    form.TSDelic2->EDelic2Uin1->SetText("10");
    form.TSDelic2->EDelic2R1_1->SetText("10");
    form.TSDelic2->EDelic2R2_1->SetText("10");
    form.TabSheet1->CBRadyRada->SetItemIndex(E24);
    NetworkOf(form).ESiteHodnota->SetText("3k3");
    ToleranceOf(form).EUin->SetText("24");
    ToleranceOf(form).ER1->SetText("10");
    ToleranceOf(form).ER2->SetText("10");
}

// The own-values file in use on a tab with a series list comes back at the next start; one that
// has gone by then is dropped quietly and the list falls back to `startItem`.
template <typename Tab>
void OwnValuesFileComesBack(DropDownList* Tab::*list, TextLabel* Tab::*summary, int startItem) {
    Settings settings;
    const std::string path = QDir(settings.Folder()).filePath("hodnoty.txt").toStdString();
    std::ofstream(path) << "4k7 10k 22k\n";
    for (int run = 0; run < 2; ++run) {
        FormFixture fixture;
        Tab& tab = *fixture.form.findChild<Tab*>();
        tab.ChooseValuesFile = [&] { return path; };
        PickItem(*(tab.*list), Tab::OwnValuesItem);
        const auto file = settings.Open();
        WindowMemory memory(fixture.form, *file);
        memory.Save();
    }
    {
        FormFixture fixture;
        Tab& tab = *fixture.form.findChild<Tab*>();
        const auto file = settings.Open();
        const WindowMemory memory(fixture.form, *file);
        QCOMPARE((tab.*list)->ItemIndex(), Tab::OwnValuesItem);
        QCOMPARE((tab.*summary)->Text(), "hodnoty.txt: 3 hodnoty");
        QCOMPARE(tab.Fields().ownValues, (std::vector<double>{4700, 10000, 22000}));
    }
    QVERIFY(QFile::remove(QString::fromStdString(path)));
    FormFixture fixture;
    Tab& tab = *fixture.form.findChild<Tab*>();
    const auto file = settings.Open();
    const WindowMemory memory(fixture.form, *file);
    QCOMPARE((tab.*list)->ItemIndex(), startItem);
    QCOMPARE((tab.*summary)->Text(), "");
    QVERIFY(fixture.TakeMessages().empty());
    // Picking "Vlastní…" asks for a file again rather than taking the one that has gone.
    bool asked = false;
    tab.ChooseValuesFile = [&] {
        asked = true;
        return std::string();
    };
    PickItem(*(tab.*list), Tab::OwnValuesItem);
    QVERIFY(asked);
    QCOMPARE((tab.*list)->ItemIndex(), startItem);
}

}  // namespace

class WindowMemoryTest : public QObject {
    Q_OBJECT

  private slots:
    void theNextStartShowsTheInputsOfTheLastWithoutSearching() {
        Settings settings;
        QMap<QString, QString> typed;
        TextGrid tolerances;
        {
            FormFixture fixture;
            TypeInputs(fixture.form);
            fixture.form.PageControl1->setCurrentWidget(fixture.form.TSDelic);
            // Inside the offscreen screen of 800 x 600, to which Qt 6.8 fits a restored window.
            fixture.form.resize(780, 560);
            typed = InputsOf(fixture.form);
            tolerances = RowsOf(*ToleranceOf(fixture.form).SGTolerance);
            QCOMPARE(QString::fromStdString(tolerances[1][2]), "12");
            const auto file = settings.Open();
            WindowMemory memory(fixture.form, *file);
            fixture.form.close();
        }
        FormFixture fixture;
        TForm1& form = fixture.form;
        const auto file = settings.Open();
        const WindowMemory memory(form, *file);
        QCOMPARE(InputsOf(form), typed);
        QCOMPARE(form.PageControl1->currentWidget(), form.TSDelic);
        QCOMPARE(form.size(), QSize(780, 560));
        // What the lists decide is shown, as if they had been picked.
        QVERIFY(form.TSKombinace->EHodnota2->isEnabled());
        QVERIFY(form.TSDelic->EDelicParametr->isEnabled());
        QCOMPARE(form.TSDelic->Label11->Text(), "R2:");
        QCOMPARE(form.TSDelic2->LblDelic2Uout1->Text(), " 5.000 V");
        // A resistor code says what it reads as, as when it was typed.
        QCOMPARE(form.TSKombinace->EHodnota->Note(), "= 4k70");
        QCOMPARE(NetworkOf(form).ESiteHodnota->Note(), "= 3k30");
        QCOMPARE(form.TabSheet1->SGRady->Cell(1, 0), " 1.10");  // E24
        QCOMPARE(RowsOf(*ToleranceOf(form).SGTolerance), tolerances);
        // No search ran.
        QCOMPARE(form.TSKombinace->SGSeriove->Cell(0, 1), "");
        QCOMPARE(form.TSDelic->SGDelic->Cell(0, 1), "");
        QCOMPARE(NetworkOf(form).SGSite->Cell(0, 1), "");
        QCOMPARE(form.PBVypocetPozice->Position(), 0);
    }

    void aFirstStartStartsAsToday() {
        const QMap<QString, QString> today = [] {
            FormFixture fixture;
            return InputsOf(fixture.form);
        }();
        Settings settings;
        FormFixture fixture;
        const auto file = settings.Open();
        const WindowMemory memory(fixture.form, *file);
        QCOMPARE(InputsOf(fixture.form), today);
        QCOMPARE(fixture.form.PageControl1->currentWidget(), fixture.form.TSKombinace);
        QCOMPARE(fixture.form.size(), QSize(726, 452));
    }

    // Values that no run wrote (an edited file, an older version) leave their controls as they
    // start.
    void valuesThatMakeNoSenseAreLeftOut() {
        Settings settings;
        {
            const auto file = settings.Open();
            file->setValue("TSKombinace/CBRady", 99);
            file->setValue("TSKombinace/CBNasobitel", "k");
            file->setValue("TSDelic/CBDelicZadane", -7);
            file->setValue("window/tab", "TSNowhere");
            file->setValue("window/geometry", QByteArray("not a geometry"));
        }
        FormFixture fixture;
        const auto file = settings.Open();
        const WindowMemory memory(fixture.form, *file);
        QCOMPARE(fixture.form.TSKombinace->CBRady->ItemIndex(), 1);
        QCOMPARE(fixture.form.TSKombinace->CBNasobitel->ItemIndex(), 1);
        QCOMPARE(fixture.form.TSDelic->CBDelicZadane->ItemIndex(), 0);
        QCOMPARE(fixture.form.PageControl1->currentWidget(), fixture.form.TSKombinace);
        QCOMPARE(fixture.form.size(), QSize(726, 452));
    }

    void theOwnValuesFileInUseComesBackAndOneThatHasGoneIsDroppedQuietly() {
        OwnValuesFileComesBack<NetworkTab>(&NetworkTab::CBSiteRada, &NetworkTab::LblSiteVlastni,
                                           E24);
        OwnValuesFileComesBack<YieldTab>(&YieldTab::CBVytRada, &YieldTab::LblVytVlastni, E96);
    }

    void theLanguageChosenWithLangIsRemembered() {
        Settings settings;
        const auto file = settings.Open();
        QCOMPARE(WindowMemory::RememberedLanguage(*file), std::nullopt);
        WindowMemory::RememberLanguage(*file, Language::English);
        QCOMPARE(WindowMemory::RememberedLanguage(*file), Language::English);
        WindowMemory::RememberLanguage(*file, Language::Czech);
        QCOMPARE(WindowMemory::RememberedLanguage(*file), Language::Czech);
        file->setValue("window/language", "xx");
        QCOMPARE(WindowMemory::RememberedLanguage(*file), std::nullopt);
    }
};

OHMIRA_WIDGET_TEST_MAIN(WindowMemoryTest)

#include "window_memory_test.moc"
