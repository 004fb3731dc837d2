#pragma once

#include <span>
#include <string_view>

#include "translation.h"

class QWidget;
class StringGrid;

// The tooltips of a tab: what each field, list, button, check box, grid and result label is,
// and its unit, in Czech in the source (marked for lupdate) and shown in the window's language.

// A control of a page by its name, and its tooltip.
struct ToolTipRow {
    const char* control;
    const char* text;
};

// Gives every control of `page` that `rows` names its tooltip.
void SetToolTips(QWidget& page, std::span<const ToolTipRow> rows);

// Gives the header cells of `grid` their tooltips, column 0 first.
void SetHeaderToolTips(StringGrid& grid, std::span<const std::string_view> texts);

// The tooltip of a tab's results line (ResultsWatch).
inline constexpr char ResultsLineTip[] =
    QT_TRANSLATE_NOOP("Ohmira", "Zda výsledky patří k zadání na obrazovce");

// The tooltip of the link labels, which open the manual.
inline constexpr char ManualLinkTip[] =
    QT_TRANSLATE_NOOP("Ohmira", "Otevře příručku programu (F1)");
