#pragma once

#include <QFont>

// What every tab of the window shares in its look: the fonts of its controls, in pixels so that
// they keep their size on any screen, and the web address of the link labels.

// The program's web address, opened by the link labels, and the host name they show.
inline constexpr char WebAddress[] = "https://ohmira.example.org/";
inline constexpr char WebHost[] = "ohmira.example.org";

struct FontStyle {
    const char* face;
    int pixels;
    bool bold = false;
    bool underline = false;
};

inline constexpr FontStyle Arial11{"Arial", 11};
inline constexpr FontStyle Arial13{"Arial", 13};
inline constexpr FontStyle Arial13Bold{"Arial", 13, true};
inline constexpr FontStyle Arial16{"Arial", 16};
inline constexpr FontStyle Arial16Bold{"Arial", 16, true};
inline constexpr FontStyle SansSerif16{"MS Sans Serif", 16};
inline constexpr FontStyle SansSerif16Bold{"MS Sans Serif", 16, true};
inline constexpr FontStyle LinkFont{"Arial", 13, true, true};
// At 11 px, Liberation Sans draws the accent of "í" onto its stem, so that "Rozdíl" reads as
// "Rozdil"; this face keeps accents apart and is no wider (fonts-dejavu-extra).
inline constexpr FontStyle GridHeaderFont{"DejaVu Sans Condensed", 11};
// A control that keeps the font it has.
inline constexpr FontStyle NoFont{nullptr, 0};

// The font of `style`: its face where it is installed, else a stand-in of the same text widths.
QFont MakeFont(const FontStyle& style);
