// The window that grows: larger or maximised, the grids and the histogram take the room and the
// fields keep their places; back at the start size every control sits where it sat at start.
// On a screen smaller than the window (640 x 480 here) the window fits the free area and its
// content scrolls, so that every control can be reached.
#include <QChartView>
#include <QGroupBox>
#include <QMap>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "form_fixture.h"
#include "network_tab.h"
#include "tolerance_tab.h"

namespace {

constexpr QSize StartSize{726, 452};

// Every control of every page and of its group boxes with its place on its page; the pages' own
// places too.
QMap<QString, QRect> PlacesOf(TForm1& form) {
    QMap<QString, QRect> places;
    QTabWidget& tabs = *form.PageControl1;
    for (int tab = 0; tab < tabs.count(); ++tab) {
        QWidget* page = tabs.widget(tab);
        tabs.setCurrentIndex(tab);
        places.insert(page->objectName(), {page->mapTo(&form, QPoint(0, 0)), page->size()});
        QList<QWidget*> controls = page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (QGroupBox* box : page->findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly))
            controls += box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        int unnamed = 0;
        for (const QWidget* control : controls) {
            const QString name = control->objectName().isEmpty()
                                     ? QString("%1 #%2").arg(page->objectName()).arg(unnamed++)
                                     : control->objectName();
            places.insert(name, {control->mapTo(page, QPoint(0, 0)), control->size()});
        }
    }
    tabs.setCurrentIndex(0);
    return places;
}

QRect PlaceOnPage(const QWidget& control) {
    return {control.mapTo(control.parentWidget(), QPoint(0, 0)), control.size()};
}

void ResizeTo(TForm1& form, QSize size) {
    form.resize(size);
    QTest::qWait(0);
    QCOMPARE(form.size(), size);
}

}  // namespace

class WindowSizeTest : public QObject {
    Q_OBJECT

  private slots:
    void aLargerWindowGivesTheRoomToTheGridsAndPictures() {
        FormFixture fixture;
        TForm1& form = fixture.form;
        const QMap<QString, QRect> start = PlacesOf(form);
        const QSize extra(474, 448);
        ResizeTo(form, StartSize + extra);
        form.PageControl1->setCurrentWidget(form.TSKombinace);
        QCOMPARE(form.PBVypocetPozice->geometry(), QRect(0, 900 - 17, 1200, 17));
        QCOMPARE(form.PageControl1->size(), QSize(1199, 881));
        const auto* scroller = form.findChild<QScrollArea*>();
        QVERIFY(!scroller->horizontalScrollBar()->isVisible());
        QVERIFY(!scroller->verticalScrollBar()->isVisible());

        // The two grids of "Kombinace" share the width, side by side, as at start.
        const CombinationTab& combination = *form.TSKombinace;
        QCOMPARE(PlaceOnPage(*combination.SGSeriove), QRect(4, 100, 353 + 237, 281 + 448));
        QCOMPARE(PlaceOnPage(*combination.SGParalelni), QRect(360 + 237, 100, 353 + 237, 729));
        QCOMPARE(PlaceOnPage(*combination.Label4).topLeft(), QPoint(360 + 237, 76));
        QCOMPARE(PlaceOnPage(*combination.Label5).topLeft(), QPoint(575 + 474, 384 + 448));
        QCOMPARE(PlaceOnPage(*combination.LblVysledky).topLeft(), QPoint(4, 384 + 448));
        QCOMPARE(PlaceOnPage(*form.findChild<NetworkTab*>()->LblSiteVysledky).topLeft(),
                 QPoint(4, 384 + 448));
        QCOMPARE(PlaceOnPage(*form.TSDelic->SGDelic), QRect(4, 144, 709 + 474, 257 + 448));
        QCOMPARE(PlaceOnPage(*form.TabSheet1->SGRady), QRect(4, 32, 709 + 474, 369 + 448));
        // The network grid's columns keep their widths; the picture beside it takes the room.
        const NetworkTab& network = *form.findChild<NetworkTab*>();
        QCOMPARE(PlaceOnPage(*network.SGSite), QRect(4, 60, 709, 321 + 448));
        QCOMPARE(PlaceOnPage(*network.ImgSite), QRect(713, 60, 474, 321 + 448));

        ToleranceTab& tolerance = *form.findChild<ToleranceTab*>();
        form.PageControl1->setCurrentWidget(&tolerance);
        QCOMPARE(PlaceOnPage(*tolerance.HistogramChart), QRect(328, 0, 388 + 474, 298 + 448));
        QCOMPARE(PlaceOnPage(*tolerance.SGTolerance), QRect(4, 302 + 448, 709 + 474, 100));

        // Fields, lists, buttons and labels keep their places and sizes.
        const QMap<QString, QRect> grown = PlacesOf(form);
        const QStringList growing{"TSKombinace", "TSDelic",         "TSDelic2",  "TabSheet1",
                                  "TSSite",      "TSTolerance",     "SGSeriove", "SGParalelni",
                                  "Label4",      "Label5",          "SGDelic",   "SGRady",
                                  "SGSite",      "SGTolerance",     "Label44",   "HistogramChart",
                                  "LblVysledky", "LblSiteVysledky", "ImgSite",   "TSVyteznost",
                                  "SGVyt",       "LblVytVysledky"};
        for (auto place = start.begin(); place != start.end(); ++place) {
            if (!growing.contains(place.key())) QCOMPARE(grown.value(place.key()), place.value());
        }
    }

    void backAtTheStartSizeEveryControlSitsWhereItSatAtStart() {
        FormFixture fixture;
        TForm1& form = fixture.form;
        form.PageControl1->setCurrentWidget(form.findChild<ToleranceTab*>());  // the chart
        QTest::qWait(0);
        const QMap<QString, QRect> start = PlacesOf(form);
        ResizeTo(form, QSize(1111, 777));
        ResizeTo(form, StartSize);
        QCOMPARE(PlacesOf(form), start);
    }

    void theWindowMaximisesToTheScreensFreeArea() {
        FormFixture fixture;
        TForm1& form = fixture.form;
        form.showMaximized();
        QTRY_COMPARE(form.frameGeometry(), form.screen()->availableGeometry());
    }

    // The screen of this test is 640 x 480, smaller than the window's start size.
    void onASmallScreenTheWindowFitsAndItsContentScrolls() {
        FormFixture fixture;
        TForm1& form = fixture.form;
        const QRect area = form.screen()->availableGeometry();
        QCOMPARE(area.size(), QSize(640, 480));
        QVERIFY(area.contains(form.frameGeometry()));
        auto* scroller = form.findChild<QScrollArea*>();
        QVERIFY(scroller->horizontalScrollBar()->isVisible());
        QVERIFY(scroller->horizontalScrollBar()->maximum() > 0);
        // Every control keeps its size; the far corner comes into view by scrolling.
        QCOMPARE(form.PageControl1->size(), QSize(725, 433));
        LinkLabel& link = *form.TSKombinace->Label5;
        scroller->ensureWidgetVisible(&link, 0, 0);
        const QRect seen(link.mapTo(&form, QPoint(0, 0)), link.size());
        QVERIFY2(scroller->viewport()->geometry().contains(seen),
                 qPrintable(QString("the link at %1, %2").arg(seen.x()).arg(seen.y())));
        scroller->ensureWidgetVisible(form.PBVypocetPozice, 0, 0);
        QVERIFY(scroller->verticalScrollBar()->value() > 0 ||
                !scroller->verticalScrollBar()->isVisible());
    }
};

// The test's own screen, whatever the caller's environment names.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + OHMIRA_TEST_SCREEN_CONFIG);
    KeepSettingsAway();
    OhmiraApplication application(argc, argv);
    WindowSizeTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "window_size_test.moc"
