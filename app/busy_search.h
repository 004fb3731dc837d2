#pragma once

#include <QPointer>
#include <QWidget>
#include <string_view>
#include <type_traits>

#include "toolkit.h"

// Both searches count their nine decades against a bar maximum of 8, so the bar is full from
// the eighth decade on.
inline constexpr int DecadeSearchProgressMax = 8;

// The busy state of a long search of one tab, shared by the combination search and the divider
// design. While it is on, the window takes no input: the only guard against a second search
// starting during the first.
//
//     BusySearch busy(*this, *PBVypocetPozice, *LblStatusPopis);
//     steps.searchStarting = [&] { busy.StartStage(DecadeSearchProgressMax, "Hledání..."); };
//     steps.decade = [&] { busy.Advance(); };
//     const auto outcome = busy.Run([&] { return RunCombinationSearch(..., steps); });
class BusySearch {
  public:
    // Changes nothing yet: a search that ends before its first stage leaves the window, the bar
    // and the status text as they were.
    BusySearch(QWidget& window, ProgressBar& bar, TextLabel& status);

    BusySearch(const BusySearch&) = delete;
    BusySearch& operator=(const BusySearch&) = delete;

    // Starts a stage; the first one disables the window. The bar runs from 0 to `maximum` and
    // the status label shows `text`; pending events are handled once so that both are painted.
    void StartStage(int maximum, std::string_view text);
    // Advances the bar by one: a decade searched, a pass sorted.
    void Advance();

    // Runs `search` and returns what it returns, passing on what it throws. However it ends,
    // once a stage has started, the status text is emptied, the bar stands at its maximum, the
    // window takes input again and the keyboard focus is back where the user left it.
    template <typename Search>
    std::invoke_result_t<Search&> Run(Search&& search) {
        try {
            auto result = search();
            End();
            return result;
        } catch (...) {
            End();
            throw;
        }
    }

  private:
    void End();

    QWidget& window_;
    ProgressBar& bar_;
    TextLabel& status_;
    bool busy_ = false;
    QPointer<QWidget> focus_;
};
