#include "main_window.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QUrl>

#include "assets.h"
#include "fonts.h"
#include "network_tab.h"
#include "tolerance_tab.h"
#include "window_placement.h"

namespace {

// The program's web address, opened by the link labels.
constexpr char WebAddress[] = "https://ohmira.example.org/";

constexpr QSize ClientSize{726, 452};

}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
    setObjectName("Form1");
    setWindowTitle("Ohmira - v1.3");
    setWindowIcon(QIcon(ProgramIcon));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(ClientSize);
    setFont(MakeFont(Arial11));
    CreateControls();
    CreatePages();
    PageControl1->setCurrentWidget(TSKombinace);
    PlaceOnScreen();
}

void TForm1::CreateControls() {
    PBVypocetPozice = new ProgressBar(this);
    PBVypocetPozice->setObjectName("PBVypocetPozice");
    PBVypocetPozice->setGeometry(0, 435, 726, 17);
    PBVypocetPozice->SetMax(100);
    PBVypocetPozice->SetPosition(0);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");
    PageControl1->setGeometry(0, 0, 725, 433);
    PageControl1->setFont(MakeFont(Arial13Bold));
}

// The tabs in the window's order.
void TForm1::CreatePages() {
    TSKombinace = AddPage<CombinationTab>(QT_TRANSLATE_NOOP("Ohmira", "Kombinace"));
    TSDelic = AddPage<DividerDesignTab>(QT_TRANSLATE_NOOP("Ohmira", "Dělič Návrh"));
    TSDelic2 = AddPage<DividerCalcTab>(QT_TRANSLATE_NOOP("Ohmira", "Dělič výpočet"));
    TabSheet1 = AddPage<SeriesViewTab>(QT_TRANSLATE_NOOP("Ohmira", "Odporové řady"));
    AddPage<NetworkTab>(QT_TRANSLATE_NOOP("Ohmira", "Sítě"));
    AddPage<ToleranceTab>(QT_TRANSLATE_NOOP("Ohmira", "Tolerance"));
}

void TForm1::PlaceOnScreen() {
    const QScreen* const display = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!display) return;
    const QRect area = display->availableGeometry();
    QRect centred = frameGeometry();
    centred.moveCenter(area.center());
    move(PlacedInside(centred, area).topLeft());
}

QWidget& TForm1::BusyWindow() { return *this; }

ProgressBar& TForm1::Bar() { return *PBVypocetPozice; }

void TForm1::ShowPage(QWidget& page) { PageControl1->setCurrentWidget(&page); }

void TForm1::ShowManual() { QDesktopServices::openUrl(QUrl(QString::fromLatin1(WebAddress))); }
