// The picture of the selected network on "Sítě": it follows the selection, scales with the
// window, copies as an image, and opens in a window of its own at any size.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QTest>

#include "form_fixture.h"
#include "network_tab.h"

namespace {

constexpr int FourParts = 3;

NetworkTab& SearchedFourParts(TForm1& form) {
    NetworkTab& tab = *form.findChild<NetworkTab*>();
    form.PageControl1->setCurrentWidget(&tab);
    tab.ESiteHodnota->SetText("3141.59");
    tab.CBSiteSoucastek->SetItemIndex(FourParts);
    tab.BtnSiteHledej->click();
    return tab;
}

// The share of the picture's pixels that are not white.
double InkOf(const QImage& image) {
    int ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) ink += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    }
    return static_cast<double>(ink) / (image.width() * image.height());
}

// Whether anything is drawn in the picture's outermost rows and columns.
bool InkAtTheEdges(const QImage& image) {
    for (int x = 0; x < image.width(); ++x) {
        if (qGray(image.pixel(x, 0)) < 250 || qGray(image.pixel(x, image.height() - 1)) < 250)
            return true;
    }
    for (int y = 0; y < image.height(); ++y) {
        if (qGray(image.pixel(0, y)) < 250 || qGray(image.pixel(image.width() - 1, y)) < 250)
            return true;
    }
    return false;
}

}  // namespace

class NetworkPictureTest : public QObject {
    Q_OBJECT

  private slots:
    void thePictureFollowsTheSelectedRow() {
        FormFixture fixture;
        TForm1& form = fixture.form;
        NetworkTab& tab = SearchedFourParts(form);
        QVERIFY(!tab.ImgSite->Shown());
        tab.SGSite->SetSelection({0, 31, 4, 31});
        QCOMPARE(QString::fromStdString(tab.SGSite->Cell(0, 31)),
                 "(0R820 + 16k0) \u2225 (9R10 + 3k90)");
        ExpectShown(tab, NetworkSketch::Kind::Parallel, 2);
        tab.SGSite->SetSelection({1, 1, 1, 1});  // a single part
        ExpectShown(tab, NetworkSketch::Kind::Part, 0);
        QCOMPARE(tab.ImgSite->Shown()->label, tab.SGSite->Cell(0, 1));
        // With nothing selected, a hint.
        tab.SGSite->clearSelection();
        QVERIFY(!tab.ImgSite->Shown());
    }

    void thePictureTakesTheRoomOfALargerWindowAndCopiesAsAnImage() {
        FormFixture fixture;
        TForm1& form = fixture.form;
        NetworkTab& tab = SearchedFourParts(form);
        QCOMPARE(tab.ImgSite->width(), 0);  // at the start size the grid keeps its place
        form.resize(900, 600);
        QTest::qWait(0);
        QCOMPARE(tab.ImgSite->size(), QSize(174, 321 + 148));
        tab.SGSite->SetSelection({0, 31, 4, 31});
        const QImage small = tab.ImgSite->Image();
        tab.ImgSite->CopyImage();
        const QImage copied = QApplication::clipboard()->image();
        QCOMPARE(copied.size(), tab.ImgSite->size());
        QVERIFY(InkOf(copied) > 0.002);
        QVERIFY(!InkAtTheEdges(copied));  // the terminals too lie inside a narrow picture
        form.resize(1200, 800);
        QTest::qWait(0);
        // Larger, and drawn larger: more ink on a larger picture.
        const QImage large = tab.ImgSite->Image();
        QVERIFY(!InkAtTheEdges(large));
        QVERIFY(large.width() > small.width());
        QVERIFY(InkOf(large) * large.width() * large.height() >
                InkOf(small) * small.width() * small.height());
    }

    void aWindowOfItsOwnShowsTheRowsNetworkAtTheStartSize() {
        FormFixture fixture;
        TForm1& form = fixture.form;
        NetworkTab& tab = SearchedFourParts(form);
        QCOMPARE(form.size(), QSize(726, 452));
        QCOMPARE(tab.ImgSite->width(), 0);
        QAction* network = MenuItem(*tab.SGSite, "Zapojení…");
        QVERIFY(network);
        emit tab.SGSite->MenuRequested(0);  // over the header: no network there
        QVERIFY(!network->isEnabled());
        tab.SGSite->SetSelection({0, 31, 4, 31});
        emit tab.SGSite->MenuRequested(31);
        QVERIFY(network->isEnabled());
        network->trigger();
        QVERIFY(tab.PictureWindow && tab.PictureWindow->isVisible());
        QCOMPARE(tab.PictureWindow->Picture->Shown(), SketchOf(tab.SGSite->Cell(0, 31)));
        QVERIFY(InkOf(tab.PictureWindow->Picture->Image()) > 0.002);
        QVERIFY(!InkAtTheEdges(tab.PictureWindow->Picture->Image()));
        // It stays open and follows the selection; a double click on a row opens that row.
        tab.SGSite->SetSelection({1, 2, 1, 2});
        QCOMPARE(tab.PictureWindow->Picture->Shown(), SketchOf(tab.SGSite->Cell(0, 2)));
        QTest::keyClick(tab.PictureWindow, Qt::Key_Escape);
        QVERIFY(!tab.PictureWindow->isVisible());
        const QRect row = tab.SGSite->visualRect(tab.SGSite->model()->index(4, 2));
        // A double click comes after a click, as from a mouse.
        QTest::mouseClick(tab.SGSite->viewport(), Qt::LeftButton, {}, row.center());
        QTest::mouseDClick(tab.SGSite->viewport(), Qt::LeftButton, {}, row.center());
        QVERIFY(tab.PictureWindow->isVisible());
        QCOMPARE(tab.PictureWindow->Picture->Shown(), SketchOf(tab.SGSite->Cell(0, 5)));
        QVERIFY(fixture.TakeMessages().empty());
    }

  private:
    static QAction* MenuItem(const QWidget& widget, const QString& text) {
        for (QAction* action : widget.actions()) {
            if (action->text() == text) return action;
        }
        return nullptr;
    }

    static void ExpectShown(const NetworkTab& tab, NetworkSketch::Kind kind, std::size_t members) {
        QVERIFY(tab.ImgSite->Shown());
        QCOMPARE(tab.ImgSite->Shown()->kind, kind);
        QCOMPARE(tab.ImgSite->Shown()->members.size(), members);
    }
};

OHMIRA_WIDGET_TEST_MAIN(NetworkPictureTest)

#include "network_picture_test.moc"
