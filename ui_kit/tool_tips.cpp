#include "tool_tips.h"

#include <QWidget>

#include "widgets.h"

void SetToolTips(QWidget& page, std::span<const ToolTipRow> rows) {
    for (const ToolTipRow& row : rows) {
        if (auto* control = page.findChild<QWidget*>(QString::fromLatin1(row.control)))
            control->setToolTip(ShownText(row.text));
    }
}

void SetHeaderToolTips(StringGrid& grid, std::span<const std::string_view> texts) {
    for (std::size_t column = 0; column < texts.size(); ++column)
        grid.SetHeaderToolTip(static_cast<int>(column), texts[column]);
}
