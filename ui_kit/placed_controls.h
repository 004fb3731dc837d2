#pragma once

#include <QRect>
#include <QWidget>
#include <string_view>

#include "fonts.h"
#include "widgets.h"

// A control of a page placed by hand: named (the window's memory and the tests find it by its
// name), at `place`, in `font`. Belongs to `parent`.
template <typename Control>
Control* Place(QWidget* parent, const char* name, const QRect& place, const FontStyle& font) {
    auto* control = new Control(parent);
    control->setObjectName(name);
    control->setGeometry(place);
    control->setFont(MakeFont(font));
    return control;
}

// A fixed caption of a row of controls, in the captions' Arial 16.
inline TextLabel* Caption(QWidget* parent, const QRect& place, std::string_view text) {
    auto* label = Place<TextLabel>(parent, "", place, Arial16);
    label->SetText(text);
    return label;
}
