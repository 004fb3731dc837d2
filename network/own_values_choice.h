#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "own_values.h"
#include "series.h"

class DropDownList;
class QWidget;
class TabHost;
class TextLabel;

// The item "Vlastní…" of a tab's series list: the own-values file read last, the label that
// names it, and its place in the window's memory. Every tab whose series list has the item
// keeps one.
class OwnValuesChoice {
  public:
    // The item of the series list that loads own values.
    static constexpr int Item = static_cast<int>(SeriesNames.size());

    // `choose` asks for a file's path (empty when cancelled); `startItem` is the list's first
    // choice, and the one it falls back to when a remembered file has gone.
    OwnValuesChoice(QWidget& page, DropDownList& series, TextLabel& summary,
                    const std::function<std::string()>& choose, int startItem);

    // The list's new item taken: true when it stands (a series, or "Vlastní…" with a file read);
    // false, the list back at the item picked before, when no file is used.
    bool Picked();

    // The values in use: those of the file while the list shows "Vlastní…", else none.
    const std::vector<double>* Values() const;

    // Keeps the file in use under `key` between runs; a file that has gone is dropped quietly.
    // `restored` runs after the window's inputs came back.
    void Remember(TabHost& host, std::string_view key, std::function<void()> restored);

  private:
    // Reads the file at `path`; false, after `refusal` has shown why, when nothing is used.
    bool Load(const std::string& path, const std::function<void(const std::string&)>& refusal);

    QWidget& page_;
    DropDownList& series_;
    TextLabel& summary_;
    const std::function<std::string()>& choose_;
    int startItem_;
    int pickedItem_;
    std::optional<OwnValues> own_;  // the values of the file read last
    std::string ownPath_;           // that file
};
