#include "main_window.h"

#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>
#include <utility>

#include "assets.h"
#include "fonts.h"
#include "growth.h"
#include "handler_errors.h"
#include "network_tab.h"
#include "tolerance_tab.h"
#include "window_placement.h"
#include "yield_tab.h"

namespace {

// The start size, and what of it the tabs and the bar take.
constexpr QSize ClientSize{726, 452};
constexpr QSize TabsMargin{1, 19};
constexpr int BarHeight = 17;

}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
    setObjectName("Form1");
    setWindowTitle("Ohmira - v1.3");
    setWindowIcon(QIcon(ProgramIcon));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    resize(ClientSize);
    setFont(MakeFont(Arial11));
    CreateControls();
    CreatePages();
    CreateShortcuts();
    PageControl1->setCurrentWidget(TSKombinace);
    LayOutContent();
    PlaceOnScreen();
}

void TForm1::CreateControls() {
    scroller_ = new QScrollArea(this);
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setWidgetResizable(true);
    // The keyboard goes from the last control of a page to the tabs, as in a window without it.
    scroller_->setFocusPolicy(Qt::NoFocus);
    content_ = new QWidget();
    content_->setMinimumSize(ClientSize);
    content_->installEventFilter(this);

    PBVypocetPozice = new ProgressBar(content_);
    PBVypocetPozice->setObjectName("PBVypocetPozice");
    PBVypocetPozice->SetMax(100);
    PBVypocetPozice->SetPosition(0);

    PageControl1 = new QTabWidget(content_);
    PageControl1->setObjectName("PageControl1");
    PageControl1->setFont(MakeFont(Arial13Bold));
    scroller_->setWidget(content_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroller_);
}

void TForm1::CreateShortcuts() {
    const auto bind = [this](const QKeySequence& keys, void (TForm1::*action)()) {
        auto* shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this,
                [this, action] { RunHandler([this, action] { (this->*action)(); }); });
    };
    bind(QKeySequence::HelpContents, &TForm1::ShowManual);
    bind(QKeySequence(Qt::CTRL | Qt::Key_Q), &TForm1::CloseWindow);
    for (const QKeySequence& keys :
         {QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)})
        bind(keys, &TForm1::ShowNextTab);
    for (const QKeySequence& keys :
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
          QKeySequence(Qt::CTRL | Qt::Key_Backtab), QKeySequence(Qt::CTRL | Qt::Key_PageUp)})
        bind(keys, &TForm1::ShowPreviousTab);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == content_ && event->type() == QEvent::Resize) LayOutContent();
    return QWidget::eventFilter(watched, event);
}

void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Again once shown: only now may the window know its frame.
    if (!std::exchange(placed_, true)) PlaceOnScreen();
}

void TForm1::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    // The frame has come: fit the window, frame and all, into the screen's free area again.
    if (placedWithoutFrame_ && frameGeometry().size() != size()) PlaceOnScreen();
}

void TForm1::LayOutContent() {
    const QSize size = content_->size().expandedTo(ClientSize);
    PageControl1->setGeometry(QRect(QPoint(0, 0), size - TabsMargin));
    PBVypocetPozice->setGeometry(0, size.height() - BarHeight, size.width(), BarHeight);
    const QSize extra = size - ClientSize;
    for (int tab = 0; tab < PageControl1->count(); ++tab)
        GrowPage(*PageControl1->widget(tab), extra);
}

// The tabs in the window's order.
void TForm1::CreatePages() {
    TSKombinace = AddPage<CombinationTab>(QT_TRANSLATE_NOOP("Ohmira", "Kombinace"));
    TSDelic = AddPage<DividerDesignTab>(QT_TRANSLATE_NOOP("Ohmira", "Dělič Návrh"));
    TSDelic2 = AddPage<DividerCalcTab>(QT_TRANSLATE_NOOP("Ohmira", "Dělič výpočet"));
    TabSheet1 = AddPage<SeriesViewTab>(QT_TRANSLATE_NOOP("Ohmira", "Odporové řady"));
    AddPage<NetworkTab>(QT_TRANSLATE_NOOP("Ohmira", "Sítě"));
    AddPage<ToleranceTab>(QT_TRANSLATE_NOOP("Ohmira", "Tolerance"));
    AddPage<YieldTab>(QT_TRANSLATE_NOOP("Ohmira", "Výtěžnost"));
}

void TForm1::PlaceOnScreen() {
    const QScreen* const display = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!display) return;
    const QRect area = display->availableGeometry();
    // The frame's own width and height, once the window has one.
    const QSize frame = frameGeometry().size() - size();
    resize(size().boundedTo(area.size() - frame));
    QRect centred = frameGeometry();
    centred.moveCenter(area.center());
    move(PlacedInside(centred, area).topLeft());
    placedWithoutFrame_ = frame.isNull();
}

void TForm1::RestorePlace(const QByteArray& geometry) {
    if (!geometry.isEmpty() && restoreGeometry(geometry)) placed_ = true;
    placedWithoutFrame_ = placedWithoutFrame_ && !placed_;
}

void TForm1::KeepPlaceGiven() {
    placed_ = true;
    placedWithoutFrame_ = false;
}

QWidget& TForm1::BusyWindow() { return *this; }

ProgressBar& TForm1::Bar() { return *PBVypocetPozice; }

void TForm1::ShowPage(QWidget& page) { PageControl1->setCurrentWidget(&page); }

void TForm1::ShowNextTab() {
    PageControl1->setCurrentIndex((PageControl1->currentIndex() + 1) % PageControl1->count());
}

void TForm1::ShowPreviousTab() {
    const int count = PageControl1->count();
    PageControl1->setCurrentIndex((PageControl1->currentIndex() + count - 1) % count);
}

void TForm1::CloseWindow() { close(); }

void TForm1::ShowManual() {
    if (!Manual) Manual = new ManualWindow(this);
    Manual->show();
    Manual->raise();
    Manual->activateWindow();
}
