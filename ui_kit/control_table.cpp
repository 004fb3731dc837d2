#include "control_table.h"

#include <string>

namespace {

std::vector<std::string_view> SplitItems(std::string_view text) {
    std::vector<std::string_view> items;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('|', start);
        items.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return items;
        start = end + 1;
    }
}

}  // namespace

void SetUp(TextLabel& label, const char* text) { label.SetText(text); }
void SetUp(LinkLabel& label, const char* text) { label.setText(QString::fromUtf8(text)); }
void SetUp(EditField&, const char*) {}
void SetUp(DropDownList& list, const char* text) {
    const std::string items = Translated(text);
    list.SetItems(SplitItems(items));
}
void SetUp(QPushButton& button, const char* text) { button.setText(ShownText(text)); }
void SetUp(QCheckBox& box, const char* text) { box.setText(ShownText(text)); }
void SetUp(StringGrid&, const char*) {}
void SetUp(QSvgWidget& picture, const char* resource) { picture.load(QString::fromUtf8(resource)); }
