#pragma once

#include <QScrollArea>
#include <QTabWidget>
#include <QWidget>

#include "combination_tab.h"
#include "divider_calc_tab.h"
#include "divider_design_tab.h"
#include "manual_window.h"
#include "series_view_tab.h"
#include "tab_host.h"
#include "widgets.h"

// The one window of Ohmira, Form1: the tabs' pages and a progress bar along the bottom edge.
// Each page lives in its tab's folder and reaches the window only through TabHost. The window
// opens at its start size, and can be made larger or maximised: the pages' grids and pictures
// grow with it (Growth). On a screen too small for the start size it fits the screen's free
// area and its content scrolls.
class TForm1 : public QWidget, public TabHost {
    Q_OBJECT

  public:
    explicit TForm1(QWidget* parent = nullptr);

    ProgressBar* PBVypocetPozice;
    QTabWidget* PageControl1;
    // The manual's window, made when the user first opens it (a link label, F1).
    ManualWindow* Manual = nullptr;

    // The pages of the first four tabs; the later ones are found by their class.
    CombinationTab* TSKombinace;
    DividerDesignTab* TSDelic;
    DividerCalcTab* TSDelic2;
    SeriesViewTab* TabSheet1;

    // TabHost
    QWidget& BusyWindow() override;
    ProgressBar& Bar() override;
    void ShowPage(QWidget& page) override;
    void ShowManual() override;

    // Ctrl+Tab and Ctrl+PgDn: the next tab; Ctrl+Shift+Tab and Ctrl+PgUp: the one before; both
    // go round. Ctrl+Q closes the window, F1 opens the manual.
    void ShowNextTab();
    void ShowPreviousTab();

    // Gives the window the size and place of `geometry` (QWidget::saveGeometry), if it holds
    // one, in place of its start size in the middle of the screen.
    void RestorePlace(const QByteArray& geometry);
    // Leaves the window where Qt's -geometry puts it, in place of the middle of the screen.
    void KeepPlaceGiven();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

  private:
    void CreateControls();
    void CreateShortcuts();
    void CloseWindow();
    // Places the tabs and the bar, and the pages' controls, for the content's present size.
    void LayOutContent();
    void CreatePages();
    void PlaceOnScreen();

    // Creates the page of class `Tab` and adds it as the last tab, captioned `caption`.
    template <typename Tab>
    Tab* AddPage(const char* caption) {
        auto* page = new Tab(*this);
        PageControl1->addTab(page, ShownText(caption));
        return page;
    }

    QScrollArea* scroller_;
    QWidget* content_;  // the tabs and the bar, at least as large as the start size
    bool placed_ = false;
    // Placed on the screen before the window had its frame, as under X11, where the window
    // manager frames a window only once it is shown.
    bool placedWithoutFrame_ = false;
};
