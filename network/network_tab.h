#pragma once

#include <QPushButton>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "network_picture.h"
#include "network_run.h"
#include "network_search.h"
#include "own_values_choice.h"
#include "series.h"
#include "widgets.h"

class ResultsWatch;
class TabHost;

// The "Sítě" tab: the best networks of one to four resistors for a wanted value. Its handlers
// read the controls, run RunNetworkSearch and write the controls; the search shows the window's
// busy state when it may take long.
class NetworkTab : public QWidget {
    Q_OBJECT

  public:
    explicit NetworkTab(TabHost& host);

    // The controls, in keyboard order; labels after them.
    EditField* ESiteHodnota;
    DropDownList* CBSiteNasobitel;  // R, k, M
    DropDownList* CBSiteSoucastek;  // 1 .. 4
    EditField* ESiteVyloucit;
    QPushButton* BtnSiteHledej;
    DropDownList* CBSiteRada;  // E6 .. E192, "Vlastní…"
    StringGrid* SGSite;
    // The network of the grid's selected row, beside the grid in the room of a larger window.
    NetworkPicture* ImgSite;
    // The same picture in a window of its own ("Zapojení…" of the grid, or a double click on a
    // row), for any size of the main window; none until first opened.
    NetworkPictureWindow* PictureWindow = nullptr;
    TextLabel* LblSiteStatus;
    TextLabel* LblSiteVlastni;   // the own-values file's name and how many values it holds
    TextLabel* LblSiteVysledky;  // whether the grid answers the fields (ResultsWatch)

    // The item of CBSiteRada that loads own values; the search takes them only once a file is
    // loaded.
    static constexpr int OwnValuesItem = OwnValuesChoice::Item;

    // Asks for the path of an own-values file; empty when the user cancels. A file dialog by
    // default; tests put in their own.
    std::function<std::string()> ChooseValuesFile;

    // What the controls hold for a search: the own values once a file is loaded and picked.
    NetworkFields Fields() const;

    // "Hledej", Enter in "Hodnota:" or "Vyloučit:" and a new item of a list: one search.
    void Search();
    // The "Řada" list: a series, or own values from a file, then a search.
    void SeriesPicked();

  private:
    void CreateControls();
    void BindEvents();
    // The pictures follow the grid's selected row.
    void ShowSelectedNetwork();
    // "Zapojení…" and a double click: the network of grid row `row` in its own window.
    void AddPictureWindowAction();
    void OpenPictureWindow(int row);

    TabHost& host_;
    ResultsWatch* results_;
    NetworkWorkspace workspace_;
    static constexpr int StartItem = 2;  // E24
    std::optional<OwnValuesChoice> ownValues_;
};
