#pragma once

#include <QCheckBox>
#include <QPushButton>
#include <QRect>
#include <QSvgWidget>
#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "fonts.h"
#include "widgets.h"

// A tab's controls as a table, a control to a line: its member of the page, its name, place,
// text, font and place in the Tab order. The page creates them all with CreateControls.

// A control member of the page `Page` with its name.
template <typename Page, typename Control>
struct Named {
    Control* Page::*member;
    const char* name;
};
template <typename Page, typename Control>
Named(Control* Page::*, const char*) -> Named<Page, Control>;
// clang-format off
#define NAMED(Page, control) Named{&Page::control, #control}
// clang-format on

template <typename Page>
using ControlMember =
    std::variant<Named<Page, TextLabel>, Named<Page, EditField>, Named<Page, DropDownList>,
                 Named<Page, QPushButton>, Named<Page, QCheckBox>, Named<Page, StringGrid>,
                 Named<Page, LinkLabel>, Named<Page, QSvgWidget>>;

inline constexpr int NoTabStop = -1;
inline constexpr FontStyle NoFont{nullptr, 0};

// One control of a tab: a list's items are its text split at '|'; a picture's text is its resource.
template <typename Page>
struct ControlRow {
    ControlMember<Page> control;
    QRect place;
    const char* text;
    FontStyle font;
    int tabOrder;
};

// The look of a grid of a tab: its header row, its default sizes and its start size.
template <typename Page>
struct GridRow {
    StringGrid* Page::*grid;
    bool fixedHeaderRow;
    FontStyle headerFont;
    int columns;
    int rows;
    int columnWidth;
    int rowHeight;
};

inline constexpr char SeriesItems[] = "E6|E12|E24|E48|E96|E192";
inline constexpr char ResistanceUnits[] = "R|k|M";
inline constexpr char CurrentUnits[] = "n|u|m|A";
inline constexpr char TenSpaces[] = "          ";
// The text of a tab's link label, which opens the program's manual.
inline constexpr char ManualLinkText[] = "ohmira.example.org";

// Gives a control its text: a list its items, split at '|'; a picture its resource.
void SetUp(TextLabel& label, const char* text);
void SetUp(LinkLabel& label, const char* text);
void SetUp(EditField& field, const char* text);
void SetUp(DropDownList& list, const char* text);
void SetUp(QPushButton& button, const char* text);
void SetUp(QCheckBox& box, const char* text);
void SetUp(StringGrid& grid, const char* text);
void SetUp(QSvgWidget& picture, const char* resource);

// Creates a control of `page` in `parent` at `place` and stores it in its member.
template <typename Page, typename Control>
Control* Create(Page& page, Named<Page, Control> named, QWidget* parent, const QRect& place,
                const char* text, const FontStyle& font) {
    auto* control = new Control(parent);
    control->setObjectName(named.name);
    if (font.face) control->setFont(MakeFont(font));
    control->setGeometry(place);
    SetUp(*control, text);
    page.*named.member = control;
    return control;
}

// Creates every control of `rows` on `page`, in the table's order.
template <typename Page>
void CreateControls(Page& page, std::span<const ControlRow<Page>> rows) {
    for (const ControlRow<Page>& row : rows) {
        std::visit([&](auto named) { Create(page, named, &page, row.place, row.text, row.font); },
                   row.control);
    }
}

// Makes the Tab key go through the controls of `rows` in their tab order; those that Tab does
// not reach are left out.
template <typename Page>
void ChainTabOrder(const Page& page, std::span<const ControlRow<Page>> rows) {
    std::vector<std::pair<int, QWidget*>> ordered;
    for (const ControlRow<Page>& row : rows) {
        if (row.tabOrder == NoTabStop) continue;
        std::visit([&](auto named) { ordered.emplace_back(row.tabOrder, page.*named.member); },
                   row.control);
    }
    std::sort(ordered.begin(), ordered.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<QWidget*> widgets;
    for (const auto& [order, widget] : ordered) widgets.push_back(widget);
    ChainTabOrder(widgets);
}

// Gives every grid of `rows` its header row, default sizes and start size.
template <typename Page>
void SetUpGrids(const Page& page, std::span<const GridRow<Page>> rows) {
    for (const GridRow<Page>& row : rows) {
        StringGrid& grid = *(page.*row.grid);
        grid.SetFixedHeaderRow(row.fixedHeaderRow);
        if (row.fixedHeaderRow) grid.SetHeaderFont(MakeFont(row.headerFont));
        grid.SetDefaultSizes(row.columnWidth, row.rowHeight);
        grid.SetColumnCount(row.columns);
        grid.SetRowCount(row.rows);
    }
}

// Gives each column of a result grid its width (pixels) and its header text.
template <std::size_t Columns>
void WriteHeader(StringGrid& grid, const std::array<std::string_view, Columns>& texts,
                 const std::array<int, Columns>& widths) {
    for (std::size_t column = 0; column < Columns; ++column) {
        grid.SetColumnWidth(static_cast<int>(column), widths[column]);
        grid.SetCell(static_cast<int>(column), 0, texts[column]);
    }
}
