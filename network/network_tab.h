#pragma once

#include <QPushButton>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "network_run.h"
#include "network_search.h"
#include "own_values.h"
#include "series.h"
#include "widgets.h"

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
    TextLabel* LblSiteStatus;
    TextLabel* LblSiteVlastni;  // the own-values file's name and how many values it holds

    // The item of CBSiteRada that loads own values; the search takes them only once a file is
    // loaded.
    static constexpr int OwnValuesItem = static_cast<int>(SeriesNames.size());

    // Asks for the path of an own-values file; empty when the user cancels. A file dialog by
    // default; tests put in their own.
    std::function<std::string()> ChooseValuesFile;

    // What the controls hold for a search: the own values once a file is loaded and picked.
    NetworkFields Fields() const;

    // "Hledej", Enter in "Hodnota:" and a new item of a list: one search.
    void Search();
    // The "Řada" list: a series, or own values from a file, then a search.
    void SeriesPicked();

  private:
    void CreateControls();
    void BindEvents();
    // Loads own values from a file the user chooses; false when nothing of it is used.
    bool ChooseOwnValues();

    TabHost& host_;
    NetworkWorkspace workspace_;
    std::optional<OwnValues> own_;  // the values of the file loaded last
    int pickedItem_ = 2;            // the item of CBSiteRada picked last: E24 at start
};
