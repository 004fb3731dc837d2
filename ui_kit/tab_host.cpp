#include "tab_host.h"

#include <stdexcept>
#include <utility>

#include "handler_errors.h"
#include "widgets.h"

void TabHost::AddReceiver(std::type_index kind, std::string_view caption,
                          std::function<void(const void*)> receive) {
    Kind& rows = kinds_[kind];
    rows.receivers.push_back({std::string(caption), std::move(receive)});
    const std::size_t index = rows.receivers.size() - 1;
    // A watch may register further receivers; the copy keeps the loop on valid rows.
    const std::vector<ReceiverWatch> watches = rows.watches;
    for (const ReceiverWatch& watch : watches) watch(caption, index);
}

void TabHost::AddWatch(std::type_index kind, ReceiverWatch watch) {
    Kind& rows = kinds_[kind];
    for (std::size_t index = 0; index < rows.receivers.size(); ++index)
        watch(rows.receivers[index].caption, index);
    rows.watches.push_back(std::move(watch));
}

void TabHost::Deliver(std::type_index kind, const void* value, std::size_t index) {
    const auto found = kinds_.find(kind);
    if (found == kinds_.end() || index >= found->second.receivers.size())
        throw std::out_of_range("no page takes this hand-over");
    // Copied: the receiver may register others while it runs.
    const std::function<void(const void*)> receive = found->second.receivers[index].receive;
    receive(value);
}

void TabHost::Remember(std::string_view key, std::function<std::string()> save,
                       std::function<void(const std::string&)> restore) {
    remembered_.push_back({std::string(key), std::move(save), std::move(restore)});
}

void TabHost::WhenRestored(std::function<void()> refresh) {
    refreshes_.push_back(std::move(refresh));
}

void TabHost::Restored() const {
    for (const auto& refresh : refreshes_) RunHandler(refresh);
}

void OpenManualOnClick(LinkLabel& link, TabHost& host) {
    QObject::connect(&link, &LinkLabel::Clicked, &link,
                     [&host] { RunHandler([&host] { host.ShowManual(); }); });
}
