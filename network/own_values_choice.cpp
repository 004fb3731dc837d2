#include "own_values_choice.h"

#include "handler_errors.h"
#include "tab_host.h"
#include "widgets.h"

OwnValuesChoice::OwnValuesChoice(QWidget& page, DropDownList& series, TextLabel& summary,
                                 const std::function<std::string()>& choose, int startItem)
    : page_(page),
      series_(series),
      summary_(summary),
      choose_(choose),
      startItem_(startItem),
      pickedItem_(startItem) {}

bool OwnValuesChoice::Picked() {
    const int item = series_.ItemIndex();
    if (item == Item) {
        const std::string path = choose_();
        if (path.empty() ||
            !Load(path, [this](const std::string& text) { ShowErrorMessage(&page_, text); })) {
            series_.SetItemIndex(pickedItem_);
            return false;
        }
    }
    pickedItem_ = item;
    if (item != Item) summary_.SetText("");
    return true;
}

const std::vector<double>* OwnValuesChoice::Values() const {
    return series_.ItemIndex() == Item && own_ ? &own_->values : nullptr;
}

void OwnValuesChoice::Remember(TabHost& host, std::string_view key,
                               std::function<void()> restored) {
    host.Remember(
        key, [this] { return Values() ? ownPath_ : ""; },
        [this](const std::string& path) {
            if (!path.empty()) Load(path, [](const std::string&) {});
        });
    host.WhenRestored([this, restored = std::move(restored)] {
        const int item = series_.ItemIndex();
        if (item < 0 || (item == Item && !own_)) series_.SetItemIndex(startItem_);
        pickedItem_ = series_.ItemIndex();
        if (pickedItem_ != Item) summary_.SetText("");
        if (restored) restored();
    });
}

bool OwnValuesChoice::Load(const std::string& path,
                           const std::function<void(const std::string&)>& refusal) {
    const std::string name = FileNameOf(path);
    auto own = LoadOwnValues(path, name);
    if (const auto* message = std::get_if<Message>(&own)) {
        refusal(message->text);
        return false;
    }
    own_ = std::move(std::get<OwnValues>(own));
    ownPath_ = path;
    summary_.SetText(OwnValuesSummary(name, own_->read));
    return true;
}
