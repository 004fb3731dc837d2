// Where the window opens: PlacedInside on its own, and the window on a screen 1280 pixels wide
// at a scale factor of 2, where it is wider than the screen (1280 / 2 = 640 < 726).
#include "window_placement.h"

#include <QScreen>
#include <QTest>

#include "form_fixture.h"

class WindowPlacementTest : public QObject {
    Q_OBJECT

  private slots:
    void placedInsideMovesAsLittleAsNeeded_data() {
        QTest::addColumn<QRect>("window");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QRect>("placed");
        const QRect area(0, 30, 1280, 994);  // a panel along the top
        QTest::newRow("inside stays")
            << QRect(100, 100, 726, 452) << area << QRect(100, 100, 726, 452);
        QTest::newRow("off the left edge")
            << QRect(-86, 100, 726, 452) << area << QRect(0, 100, 726, 452);
        QTest::newRow("under the panel")
            << QRect(100, 0, 726, 452) << area << QRect(100, 30, 726, 452);
        QTest::newRow("off the bottom right")
            << QRect(900, 800, 726, 452) << area << QRect(554, 572, 726, 452);
        QTest::newRow("exactly fitting") << QRect(5, 40, 1280, 994) << area << area;
        QTest::newRow("wider and higher: the top-left corner")
            << QRect(-86, -40, 1452, 1100) << area << QRect(0, 30, 1452, 1100);
        QTest::newRow("wider, from the right")
            << QRect(300, 100, 1452, 452) << area << QRect(0, 100, 1452, 452);
        QTest::newRow("an area off the origin")
            << QRect(0, 400, 100, 100) << QRect(1280, -200, 640, 512) << QRect(1280, 212, 100, 100);
    }
    void placedInsideMovesAsLittleAsNeeded() {
        QFETCH(QRect, window);
        QFETCH(QRect, area);
        QFETCH(QRect, placed);
        QCOMPARE(PlacedInside(window, area), placed);
    }

    void theWindowOpensWithItsTopLeftCornerOnTheScreen() {
        FormFixture fixture;
        const QRect area = fixture.form.screen()->availableGeometry();
        QCOMPARE(area.width(), 640);  // the screen of this test, scaled
        const QRect frame = fixture.form.frameGeometry();
        QCOMPARE(frame.left(), area.left());
        QVERIFY(frame.top() >= area.top());
        QVERIFY(frame.bottom() <= area.bottom());
        QVERIFY(area.contains(fixture.form.geometry().topLeft()));
    }
};

// The window test runs on a screen of its own, 1280 x 1024, at a scale factor of 2, whatever
// the caller's environment names.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + OHMIRA_TEST_SCREEN_CONFIG);
    qputenv("QT_SCALE_FACTOR", "2");
    KeepSettingsAway();
    OhmiraApplication application(argc, argv);
    WindowPlacementTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "window_placement_test.moc"
