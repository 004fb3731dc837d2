// The window as it opens: its frame, its controls, the state of all four tabs and the link labels.
#include <QAbstractItemView>
#include <QFileDialog>
#include <QFontInfo>
#include <QHeaderView>
#include <QScreen>
#include <QShortcut>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include "fonts.h"
#include "form_fixture.h"
#include "network_tab.h"

namespace {

// What a control shows: the text of a field, label or button, the item of a list, a group's
// caption.
QString ShownText(const QWidget* control) {
    // The casts are tried in turn and the first that fits decides. A check box is found through
    // QAbstractButton like a push button, so CBKombinacePevny gives its caption "Známý odpor". A
    // control of another kind, or a null pointer, gives an empty string.
    if (const auto* field = qobject_cast<const QLineEdit*>(control)) return field->text();
    if (const auto* list = qobject_cast<const QComboBox*>(control)) return list->currentText();
    if (const auto* label = qobject_cast<const QLabel*>(control)) return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(control)) return group->title();
    return {};
}

// The status labels start with ten spaces rather than empty. The comparison is exact, so an empty
// label would fail it.
const QString TenSpaces(10, ' ');

// Whether a pixel belongs to a drawn line or letter rather than to a background.
bool IsInk(QRgb pixel) { return qAlpha(pixel) > 0 && qGray(pixel) < 200; }

// The place of `control` on `page`, whatever it lies in.
QRect PlaceOn(const QWidget* page, const QWidget* control) {
    // mapTo climbs through the parents, so `page` must be an ancestor of `control`. A list at
    // (195, 92) in a group box that lies at (264, 184) on its page is placed at (459, 276).
    return {control->mapTo(page, QPoint(0, 0)), control->size()};
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void windowOpensAtItsStartSizeCentredAndCanBeMaximised();
    void tabsInOrderWithKombinaceActive();
    void initialState_data();
    void initialState();
    void gridsStartWithTheirHeadersAndEmptyRows_data();
    void gridsStartWithTheirHeadersAndEmptyRows();
    void controlsSitWhereTheWindowPutsThem_data();
    void controlsSitWhereTheWindowPutsThem();
    void fontsOfTheControls_data();
    void fontsOfTheControls();
    void everyControlLiesInsideItsPage();
    void groupLineRunsThroughItsCaptionWellAboveTheFirstRow();
    void headerTextsEndBeforeTheirColumnSeparator_data();
    void headerTextsEndBeforeTheirColumnSeparator();
    void listItemsAreFourteenPixelsHigh();
    void nothingRunsAtStart();
    void tabKeyFollowsTheTabOrder_data();
    void tabKeyFollowsTheTabOrder();
    void otherKeysInTheValueFieldAreTypedNormally();
    void qtsOwnTextsSpeakCzech();
    void everyLinkLabelAndF1OpenTheManualWithItsPictures();
    void everyInputButtonGridHeaderAndResultHasATooltip();
};

void MainWindowTest::windowOpensAtItsStartSizeCentredAndCanBeMaximised() {
    FormFixture fixture;
    TForm1& form = fixture.form;
    QCOMPARE(form.size(), QSize(726, 452));
    QVERIFY(form.minimumWidth() < 726 && form.minimumHeight() < 452);
    QCOMPARE(form.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    QVERIFY(form.windowFlags() & Qt::WindowMaximizeButtonHint);
    QVERIFY(form.windowFlags() & Qt::WindowMinimizeButtonHint);
    QCOMPARE(form.windowTitle(), QString("Ohmira - v1.3"));
    QVERIFY(!form.windowIcon().isNull());
    QCOMPARE(QCoreApplication::applicationName(), QString("Ohmira"));
    const QPoint offCentre =
        form.frameGeometry().center() - form.screen()->availableGeometry().center();
    QVERIFY2(offCentre.manhattanLength() <= 40,
             qPrintable(QString("off centre by %1, %2").arg(offCentre.x()).arg(offCentre.y())));
}

void MainWindowTest::tabsInOrderWithKombinaceActive() {
    FormFixture fixture;
    TForm1& form = fixture.form;
    const QStringList captions{"Kombinace", "Dělič Návrh", "Dělič výpočet", "Odporové řady",
                               "Sítě",      "Tolerance",   "Výtěžnost"};
    // The tabs after these four are widgets of their own folders.
    const QList<QWidget*> pages{form.TSKombinace, form.TSDelic, form.TSDelic2, form.TabSheet1};
    QCOMPARE(form.PageControl1->count(), captions.size());
    for (int tab = 0; tab < captions.size(); ++tab) {
        QCOMPARE(form.PageControl1->tabText(tab), captions[tab]);
        if (tab < pages.size()) QCOMPARE(form.PageControl1->widget(tab), pages[tab]);
    }
    QCOMPARE(form.PageControl1->currentWidget(), form.TSKombinace);
}

void MainWindowTest::initialState_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("hidden");

    const auto row = [](const char* control, const QString& text, bool enabled = true,
                        bool hidden = false) {
        QTest::newRow(control) << QString(control) << text << enabled << hidden;
    };
    row("EHodnota", "");
    row("CBNasobitel", "k");
    row("CBKombinacePevny", "Známý odpor");
    row("EHodnota2", "", false);
    row("CBNasobitel2", "k", false);
    row("CBRady", "E12");
    row("LblStatusPopis", TenSpaces);
    row("BtnNajdiKombinaci", "Hledej");

    row("EDelicUIN", "");
    row("EDelicUOUT", "");
    row("EDelicIOUT", "0");
    row("CBDelicZadane", "Nic");
    row("Label11", "R1:", false);
    row("EDelicParametr", "", false);
    row("CBDParametrDekada", "1k - 10k", true, true);
    row("CBDNasobitel", "k", false);
    row("LblDPresna", "R1:", true, true);
    row("BtnDSestav", "Sestav z kombinace", true, true);
    row("CBDRady", "E12");
    row("LblDStatusPopis", TenSpaces);
    row("BtnDelicVypocti", "Hledej");
    row("Label46", "I1 do:");
    row("EDelicProud", "");
    row("CBDelicProudNasobitel", "m");

    const char* const groups[4][10] = {
        {"GroupBox1", "EDelic2Uin1", "EDelic2R1_1", "CBDelic2R1Nasobitel1", "EDelic2R2_1",
         "CBDelic2R2Nasobitel1", "EDelic2IOUT1", "CBDelic2IOUT1Nasobitel", "LblDelic2Uout1",
         "LblDelic2Iin1"},
        {"GroupBox2", "EDelic2Uin2", "EDelic2R1_2", "CBDelic2R1Nasobitel2", "EDelic2R2_2",
         "CBDelic2R2Nasobitel2", "EDelic2Iin2", "CBDelic2Iin2Nasobitel", "LblDelic2Uout2",
         "LblDelic2Iout2"},
        {"GroupBox3", "EDelic2Uout3", "EDelic2R1_3", "CBDelic2R1Nasobitel3", "EDelic2R2_3",
         "CBDelic2R2Nasobitel3", "EDelic2IOUT3", "CBDelic2IOUT3Nasobitel", "LblDelic2Uin3",
         "LblDelic2Iin3"},
        {"GroupBox4", "EDelic2Uout4", "EDelic2R1_4", "CBDelic2R1Nasobitel4", "EDelic2R2_4",
         "CBDelic2R2Nasobitel4", "EDelic2Iin4", "CBDelic2Iin4Nasobitel", "LblDelic2Uin4",
         "LblDelic2Iout4"},
    };
    const char* const captions[4] = {"Uin->Uout (Iout)", "Uin->Uout (Iin)", "Uout->Uin (Iout)",
                                     "Uout -> Uin (Iin)"};
    for (int group = 0; group < 4; ++group) {
        const QStringList texts{captions[group], "",           "", "k", "", "k", "0", "u",
                                "Undefined V",   "Undefined A"};
        for (int control = 0; control < 10; ++control) row(groups[group][control], texts[control]);
    }

    row("CBRadyRada", "E12");
    for (const char* link : {"Label5", "Label7", "Label44", "Label45"})
        row(link, "ohmira.example.org");
}

void MainWindowTest::initialState() {
    QFETCH(QString, control);
    QFETCH(QString, text);
    QFETCH(bool, enabled);
    QFETCH(bool, hidden);
    FormFixture fixture;
    // findChild searches the whole tree below the window by object name, so it does not matter
    // which tab or group box holds the control.
    const auto* widget = fixture.form.findChild<QWidget*>(control);
    QVERIFY2(widget, "no such control");
    QCOMPARE(ShownText(widget), text);
    QCOMPARE(widget->isEnabled(), enabled);
    // isHidden tells whether the control itself was hidden. isVisible would also be false for
    // controls on tabs that are not in front, and so could not tell the two cases apart.
    QCOMPARE(widget->isHidden(), hidden);
}

void MainWindowTest::gridsStartWithTheirHeadersAndEmptyRows_data() {
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QStringList>("headers");
    QTest::addColumn<QList<int>>("widths");
    const QStringList combination{" Výsledek [Ohm]", " R1 [Ohm]", " R2 [Ohm]", " Chyba [%]",
                                  " Rozdíl [Ohm]"};
    const QList<int> combinationWidths{90, 60, 60, 60, 75};
    QTest::newRow("SGSeriove") << "SGSeriove" << combination << combinationWidths;
    QTest::newRow("SGParalelni") << "SGParalelni" << combination << combinationWidths;
    QTest::newRow("SGDelic") << "SGDelic" << QStringList{"  UOUT korig [V]", "  UIN korig [V]",
                                                         " R1 [Ohm]",        " R2 [Ohm]",
                                                         "  I1 [A]",         "  I2 [A]",
                                                         " Chyba UOUT [%]",  " Rozdíl UOUT [V]",
                                                         "  Rozdíl UIN [V]"}
                             << QList<int>{85, 85, 60, 55, 50, 50, 94, 92, 92};
}

void MainWindowTest::gridsStartWithTheirHeadersAndEmptyRows() {
    QFETCH(QString, grid);
    QFETCH(QStringList, headers);
    QFETCH(QList<int>, widths);
    FormFixture fixture;
    const auto* table = fixture.form.findChild<StringGrid*>(grid);
    QVERIFY(table);
    // The number of columns is settled before the loop, which uses the column as an index into
    // both `headers` and `widths`.
    QCOMPARE(table->ColumnCount(), headers.size());
    // Row 0 of a Cell call is the header, so five rows are one header and four empty result rows.
    // Cell takes the column first, then the row.
    QCOMPARE(table->RowCount(), 5);
    for (int column = 0; column < table->ColumnCount(); ++column) {
        QCOMPARE(QString::fromStdString(table->Cell(column, 0)), headers[column]);
        QCOMPARE(table->ColumnWidth(column), widths[column]);
        for (int row = 1; row < 5; ++row) QCOMPARE(table->Cell(column, row), "");
    }
    QCOMPARE(table->rowHeight(0), 24);
    QCOMPARE(table->horizontalHeader()->height(), 24);
    QVERIFY(table->showGrid());
}

// The places are relative to the parent of the control: the window for PageControl1, the page for
// most others, the group box for the controls in one.
void MainWindowTest::controlsSitWhereTheWindowPutsThem_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("place");
    // The progress bar ends at 435 + 17 = 452, the height of the window, and starts 2 px below the
    // tabs, which end at 433.
    QTest::newRow("PBVypocetPozice") << "PBVypocetPozice" << QRect(0, 435, 726, 17);
    QTest::newRow("PageControl1") << "PageControl1" << QRect(0, 0, 725, 433);
    QTest::newRow("BtnNajdiKombinaci") << "BtnNajdiKombinaci" << QRect(236, 0, 105, 29);
    QTest::newRow("SGSeriove") << "SGSeriove" << QRect(4, 100, 353, 281);
    QTest::newRow("SGParalelni") << "SGParalelni" << QRect(360, 100, 353, 281);
    QTest::newRow("Image1") << "Image1" << QRect(520, 0, 197, 113);
    QTest::newRow("EDelicParametr") << "EDelicParametr" << QRect(80, 100, 113, 22);
    QTest::newRow("CBDParametrDekada shares its place")
        << "CBDParametrDekada" << QRect(80, 100, 113, 22);
    QTest::newRow("SGDelic") << "SGDelic" << QRect(4, 144, 709, 257);
    QTest::newRow("EDelicProud, right of the inputs below Hledej")
        << "EDelicProud" << QRect(364, 52, 89, 22);
    QTest::newRow("GroupBox1") << "GroupBox1" << QRect(0, 8, 249, 169);
    // The boxes form two columns and two rows: 249 px of width and a gap of 15 give the second
    // column at 264, and 8 + 169 with a gap of 7 gives the second row at 184.
    QTest::newRow("GroupBox2") << "GroupBox2" << QRect(264, 8, 249, 169);
    QTest::newRow("GroupBox3") << "GroupBox3" << QRect(0, 184, 249, 169);
    QTest::newRow("GroupBox4") << "GroupBox4" << QRect(264, 184, 249, 169);
    QTest::newRow("current list of group 4, in its box")
        << "CBDelic2Iin4Nasobitel" << QRect(195, 92, 45, 22);
    QTest::newRow("R2 field of group 3, in its box") << "EDelic2R2_3" << QRect(80, 68, 113, 22);
    QTest::newRow("Image2") << "Image2" << QRect(520, 0, 197, 113);
    QTest::newRow("Label44") << "Label44" << QRect(583, 384, 133, 16);
    QTest::newRow("CBRadyRada") << "CBRadyRada" << QRect(52, 4, 77, 22);
    QTest::newRow("SGRady") << "SGRady" << QRect(4, 32, 709, 369);
}

void MainWindowTest::controlsSitWhereTheWindowPutsThem() {
    QFETCH(QString, control);
    QFETCH(QRect, place);
    FormFixture fixture;
    const auto* widget = fixture.form.findChild<QWidget*>(control);
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), place);
}

void MainWindowTest::fontsOfTheControls_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("face");
    // Sizes are given in pixels, not points, so they do not depend on the resolution of the
    // screen.
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("underline");
    const QString arial = "Arial";
    const QString systemFont = "MS Sans Serif";
    QTest::newRow("window default") << "Form1" << arial << 11 << false << false;
    QTest::newRow("tab captions") << "PageControl1" << arial << 13 << true << false;
    QTest::newRow("group caption from the tabs") << "GroupBox3" << arial << 13 << true << false;
    QTest::newRow("caption label") << "Label2" << arial << 16 << false << false;
    QTest::newRow("status label") << "LblStatusPopis" << arial << 16 << true << false;
    QTest::newRow("edit field") << "EHodnota" << arial << 11 << false << false;
    QTest::newRow("list") << "CBRady" << arial << 11 << false << false;
    QTest::newRow("search button") << "BtnNajdiKombinaci" << arial << 13 << true << false;
    QTest::newRow("divider button") << "BtnDelicVypocti" << arial << 11 << true << false;
    QTest::newRow("check box") << "CBKombinacePevny" << arial << 13 << false << false;
    QTest::newRow("result label") << "LblDelic2Uin3" << arial << 16 << true << false;
    QTest::newRow("series grid") << "SGRady" << arial << 13 << true << false;
    QTest::newRow("link label") << "Label45" << arial << 13 << true << true;
    QTest::newRow("Řada of Dělič Návrh, old system font")
        << "Label6" << systemFont << 16 << false << false;
    QTest::newRow("Řada of Odporové řady, old system font")
        << "Label17" << systemFont << 16 << false << false;
    QTest::newRow("divider status, old system font")
        << "LblDStatusPopis" << systemFont << 16 << true << false;
}

// Each control is drawn in its Windows face or in that face's installed stand-in, never in a
// face the system fills in; on Linux both Windows faces have one stand-in, so equal labels look
// alike.
void MainWindowTest::fontsOfTheControls() {
    QFETCH(QString, control);
    QFETCH(QString, face);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QFETCH(bool, underline);
    FormFixture fixture;
    const auto* widget =
        control == "Form1" ? &fixture.form : fixture.form.findChild<QWidget*>(control);
    QVERIFY(widget);
    QCOMPARE(widget->font().pixelSize(), pixels);
    QCOMPARE(widget->font().bold(), bold);
    QCOMPARE(widget->font().underline(), underline);
    QCOMPARE(widget->font().family(), face);
    const QString drawn = QFontInfo(widget->font()).family();
    QVERIFY2(FacesFor(qPrintable(face)).contains(drawn), qPrintable(drawn));
}

// The controls the window places, on each page and in each group box, lie wholly inside it, so
// that no border is hidden under the page's frame.
void MainWindowTest::everyControlLiesInsideItsPage() {
    FormFixture fixture;
    QTabWidget& tabs = *fixture.form.PageControl1;
    for (int tab = 0; tab < tabs.count(); ++tab) {
        tabs.setCurrentIndex(tab);
        const QWidget* page = tabs.widget(tab);
        for (const QWidget* control : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            QList<const QWidget*> placed{control};
            if (qobject_cast<const QGroupBox*>(control)) {
                for (const QWidget* inner :
                     control->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                    placed.append(inner);
                }
            }
            for (const QWidget* widget : placed) {
                // A control that takes room only in a larger window (the network's picture).
                if (widget->width() == 0) continue;
                QVERIFY2(page->rect().contains(PlaceOn(page, widget)),
                         qPrintable(QString("%1 on %2 x %3 px page %4")
                                        .arg(widget->objectName())
                                        .arg(page->width())
                                        .arg(page->height())
                                        .arg(tabs.tabText(tab))));
            }
        }
    }
}

// A group's frame line runs through the middle of its caption, as the layout of the group
// assumes: the first row, placed 20 px below the group's top, has room under the line.
void MainWindowTest::groupLineRunsThroughItsCaptionWellAboveTheFirstRow() {
    FormFixture fixture;
    fixture.form.PageControl1->setCurrentWidget(fixture.form.TSDelic2);
    for (const DividerCalculatorControls& group : fixture.form.TSDelic2->DividerCalculators()) {
        const QImage picture = group.box->grab().toImage();
        // Right of the caption, the first ink from the top is the frame's top line.
        const int x = picture.width() - 12;
        int line = 0;
        while (line < picture.height() && !IsInk(picture.pixel(x, line))) ++line;
        const int captionHeight = QFontMetrics(group.box->font()).height();
        QVERIFY2(line < captionHeight, qPrintable(QString("line at y %1").arg(line)));
        QVERIFY2(group.voltage->y() - line >= 10, qPrintable(QString("line at y %1").arg(line)));
    }
}

void MainWindowTest::headerTextsEndBeforeTheirColumnSeparator_data() {
    QTest::addColumn<QString>("grid");
    // QTest stores a plain C string as a QString, which matches the type of the column.
    for (const char* grid : {"SGSeriove", "SGParalelni", "SGDelic"}) QTest::newRow(grid) << grid;
}

// Each header text, drawn with room to spare, ends at least a pixel before the place of its
// column's separator line: in its column it is neither cut nor touching the line.
void MainWindowTest::headerTextsEndBeforeTheirColumnSeparator() {
    // The column is made this much wider while it is drawn, so that a text too long for its real
    // width is measured in full instead of being cut.
    constexpr int room = 20;
    QFETCH(QString, grid);
    FormFixture fixture;
    auto* table = fixture.form.findChild<StringGrid*>(grid);
    QVERIFY(table);
    fixture.form.PageControl1->setCurrentWidget(table->parentWidget());
    QHeaderView& header = *table->horizontalHeader();
    for (int column = 0; column < table->ColumnCount(); ++column) {
        const int width = table->ColumnWidth(column);
        table->SetColumnWidth(column, width + room);
        const QImage picture = header.grab().toImage();
        // The real width is put back at once, so that the columns to the right are measured from
        // their true places.
        table->SetColumnWidth(column, width);
        const int left = header.sectionViewportPosition(column);
        int lastInk = -1;
        // The scan stops before the last pixel of the widened column, where its separator is
        // drawn, and leaves out two pixel rows at the top and bottom, so that border lines are not
        // taken for letters.
        for (int x = left; x < left + width + room - 1; ++x) {
            for (int y = 2; y < picture.height() - 2; ++y) {
                if (IsInk(picture.pixel(x, y))) lastInk = x - left;
            }
        }
        const QString text = QString::fromStdString(table->Cell(column, 0));
        // Without this check a header with no text drawn would pass, as -1 lies below any limit.
        QVERIFY2(lastInk >= 0, qPrintable(text + " is not drawn"));
        // In a column of 60 px the separator belongs at x 59 and x 58 has to stay free, so the
        // last ink may lie at x 57, which is 60 - 3.
        QVERIFY2(
            lastInk <= width - 3,
            qPrintable(
                QString("%1 ends at x %2 of a %3 px column").arg(text).arg(lastInk).arg(width)));
    }
}

// The open lists show their items close together, 14 px each.
void MainWindowTest::listItemsAreFourteenPixelsHigh() {
    FormFixture fixture;
    // The search covers the lists of all tabs, also those that are hidden or not in front.
    for (DropDownList* list : fixture.form.findChildren<DropDownList*>()) {
        // The height is taken from the first item, and an empty list would have none to measure.
        QVERIFY(list->count() > 0);
        list->showPopup();
        QCOMPARE(list->view()->sizeHintForRow(0), 14);
        QCOMPARE(list->view()->font(), list->font());
        // The list is closed again before the next one opens, so that two popups do not compete.
        list->hidePopup();
    }
}

void MainWindowTest::nothingRunsAtStart() {
    FormFixture fixture;
    TForm1& form = fixture.form;
    QVERIFY(fixture.TakeMessages().empty());
    QVERIFY(form.isEnabled());
    QCOMPARE(form.PBVypocetPozice->Max(), 100);
    QCOMPARE(form.PBVypocetPozice->Position(), 0);
    QVERIFY(!form.TSKombinace->CBKombinacePevny->isChecked());
    QCOMPARE(form.TSKombinace->SGSeriove->Cell(0, 1), "");
    QCOMPARE(form.TSKombinace->SGParalelni->Cell(0, 1), "");
    QCOMPARE(form.TSDelic->SGDelic->Cell(0, 1), "");
}

void MainWindowTest::tabKeyFollowsTheTabOrder_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("Kombinace, disabled fields skipped")
        << 0 << QStringList{"EHodnota", "CBNasobitel", "CBKombinacePevny", "BtnNajdiKombinaci",
                            "CBRady",   "SGSeriove",   "SGParalelni"};
    QTest::newRow("Dělič Návrh, disabled and hidden skipped")
        << 1 << QStringList{"EDelicUIN",       "EDelicUOUT", "EDelicIOUT",  "CBDelicZadane",
                            "BtnDelicVypocti", "CBDRady",    "EDelicProud", "CBDelicProudNasobitel",
                            "SGDelic"};
    QTest::newRow("Dělič výpočet, group by group")
        << 2
        << QStringList{
               "EDelic2Uin1",          "EDelic2R1_1",  "CBDelic2R1Nasobitel1",   "EDelic2R2_1",
               "CBDelic2R2Nasobitel1", "EDelic2IOUT1", "CBDelic2IOUT1Nasobitel", "EDelic2Uin2"};
    // The grid comes last; past it, the focus goes on to the tab bar of PageControl1.
    QTest::newRow("Odporové řady, grid last")
        << 3 << QStringList{"CBRadyRada", "SGRady", "qt_tabwidget_tabbar"};
}

void MainWindowTest::tabKeyFollowsTheTabOrder() {
    QFETCH(int, tab);
    QFETCH(QStringList, order);
    FormFixture fixture;
    // A control on a page that is not in front cannot take the focus, so the page is switched
    // first.
    fixture.form.PageControl1->setCurrentIndex(tab);
    auto* first = fixture.form.findChild<QWidget*>(order.front());
    first->setFocus(Qt::TabFocusReason);
    QVERIFY(first->hasFocus());
    for (const QString& next : order.mid(1)) {
        // The key goes to whatever holds the focus now, since each press moves it on. Sending it
        // to `first` each time would not walk along the order.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), next);
    }
}

void MainWindowTest::otherKeysInTheValueFieldAreTypedNormally() {
    FormFixture fixture;
    QTest::keyClicks(fixture.form.TSKombinace->EHodnota, "4,7e3 k");
    QCOMPARE(fixture.form.TSKombinace->EHodnota->Text(), "4,7e3 k");
}

// Whatever the system's language: the window speaks Czech, and so do the texts Qt shows in it.
void MainWindowTest::qtsOwnTextsSpeakCzech() {
    FormFixture fixture;
    const QtOwnTexts texts = QtOwnTextsOf(*fixture.form.TSKombinace->EHodnota);
    for (const char* text : {"Zpět", "Vyjmout", "Kopírovat", "Vložit"})
        QVERIFY2(texts.fieldMenu.contains(text), qPrintable(texts.fieldMenu.join(", ")));
    QCOMPARE(texts.cancelButton, QString("Zrušit"));

    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    const auto* lookIn = dialog.findChild<QLabel*>("lookInLabel");
    QVERIFY(lookIn != nullptr);
    QCOMPARE(lookIn->text(), QString("Hledat v:"));
}

void MainWindowTest::everyLinkLabelAndF1OpenTheManualWithItsPictures() {
    FormFixture fixture;
    TForm1& form = fixture.form;
    const QList<QPair<QWidget*, LinkLabel*>> links{{form.TSKombinace, form.TSKombinace->Label5},
                                                   {form.TSDelic, form.TSDelic->Label7},
                                                   {form.TSDelic2, form.TSDelic2->Label44},
                                                   {form.TabSheet1, form.TabSheet1->Label45}};
    for (const auto& [page, link] : links) {
        form.PageControl1->setCurrentWidget(page);
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(link->palette().color(QPalette::WindowText), QColor(Qt::blue));
        QVERIFY(!link->toolTip().isEmpty());
        QTest::mouseClick(link, Qt::LeftButton);
        QVERIFY(form.Manual && form.Manual->isVisible());
        form.Manual->close();
    }
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(form.TSKombinace->EHodnota, Qt::Key_F1);
    QVERIFY(form.Manual->isVisible());
    // The README as the program carries it, with every picture it shows.
    const QTextDocument& manual = *form.Manual->Browser->document();
    QVERIFY(manual.toPlainText().startsWith("Ohmira"));
    QVERIFY(manual.toPlainText().contains("Adding a tab"));
    int pictures = 0;
    for (QTextBlock block = manual.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextImageFormat image = fragment.fragment().charFormat().toImageFormat();
            if (!image.isValid()) continue;
            ++pictures;
            const QVariant loaded = manual.resource(QTextDocument::ImageResource, image.name());
            QVERIFY2(loaded.isValid(), qPrintable(image.name()));
        }
    }
    QVERIFY2(pictures >= 9, qPrintable(QString::number(pictures)));
    // Esc closes the manual; Ctrl+Q there closes the program, as in its window. (The offscreen
    // platform does not make the manual the active window, so its shortcuts are run directly.)
    const auto pressInTheManual = [&](const QKeySequence& keys) {
        int found = 0;
        for (QShortcut* shortcut : form.Manual->findChildren<QShortcut*>()) {
            if (shortcut->key() != keys) continue;
            ++found;
            emit shortcut->activated();
        }
        QCOMPARE(found, 1);
    };
    pressInTheManual(QKeySequence(Qt::Key_Escape));
    QVERIFY(!form.Manual->isVisible());
    QVERIFY(form.isVisible());
    form.ShowManual();
    pressInTheManual(QKeySequence(Qt::CTRL | Qt::Key_Q));
    QVERIFY(!form.isVisible());
}

// What each control is and its unit, on every tab: fields, lists, buttons, check boxes, grids
// with each header cell, result labels (named "Lbl…") and link labels.
void MainWindowTest::everyInputButtonGridHeaderAndResultHasATooltip() {
    FormFixture fixture;
    TForm1& form = fixture.form;
    QStringList without;
    const auto check = [&](const QWidget* control, const QString& tip, const QString& what) {
        if (tip.trimmed().size() < 10) without << what + " of " + control->window()->objectName();
    };
    for (QWidget* control : form.PageControl1->findChildren<QWidget*>()) {
        const QString name = control->objectName();
        const bool input = qobject_cast<EditField*>(control) ||
                           qobject_cast<DropDownList*>(control) ||
                           qobject_cast<QPushButton*>(control) ||
                           qobject_cast<QCheckBox*>(control) || qobject_cast<LinkLabel*>(control);
        const bool result = qobject_cast<TextLabel*>(control) && name.startsWith("Lbl");
        if (auto* grid = qobject_cast<StringGrid*>(control)) {
            check(grid, grid->toolTip(), name);
            if (!grid->horizontalHeader()->isHidden()) {
                for (int column = 0; column < grid->ColumnCount(); ++column)
                    check(grid, grid->horizontalHeaderItem(column)->toolTip(),
                          QString("%1 header %2").arg(name).arg(column));
            }
        } else if ((input || result) && !name.startsWith("qt_")) {
            check(control, control->toolTip(),
                  name.isEmpty() ? control->metaObject()->className() : name);
        }
    }
    QVERIFY2(without.isEmpty(), qPrintable(without.join(", ")));
}

// Both classes with Q_OBJECT are defined in this source file rather than in a header, so the code
// that moc generates for them is included at the end, after their definitions.
OHMIRA_WIDGET_TEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
