#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

class LinkLabel;
class ProgressBar;
class QWidget;

// What a tab's page reaches of the window around it: the window that a search's busy state
// disables, the progress bar, bringing a page to the front, the manual, and the hand-overs
// between tabs. A page knows this interface only, never the window.
//
// A hand-over is a kind of value, a type of the handing tab's plain library (a design of
// "Dělič Návrh", say). A page that takes such values over registers a receiver with the caption
// that offers it ("Tolerance…"); the page that shows them hands one over, from a button or from
// its grid's context menu, which lists the captions of every receiver of that kind.
class TabHost {
  public:
    virtual ~TabHost() = default;

    // The window that a search disables while it runs.
    virtual QWidget& BusyWindow() = 0;
    // The window's progress bar.
    virtual ProgressBar& Bar() = 0;
    // Brings `page` to the front.
    virtual void ShowPage(QWidget& page) = 0;
    // Opens the program's manual.
    virtual void ShowManual() = 0;

    template <typename Value>
    using Receiver = std::function<void(const Value&)>;
    // Called with the caption and the number of every receiver of a kind, in their order.
    using ReceiverWatch = std::function<void(std::string_view caption, std::size_t index)>;

    // Registers `receive` for values of kind `Value`, offered under `caption`.
    template <typename Value>
    void Receive(std::string_view caption, Receiver<Value> receive) {
        AddReceiver(typeid(Value), caption, [receive = std::move(receive)](const void* value) {
            receive(*static_cast<const Value*>(value));
        });
    }
    // Runs `watch` for every receiver of kind `Value`: those registered already at once, later
    // ones as they register.
    template <typename Value>
    void WatchReceivers(ReceiverWatch watch) {
        AddWatch(typeid(Value), std::move(watch));
    }
    // Hands `value` to receiver `index` of its kind. Throws std::out_of_range when there is no
    // such receiver.
    template <typename Value>
    void HandOver(const Value& value, std::size_t index = 0) {
        Deliver(typeid(Value), &value, index);
    }

    // Between runs the window remembers every named field's text, list's choice and check box
    // of a page by their names, and restores them quietly: no handler runs. A page that keeps
    // more registers it here (a value under `key`, given by `save` on closing and taken back by
    // `restore` at the next start), and one whose controls show what others hold registers
    // `refresh`, which runs once everything is back, so that the page shows what its restored
    // inputs give, without searching.
    struct RememberedValue {
        std::string key;
        std::function<std::string()> save;
        std::function<void(const std::string&)> restore;
    };
    void Remember(std::string_view key, std::function<std::string()> save,
                  std::function<void(const std::string&)> restore);
    void WhenRestored(std::function<void()> refresh);
    const std::vector<RememberedValue>& RememberedValues() const { return remembered_; }
    // Runs every `refresh`, in the order they were registered.
    void Restored() const;

  private:
    struct ReceiverRow {
        std::string caption;
        std::function<void(const void*)> receive;
    };
    struct Kind {
        std::vector<ReceiverRow> receivers;
        std::vector<ReceiverWatch> watches;
    };

    void AddReceiver(std::type_index kind, std::string_view caption,
                     std::function<void(const void*)> receive);
    void AddWatch(std::type_index kind, ReceiverWatch watch);
    void Deliver(std::type_index kind, const void* value, std::size_t index);

    std::map<std::type_index, Kind> kinds_;
    std::vector<RememberedValue> remembered_;
    std::vector<std::function<void()>> refreshes_;
};

// Makes a click on `link` open the manual.
void OpenManualOnClick(LinkLabel& link, TabHost& host);
