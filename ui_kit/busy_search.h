#pragma once

#include <QPointer>
#include <QWidget>
#include <string_view>
#include <type_traits>

#include "progress.h"
#include "widgets.h"

// The busy state of a long search of one tab, shared by every search: the window shows the
// search's progress on the bar and its stage in the tab's status label. While it is on, the
// window takes no input: the only guard against a second search starting during the first.
//
//     BusySearch busy(*this, *PBVypocetPozice, *LblStatusPopis);
//     const auto outcome = busy.Run([&] { return RunSearch(..., busy); });
class BusySearch final : public Progress {
  public:
    // Changes nothing yet: a search that ends before its first stage leaves the window, the bar
    // and the status text as they were.
    BusySearch(QWidget& window, ProgressBar& bar, TextLabel& status);

    BusySearch(const BusySearch&) = delete;
    BusySearch& operator=(const BusySearch&) = delete;

    // Starts a stage; the first one disables the window. The bar runs from 0 to `maximum` and
    // the status label shows `text`; pending events are handled once so that both are painted.
    void StartStage(int maximum, std::string_view text) override;
    // Advances the bar by one: a decade searched, a pass sorted.
    void Advance() override;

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

// The steps of a search as the window shows them: its progress goes to `busy`; the tab adds what
// else the search reports (its repaired texts, say) by overriding the other reports of `Steps`.
template <typename Steps>
class BusySteps : public Steps {
  public:
    explicit BusySteps(BusySearch& busy) : busy_(busy) {}

    void StartStage(int steps, std::string_view status) override {
        busy_.StartStage(steps, status);
    }
    void Advance() override { busy_.Advance(); }

  private:
    BusySearch& busy_;
};
