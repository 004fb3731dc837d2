// The window under an English desktop: every text it shows is English and fits its control.
// Registered with LANGUAGE=en and LANG=en_US.UTF-8, unlike the Czech widget tests.
#include <QAbstractButton>
#include <QAction>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyleOptionComboBox>
#include <QSvgWidget>
#include <QTabBar>
#include <QTemporaryDir>
#include <QValueAxis>
#include <QtTest>
#include <functional>
#include <string>
#include <vector>

#include "form_fixture.h"
#include "network_tab.h"
#include "tolerance_tab.h"

namespace {

// A text of the window and where it shows.
struct SeenText {
    // A widget's name, a grid name with its cell, or a fixed word such as "tab"; it serves only to
    // make failure messages readable.
    QString where;
    QString text;
};

// The Czech letters with a diacritic, and Czech words of the window without one or with one.
const QRegularExpression CzechLetter(QStringLiteral("[áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ]"));
// The word boundaries keep short entries such as "od" and "do" from matching inside "window" or
// "model", and the Unicode option makes them treat accented letters as part of a word. Matching is
// case-sensitive, yet an English text with the separate lower-case word "do" would still count as
// Czech.
const QRegularExpression CzechWord(
    QStringLiteral("\\b(Hledej|Hledani|Zadane|Nic|Chyba|Rozdil|Soucastek|Hodnota|Hodnoty|hodnot|"
                   "Kombinace|Sestav|Proud|Metoda|Vzorky|Odpor|Soubor|Okno|korig|od|do|Zapojeni|"
                   "Vylou[cč]it|Statisticky|Jmenovit[eě]|Odchylka|Vlastni|Delic|Rada|Radek|"
                   "souboru|nelze|obsahuje|normalni|Trideni|seriove|paralelni|Zadaná|Rozdíl|"
                   "Součástek)\\b"),
    QRegularExpression::UseUnicodePropertiesOption);

// What in `text` is Czech, empty when nothing is.
QString CzechIn(const QString& text) {
    // The match itself is returned instead of a flag, so that a failure can name the letter or
    // word that gave the text away.
    if (const auto letter = CzechLetter.match(text); letter.hasMatch()) return letter.captured();
    if (const auto word = CzechWord.match(text); word.hasMatch()) return word.captured();
    return {};
}

// Falls back on the class name, so that a widget without an object name can still be recognised in
// a failure message.
QString NameOf(const QObject* object) {
    const QString name = object->objectName();
    return name.isEmpty() ? QString(object->metaObject()->className()) : name;
}

// Shows every tab once, so that what a tab makes when first shown (the chart) exists.
void VisitEveryTab(TForm1& form) {
    for (int tab = 0; tab < form.PageControl1->count(); ++tab) {
        form.PageControl1->setCurrentIndex(tab);
        ProcessMessages();
    }
    // Leaves the window on its first tab, so that callers go on from a known page.
    form.PageControl1->setCurrentIndex(0);
}

void AddChartTexts(const QChartView& view, std::vector<SeenText>& texts) {
    // By default the chart's legend labels its entries with the series names, so these cover the
    // legend as well.
    for (const QAbstractSeries* series : view.chart()->series())
        texts.push_back({"chart series", series->name()});
    for (const QAbstractAxis* axis : view.chart()->axes())
        texts.push_back({"chart axis", axis->titleText()});
}

void AddGridTexts(const StringGrid& grid, std::vector<SeenText>& texts) {
    for (int row = 0; row < grid.RowCount(); ++row) {
        for (int column = 0; column < grid.ColumnCount(); ++column) {
            texts.push_back({NameOf(&grid) + QString(" [%1, %2]").arg(column).arg(row),
                             QString::fromStdString(grid.Cell(column, row))});
        }
    }
    for (int column = 0; column < grid.ColumnCount(); ++column) {
        if (const QTableWidgetItem* header = grid.horizontalHeaderItem(column))
            texts.push_back(
                {NameOf(&grid) + QString(" tooltip %1").arg(column), header->toolTip()});
    }
}

// Every text of the window: tab captions, labels, buttons, list items, group captions, grid
// cells with their headers, context menu items, the chart's titles and legend, and every
// tooltip.
std::vector<SeenText> TextsOf(TForm1& form) {
    std::vector<SeenText> texts;
    for (int tab = 0; tab < form.PageControl1->count(); ++tab)
        texts.push_back({"tab", form.PageControl1->tabText(tab)});
    for (const QWidget* widget : form.findChildren<QWidget*>()) {
        const QString name = NameOf(widget);
        texts.push_back({name + " tooltip", widget->toolTip()});
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            texts.push_back({name, label->text()});
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            texts.push_back({name, button->text()});
        if (const auto* box = qobject_cast<const QGroupBox*>(widget))
            texts.push_back({name, box->title()});
        if (const auto* list = qobject_cast<const QComboBox*>(widget)) {
            for (int item = 0; item < list->count(); ++item)
                texts.push_back({name, list->itemText(item)});
        }
        if (const auto* grid = qobject_cast<const StringGrid*>(widget)) AddGridTexts(*grid, texts);
        if (const auto* chart = qobject_cast<const QChartView*>(widget))
            AddChartTexts(*chart, texts);
        for (const QAction* action : widget->actions()) texts.push_back({name, action->text()});
    }
    return texts;
}

// Gathers all finds in one string instead of stopping at the first, so that a single failing run
// lists everything left to translate. An empty result means that nothing Czech was found.
QString CzechFound(const std::vector<SeenText>& texts) {
    QStringList found;
    for (const SeenText& seen : texts) {
        // The three-argument arg fills its places in one pass, so a "%1" within a seen text is not
        // taken for a place to fill.
        if (const QString czech = CzechIn(seen.text); !czech.isEmpty())
            found << QString("%1: \"%2\" (%3)").arg(seen.where, seen.text, czech);
    }
    return found.join("; ");
}

// The room a list gives its selected item's text.
int TextRoomOf(const QComboBox& list) {
    // QComboBox's own initStyleOption is protected, so the parts that the style needs for its
    // answer are set by hand.
    QStyleOptionComboBox option;
    option.initFrom(&list);
    option.editable = false;
    option.rect = list.rect();
    // The style is asked for the edit field alone, which leaves out the frame and the arrow. Their
    // size depends on the style, so a fixed margin would not do.
    return list.style()
        ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &list)
        .width();
}

// Whether `label` runs into a control beside it: a visible sibling that it overlaps.
QString OverlapOf(const QLabel& label) {
    // The label must have a parent, which holds for labels found below the form. The children may
    // include objects that are not widgets, such as layouts; the cast drops them.
    for (const QObject* child : label.parentWidget()->children()) {
        const auto* sibling = qobject_cast<const QWidget*>(child);
        // isVisibleTo tells whether the sibling would show if the parent did, so labels on a tab
        // that is not current are checked too; isVisible would pass over their neighbours.
        if (!sibling || sibling == &label || !sibling->isVisibleTo(label.parentWidget())) continue;
        // The status labels are written over the corner of the circuit picture on purpose.
        if (qobject_cast<const QSvgWidget*>(sibling)) continue;
        // Siblings share the parent's coordinates, so their rectangles compare directly.
        // Rectangles that only touch do not intersect. The label's whole rectangle counts, even
        // where its text leaves it blank.
        if (label.geometry().intersects(sibling->geometry())) return NameOf(sibling);
    }
    return {};
}

// What of `widget` does not fit it, empty when everything does.
QString MisfitOf(const QWidget& widget) {
    const QFontMetrics metrics(widget.font());
    // A text exactly as wide as the room fits: 80 px in 80 px gives an empty string, 81 px gives
    // the message.
    const auto tooWide = [&](const QString& text, int room) {
        const int width = metrics.horizontalAdvance(text);
        return width > room ? QString("\"%1\" %2 px > %3 px").arg(text).arg(width).arg(room)
                            : QString();
    };
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        // The width of a single line says nothing about wrapped text, so such labels are left out,
        // and out of the overlap check too.
        if (label->text().isEmpty() || label->wordWrap()) return {};
        // contentsRect leaves out the label's frame and margins, where no text is drawn.
        if (QString wide = tooWide(label->text(), label->contentsRect().width()); !wide.isEmpty())
            return wide;
        const QString other = OverlapOf(*label);
        return other.isEmpty() ? QString() : "\"" + label->text() + "\" runs into " + other;
    }
    if (const auto* box = qobject_cast<const QCheckBox*>(&widget)) {
        // The size hint includes the check mark and the gap beside it, which the width of the text
        // alone would miss.
        const int needed = box->sizeHint().width();
        return needed > box->width() ? QString("\"%1\" needs %2 px > %3 px")
                                           .arg(box->text())
                                           .arg(needed)
                                           .arg(box->width())
                                     : QString();
    }
    // 12 px of the width are held back for the edges, so a button of 100 px takes a text of up to
    // 88 px.
    if (const auto* button = qobject_cast<const QPushButton*>(&widget))
        return tooWide(button->text(), button->width() - 12);
    // 16 px are held back here: a box of 200 px takes a title of up to 184 px.
    if (const auto* box = qobject_cast<const QGroupBox*>(&widget))
        return tooWide(box->title(), box->width() - 16);
    if (const auto* list = qobject_cast<const QComboBox*>(&widget)) {
        // All items are measured, not just the current one, because a later choice can bring up a
        // wider text.
        for (int item = 0; item < list->count(); ++item) {
            if (QString wide = tooWide(list->itemText(item), TextRoomOf(*list)); !wide.isEmpty())
                return wide;
        }
    }
    if (const auto* grid = qobject_cast<const StringGrid*>(&widget)) {
        // The header can have a font of its own, so the metrics of the grid's font would not do
        // for it.
        const QFontMetrics header(grid->horizontalHeader()->font());
        for (int column = 0; column < grid->ColumnCount(); ++column) {
            const QString text = QString::fromStdString(grid->Cell(column, 0));
            // Only header texts are measured, with 2 px to spare: a column of 60 px takes a header
            // of up to 58 px.
            if (header.horizontalAdvance(text) > grid->ColumnWidth(column) - 2)
                return QString("header \"%1\" wider than its column").arg(text);
        }
    }
    // Reached by widgets that fit and also by kinds that have no rule above.
    return {};
}

// A way of making the window show messages, and its name.
struct MessageCause {
    const char* name;
    // Gets a fresh window and an empty temporary folder, and must leave at least one message
    // recorded when it returns.
    std::function<void(TForm1&, const QTemporaryDir&)> cause;
};

// Both lookups dereference the result directly, so the form must already hold the tab.
NetworkTab& NetworkOf(TForm1& form) { return *form.findChild<NetworkTab*>(); }
ToleranceTab& ToleranceOf(TForm1& form) { return *form.findChild<ToleranceTab*>(); }

// Loads the own-values file `content` on the network tab.
void LoadOwnValues(TForm1& form, const QTemporaryDir& folder, const QByteArray& content) {
    const QString path = folder.filePath("values.txt");
    QFile file(path);
    // QFAIL marks the test as failed but returns from this helper only; the cause that called it
    // goes on.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        QFAIL("the values file cannot be written");
    // Closing writes out buffered bytes, so the content is on disk before the tab reads the file.
    file.close();
    NetworkTab& tab = NetworkOf(form);
    // Answers with the path in place of a file dialog, which would block the test. It has to be
    // set before the pick, whose handlers ask for the file. The path is captured by value because
    // the function stays in the tab after this helper returns.
    tab.ChooseValuesFile = [path] { return path.toStdString(); };
    PickItem(*tab.CBSiteRada, NetworkTab::OwnValuesItem);
}

// Both fields are retyped on each call, so an empty `excluded` clears what an earlier search left
// there.
void SearchNetworks(TForm1& form, const QString& value, const QString& excluded) {
    NetworkTab& tab = NetworkOf(form);
    Retype(*tab.ESiteHodnota, value);
    Retype(*tab.ESiteVyloucit, excluded);
    tab.BtnSiteHledej->click();
}

const MessageCause MessageCauses[] = {
    {"combination value not a number",
     [](TForm1& form, const QTemporaryDir&) {
         Retype(*form.TSKombinace->EHodnota, "abc");
         form.TSKombinace->BtnNajdiKombinaci->click();
     }},
    {"combination value out of range",
     [](TForm1& form, const QTemporaryDir&) {
         Retype(*form.TSKombinace->EHodnota, "1e30");
         form.TSKombinace->BtnNajdiKombinaci->click();
     }},
    {"known resistor out of range",
     [](TForm1& form, const QTemporaryDir&) {
         Retype(*form.TSKombinace->EHodnota, "1");
         form.TSKombinace->CBKombinacePevny->click();
         Retype(*form.TSKombinace->EHodnota2, "1e30");
         form.TSKombinace->BtnNajdiKombinaci->click();
     }},
    {"divider fields not numbers",
     [](TForm1& form, const QTemporaryDir&) {
         Retype(*form.TSDelic->EDelicUIN, "x");
         Retype(*form.TSDelic->EDelicUOUT, "5");
         form.TSDelic->BtnDelicVypocti->click();
     }},
    {"divider current limit zero",
     [](TForm1& form, const QTemporaryDir&) {
         Retype(*form.TSDelic->EDelicUIN, "12");
         Retype(*form.TSDelic->EDelicUOUT, "5");
         Retype(*form.TSDelic->EDelicProud, "0");
         form.TSDelic->BtnDelicVypocti->click();
     }},
    {"nothing to build from a pair",
     [](TForm1& form, const QTemporaryDir&) { form.TSDelic->BtnDSestavClick(); }},
    {"network value not a number",
     [](TForm1& form, const QTemporaryDir&) { SearchNetworks(form, "abc", ""); }},
    {"excluded value not a number",
     [](TForm1& form, const QTemporaryDir&) { SearchNetworks(form, "1k", "x"); }},
    {"everything excluded",
     [](TForm1& form, const QTemporaryDir& folder) {
         // The file's single value is also the excluded one, so the search is left with nothing to
         // combine.
         LoadOwnValues(form, folder, "10\n");
         SearchNetworks(form, "10", "10");
     }},
    {"own values: a line that does not read",
     [](TForm1& form, const QTemporaryDir& folder) { LoadOwnValues(form, folder, "10\nabc\n"); }},
    {"own values: zero",
     [](TForm1& form, const QTemporaryDir& folder) { LoadOwnValues(form, folder, "0\n"); }},
    {"own values: out of range",
     [](TForm1& form, const QTemporaryDir& folder) { LoadOwnValues(form, folder, "1G\n"); }},
    {"own values: none",
     [](TForm1& form, const QTemporaryDir& folder) { LoadOwnValues(form, folder, "# none\n"); }},
    {"own values: UTF-16",
     [](TForm1& form, const QTemporaryDir& folder) {
         // The length is given because the last byte is zero: built from the literal alone, the
         // array would end before it.
         LoadOwnValues(form, folder, QByteArray("\xFF\xFE\x31\x00", 4));
     }},
    {"own values: too many",
     [](TForm1& form, const QTemporaryDir& folder) {
         QByteArray values;
         // 2000 values exceed MaxValueCount, which is 9 * 192 = 1728. They are all different, so
         // merging equal ones cannot bring the count under the limit.
         for (int value = 1; value <= 2000; ++value) values += QByteArray::number(value) + '\n';
         LoadOwnValues(form, folder, values);
     }},
    {"own values: not a regular file",
     [](TForm1& form, const QTemporaryDir& folder) {
         NetworkTab& tab = NetworkOf(form);
         // Answers with the folder's own path, which exists but is a directory.
         tab.ChooseValuesFile = [&folder] { return folder.path().toStdString(); };
         PickItem(*tab.CBSiteRada, NetworkTab::OwnValuesItem);
     }},
    {"own values: missing file",
     [](TForm1& form, const QTemporaryDir& folder) {
         NetworkTab& tab = NetworkOf(form);
         // Nothing writes this name, and the folder is new for each cause, so the path leads
         // nowhere.
         tab.ChooseValuesFile = [&folder] { return folder.filePath("missing.txt").toStdString(); };
         PickItem(*tab.CBSiteRada, NetworkTab::OwnValuesItem);
     }},
};

// Field texts of the tolerance tab that make it show its message line.
struct ToleranceCause {
    const char* name;
    const char* r1;
    const char* r1Tolerance;
    // Empty in the rows that are not about the window; Retype then clears the field.
    const char* windowLow;
    const char* windowHigh;
};

// Each row has one thing wrong and ordinary values elsewhere; in the last, the lower limit 6 lies
// above the upper limit 5.
const ToleranceCause ToleranceCauses[] = {
    {"resistor zero", "0", "1", "", ""},
    {"tolerance of 100 %", "10", "100", "", ""},
    {"window upside down", "10", "1", "6", "5"},
};

}  // namespace

class EnglishWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void theDesktopsLanguageIsChosenUnlessTheCommandLineOrTheLastRunNamesOne() {
        const QString program = "ohmira";
        const std::optional<Language> none;
        QCOMPARE(ChosenLanguage({program}, none), Language::English);
        QCOMPARE(ChosenLanguage({program, "--lang", "cs"}, none), Language::Czech);
        QCOMPARE(ChosenLanguage({program, "--lang=cs"}, none), Language::Czech);
        QCOMPARE(ChosenLanguage({program, "--lang", "en"}, none), Language::English);
        QCOMPARE(ChosenLanguage({program, "--lang", "xx"}, none), Language::English);
        QCOMPARE(ChosenLanguage({program, "--lang"}, none), Language::English);
        // The language chosen with --lang in the run before, unless --lang names another.
        QCOMPARE(ChosenLanguage({program}, Language::Czech), Language::Czech);
        QCOMPARE(ChosenLanguage({program, "--lang", "en"}, Language::Czech), Language::English);
    }

    void everyTextOfEveryTabIsEnglish() {
        FormFixture fixture;
        VisitEveryTab(fixture.form);
        const std::vector<SeenText> texts = TextsOf(fixture.form);
        QVERIFY(texts.size() > 100);
        const QString czech = CzechFound(texts);
        QVERIFY2(czech.isEmpty(), qPrintable(czech));
        QCOMPARE(fixture.form.PageControl1->tabText(1), QString("Divider design"));
        QCOMPARE(fixture.form.TSKombinace->BtnNajdiKombinaci->text(), QString("Search"));
    }

    // The search's results, with their headers and the design's menu item, are English too.
    void resultsOfEveryTabAreEnglish() {
        FormFixture fixture;
        TForm1& form = fixture.form;
        Retype(*form.TSKombinace->EHodnota, "4.7");
        form.TSKombinace->BtnNajdiKombinaci->click();
        Retype(*form.TSDelic->EDelicUIN, "12");
        Retype(*form.TSDelic->EDelicUOUT, "5");
        PickItem(*form.TSDelic->CBDelicZadane, 1);
        Retype(*form.TSDelic->EDelicParametr, "10");
        form.TSDelic->BtnDelicVypocti->click();
        form.TSDelic->SGDelicDesignAction(0, 1);
        SearchNetworks(form, "3141.59", "");
        Retype(*ToleranceOf(form).EWindowLow, "4.5");
        Retype(*ToleranceOf(form).EWindowHigh, "5.5");
        VisitEveryTab(form);
        const QString czech = CzechFound(TextsOf(form));
        QVERIFY2(czech.isEmpty(), qPrintable(czech));
        QCOMPARE(form.TSDelic->SGDelic->Cell(0, 0), "  Vout corr. [V]");
        QVERIFY(ToleranceOf(form).LblShare->Text().starts_with("In window: "));
        QVERIFY(form.TSDelic->LblDPresna->Text().ends_with(" Ohm"));
    }

    void everyMessageIsEnglish() {
        for (const MessageCause& cause : MessageCauses) {
            FormFixture fixture;
            QTemporaryDir folder;
            cause.cause(fixture.form, folder);
            // Taking the messages also empties the fixture's list; left there, they would fail the
            // test when the fixture is destroyed.
            const std::vector<ShownMessage> shown = fixture.TakeMessages();
            // Without this check, a cause that no longer brings up a message would pass with
            // nothing examined.
            QVERIFY2(!shown.empty(), cause.name);
            for (const ShownMessage& message : shown) {
                // Caption and text are joined so that one search covers both.
                const QString text = QString::fromStdString(message.caption + ": " + message.text);
                QVERIFY2(CzechIn(text).isEmpty(), qPrintable(QString(cause.name) + ": " + text));
                QCOMPARE(message.caption, "Error");
            }
        }
    }

    void everyToleranceMessageIsEnglish() {
        for (const ToleranceCause& cause : ToleranceCauses) {
            FormFixture fixture;
            ToleranceTab& tab = ToleranceOf(fixture.form);
            fixture.form.PageControl1->setCurrentWidget(&tab);
            Retype(*tab.EUin, "12");
            Retype(*tab.ER1, cause.r1);
            Retype(*tab.ER2, "10");
            Retype(*tab.ER1Tolerance, cause.r1Tolerance);
            Retype(*tab.EWindowLow, cause.windowLow);
            Retype(*tab.EWindowHigh, cause.windowHigh);
            // Read once all fields are filled, so that it belongs to the complete input. This tab
            // reports in a label, so a message box here would be unexpected and fail the test.
            const QString text = tab.LblMessage->text();
            QVERIFY2(!text.isEmpty(), cause.name);
            QVERIFY2(CzechIn(text).isEmpty(), qPrintable(QString(cause.name) + ": " + text));
        }
    }

    // A header's tooltip begins with the header as the grid shows it ("Diff. [Ohm]: …").
    void everyHeaderTooltipNamesItsColumn() {
        FormFixture fixture;
        QStringList misnamed;
        for (const StringGrid* grid : fixture.form.findChildren<StringGrid*>()) {
            if (grid->horizontalHeader()->isHidden()) continue;
            for (int column = 0; column < grid->ColumnCount(); ++column) {
                const QTableWidgetItem* header = grid->horizontalHeaderItem(column);
                if (!header->toolTip().startsWith(header->text().trimmed() + ": "))
                    misnamed << header->text() + " / " + header->toolTip();
            }
        }
        QVERIFY2(misnamed.isEmpty(), qPrintable(misnamed.join("; ")));
    }

    void everyTextFitsItsControl() {
        FormFixture fixture;
        TForm1& form = fixture.form;
        VisitEveryTab(form);
        // The longest item of the design's list, and every list showing its widest item.
        PickItem(*form.TSDelic->CBDelicZadane, 3);
        QStringList misfits;
        for (const QWidget* widget : form.findChildren<QWidget*>()) {
            if (const QString misfit = MisfitOf(*widget); !misfit.isEmpty())
                misfits << NameOf(widget) + ": " + misfit;
        }
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join("; ")));
        const QTabBar& tabs = *form.PageControl1->tabBar();
        QVERIFY2(tabs.sizeHint().width() <= form.PageControl1->width(),
                 qPrintable(QString("the tabs need %1 px").arg(tabs.sizeHint().width())));
    }

    void qtsOwnTextsSpeakEnglish() {
        FormFixture fixture;
        const QtOwnTexts texts = QtOwnTextsOf(*fixture.form.TSKombinace->EHodnota);
        for (const char* text : {"Undo", "Cut", "Copy", "Paste"})
            QVERIFY2(texts.fieldMenu.contains(text), qPrintable(texts.fieldMenu.join(", ")));
        QCOMPARE(texts.cancelButton, QString("Cancel"));
    }
};

// The .moc file is included below because a Q_OBJECT class defined in a .cpp file needs its
// generated code in the same file.
OHMIRA_WIDGET_TEST_MAIN(EnglishWindowTest)
#include "english_window_test.moc"
